#pragma once

#include "String.h"

#include <cstdint>

// Path tests and path building. On this system paths are "/"-separated; a path that begins
// with "/" is absolute and keeps its root through every step.

bool isDirectory(const String &path);
// True when path names an existing file (not a folder) whose size is not 0.
bool fileSizeOf(const String &path, uint64_t &size);
bool folderExists(const String &path);
bool isAbsolutePath(const String &path);
// The base name (after the last "/", without the part from its last ".") is CON, PRN, AUX, NUL,
// COM1-9 or LPT1-9 in any ASCII case; records error 101 in path when it is.
bool isReservedDeviceName(const String &path);

// rel becomes rel resolved against base (a file or a folder).
void resolvePath(const String &base, String &rel, bool baseIsFile);
String joinRelative(const String &base, const String &rel, bool baseIsFile);
void normalizePath(String &path);
