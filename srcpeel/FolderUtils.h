#pragma once

#include "String.h"

// Folders and files: creation, silent deletion and unique temporary folders.

bool createDirectory(const String &path);
// The folder and every missing parent; true when all exist afterwards.
bool makePath(const String &path);
// Deletes a file or a whole folder tree. Symbolic links are removed, never followed.
// A missing path gives false.
bool deleteSilently(const String &path);
// Makes a new folder "qtv_<token>" in the system's temporary folder, created exclusively
// (never an existing one) and readable by the owner only.
bool makeTempFolder(String &folder);
// Makes a new empty file in folder, hidden and named after name (".<name>.<token>.part"),
// created exclusively: a name that no file has yet. Its path goes to path.
bool makeUniqueFile(const String &folder, const String &name, String &path);
// Renames the finished file from over to, so that to holds either its old bytes or the new
// ones whole, never a part.
bool replaceFile(const String &from, const String &to);
// The system's temporary folder ($TMPDIR, else /tmp).
String systemTempFolder();
