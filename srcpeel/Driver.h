#pragma once

#include "String.h"

class Storage;
struct StripContext;

// The program's entry: banner, arguments, the list of books, one strip per book, the result
// lines and the exit code (the OR of the books' status codes, -1 for argument errors).
int wmain(int argc, const String *argv);

int stripInputs(const String &input, bool recurse, const String *outFolder);
void collectBookFiles(const String &input, bool recurse, Storage &books);
void printStripResult(int status, const String &bookPath);
void deleteStrippedCopy(const String *outFolder, const String &bookPath, const StripContext &context);
