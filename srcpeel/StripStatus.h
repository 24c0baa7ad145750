#pragma once

// Status codes of one book's stripping; the driver ORs them into the exit code.
namespace StripStatus {
enum : int {
    Done = 0,
    OpenFailed = 1,
    NotABook = 2,
    RecordFailed = 3,
    NotZenoHeader = 11,
    CannotGrow = 13,
    NoMemory = 16,
    ExthWriteBack = 22,
    CreateFailed = 26,
    WriteFailed = 34,
    ZipFailed = 35,
    NoSource = 36,
    TooLarge = 37,
    NoOutputFolder = 40
};
}
