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
// The system's temporary folder ($TMPDIR, else /tmp).
String systemTempFolder();
