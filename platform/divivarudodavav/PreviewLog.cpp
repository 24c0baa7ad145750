/*
 * Appends one tab-separated line per call, opening and closing the log each time.
 */
#include "PreviewLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace PreviewLog {

QString path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("divivarudodavav.log"));
}

bool append(const QString &outcome, const QString &book, const QString &detail)
{
    const QString file = path();
    // Opening a file for appending creates the file but not its folder.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile log(file);
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return false;
    QString flat = detail;
    // A line break or tab inside the detail would split the record or add a field, so each becomes
    // a space.
    flat.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QString line = QStringList{QDateTime::currentDateTime().toString(Qt::ISODate),
                                     QString::number(QCoreApplication::applicationPid()), outcome, book, flat}
                             .join(QLatin1Char('\t'));
    return log.write(line.toUtf8() + '\n') > 0;
}

} // namespace PreviewLog
