#pragma once
// Real books on disk for the build workflow's tests, the converter and previewer stand-ins
// of this build on the search path, and fake converters for the failures a real one can have.

#include "book/FixedLayoutBook.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace BuildFixture {

// A comic (type 0) or manga (type 2) book made the way the editor makes one: pages inserted,
// page images scaled, NCX and package written.
std::unique_ptr<Vellor::FixedLayoutBook> makeBook(int bookType, const QString &folder, const QString &title,
                                                  const QStringList &pageNames);

// Puts build/bin (the stand-ins) first on the search path; folder, when given, before it.
void useStandIns(const QString &folderFirst = QString());
QString standIn(const QString &name);

// Writes an executable shell script named "voravaziz" into folder.
void writeFakeConverter(const QString &folder, const QByteArray &script);

// The processes whose arguments include every one of arguments; a process that has ended and
// waits to be reaped counts as gone.
QList<qint64> processesWith(const QStringList &arguments);
// Whether the process pid has ended (gone, or ended and waiting to be reaped).
bool processEnded(qint64 pid);

QByteArray bytesOf(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

} // namespace BuildFixture

// Keeps what a runner sends to the console.
class ConsoleRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList lines;
    QString text() const { return lines.join(QLatin1Char('\n')); }
public slots:
    void append(const QString &line) { lines << line; }
};
