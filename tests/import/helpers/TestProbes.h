#pragma once
// Reads what an import left behind: files on disk and the console messages it sent.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSignalSpy;

// The whole file, or "<missing>" so a failed read never equals real content.
QByteArray readAll(const QString &path);

// The first argument of every recorded emission, as text.
QStringList messages(const QSignalSpy &spy);
