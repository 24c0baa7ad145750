/*
 * Runs the tool from the command line: it sorts the arguments, builds the list of books and strips
 * them one after another. wmain checks the input and hands it to stripInputs, which has
 * collectBookFiles fill the list and enters every book in one InputGuard before the first strip.
 * Each book then gets its own context, a result line and the removal of its stripped copy. The
 * status codes are merged into the exit code.
 */
#include "Driver.h"

#include "BookFileScanner.h"
#include "FolderUtils.h"
#include "InputGuard.h"
#include "PathUtils.h"
#include "SourceStripper.h"
#include "Storage.h"
#include "StripContext.h"
#include "StripStatus.h"

#include <cstdio>
#include <string>

namespace {

const unsigned kMajor = 1, kMinor = 0, kBuild = 101;
const int kBannerWidth = 68;

void printBanner()
{
    const std::string stars(kBannerWidth, '*');
    char version[64];
    std::snprintf(version, sizeof version, "Version: %d.%d Build: %u", kMajor, kMinor, kBuild);
    std::string title = "* Orvane srcpeel - Source Extraction Tool ";
    const std::string tail = std::string(version) + " *";
    // Pads the title so that the line is as wide as the stars. The test keeps the unsigned
    // subtraction from wrapping when the text is too long.
    if (title.size() + tail.size() < size_t(kBannerWidth))
        title.append(kBannerWidth - title.size() - tail.size(), ' ');
    std::printf("%s\n%s%s\n%s\n", stars.c_str(), title.c_str(), tail.c_str(), stars.c_str());
}

std::string text(const String &s)
{
    return s.toSystem();
}

} // namespace

int wmain(int argc, const String *argv)
{
    printBanner();
    // argv[0] is not looked at, so one real argument means an argc of 2.
    if (argc < 2) {
        std::printf("Error: Insufficient Arguments\n");
        std::fflush(stdout);
        return -1;
    }
    const String *input = nullptr;
    const String *outFolder = nullptr;
    String outValue;
    bool recurse = false, invalid = false;
    for (int i = 1; i < argc; ++i) {
        const String &arg = argv[i];
        // The known options must be tested before the bare "-", which would otherwise mark them as
        // invalid.
        if (arg.compare(u"-recurse", true) == 0) {
            recurse = true;
        } else if (arg.compare(u"-outdir=", true, true) == 0) {
            outValue = arg;
            // "-outdir=" is 8 characters long, so the value starts at index 8. outFolder points at
            // the local outValue, which outlives the stripInputs call; a later -outdir= replaces
            // an earlier one.
            outValue.selectChars(8, outValue.charCount());
            outValue.crop();
            outFolder = &outValue;
        } else if (arg.compare(u"-", false, true) == 0) {
            invalid = true;
        } else if (input) {
            invalid = true;
        } else {
            input = &arg;
        }
    }
    // Stays -1 unless stripInputs runs. A path that is not found is reported ahead of an invalid
    // option.
    int result = -1;
    uint64_t size = 0;
    if (!input)
        std::printf("Error: Invalid Arguments\n");
    else if (!isDirectory(*input) && !fileSizeOf(*input, size))
        std::printf("Error: file not found: %s\n", text(*input).c_str());
    else if (invalid)
        std::printf("Error: Invalid Arguments\n");
    else
        result = stripInputs(*input, recurse, outFolder);
    std::fflush(stdout);
    return result;
}

void collectBookFiles(const String &input, bool, Storage &books)
{
    // A folder is always searched through all its sub-folders.
    if (isDirectory(input)) {
        BookFileScanner scanner(input);
        scanner.scan(books);
    } else {
        // A path that is not a folder is taken as it stands, without a check of its name.
        books.append(input);
    }
}

// A book that fails does not stop the rest. The result is 0 only if every status is 0; statuses 1
// and 22 would give 23.
int stripInputs(const String &input, bool recurse, const String *outFolder)
{
    Storage books;
    collectBookFiles(input, recurse, books);
    InputGuard inputs;
    for (int i = 0; i < books.size(); ++i)
        inputs.add(*books.at(i));

    int result = 0;
    for (int i = 0; i < books.size(); ++i) {
        const String &book = *books.at(i);
        // Made anew for each book, so the strippedCopy of one book cannot be taken for that of the
        // next.
        StripContext context;
        context.inputs = &inputs;
        const int status = stripBook(context, book, outFolder);
        if (status == 0)
            std::printf("OK: Source stripped. %s\n", text(book).c_str());
        else
            printStripResult(status, book);
        deleteStrippedCopy(outFolder, book, context);
        std::fflush(stdout);
        result |= status;
    }
    return result;
}

// A status without a case here prints nothing, but still counts in the exit code.
void printStripResult(int status, const String &bookPath)
{
    const std::string path = text(bookPath);
    switch (status) {
    case StripStatus::WriteFailed:
        std::printf("Error(%s): Error while writing source file.\n", path.c_str());
        break;
    case StripStatus::ZipFailed:
        std::printf("Error(%s): Error in zip handling while writing source file.\n", path.c_str());
        break;
    case StripStatus::NoSource:
        std::printf("Warning(%s): No source found in this book.\n", path.c_str());
        break;
    case StripStatus::TooLarge:
        std::printf("Error(%s): Maximum file size limit of %d MB exceeded. \n", path.c_str(), 650);
        break;
    default:
        break;
    }
}

void deleteStrippedCopy(const String *outFolder, const String &bookPath, const StripContext &context)
{
    // This path serves the printed line only. It is printed whether or not an output folder was
    // given, while the deletion goes by context.strippedCopy.
    String path = outFolder ? *outFolder : String(u"");
    resolvePath(bookPath, path, true);
    String fileName(bookPath);
    fileName.selectFileName();
    path.append(u"/");
    path.append(fileName);
    // The copy was written under a name of its own: only that file is removed; whatever the
    // computed path names (the book itself, a book of the user's) stays.
    std::printf("PATH : %s\n", text(path).c_str());
    if (outFolder && !context.strippedCopy.isEmpty())
        deleteSilently(context.strippedCopy);
}
