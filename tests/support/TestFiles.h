#pragma once
// Plain file reads and writes for test fixtures.

#include <QByteArray>
#include <QString>

// Creates the parent folders; a file that cannot be written fails the running test.
void writeBytes(const QString &path, const QByteArray &bytes);

// The whole file, or empty when it cannot be read.
QByteArray bytesOf(const QString &path);
