#pragma once

#include "String.h"

class InputGuard;
class SourcePackageWriter;

// What one book's stripping carries from step to step; made fresh for every book.
struct StripContext {
    int status = 0;
    SourcePackageWriter *writer = nullptr; // owned by stripBook while it runs
    unsigned mediaCount = 0;
    int mode = 1; // 1: the source record is taken out

    // The finished stripped copy (empty when none): under the book's name without an output
    // folder; with one, under a name of its own, the only file the driver removes again.
    String strippedCopy;
    // The books of the run; nothing is written over one of them. May be null.
    const InputGuard *inputs = nullptr;
};
