#pragma once
// What a Build leaves beside a book, and processes that stand for other programs around it.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace BuildNames {

// The names in folder that builds of the book file bookFileName make (their locks, the
// converter's hidden output and its scratch files) and the converter's scratch files named after
// the book file itself, "<book file>[.epub].<pid>.voravaziz-tmp".
QStringList buildFilesIn(const QString &folder, const QString &bookFileName);

// The process number in the first converter scratch name in folder of a build of bookFileName;
// 0 while there is none.
qint64 runningConverter(const QString &folder, const QString &bookFileName);

// A process that holds an exclusive flock on path until it is killed; started once it holds it.
std::unique_ptr<QProcess> holdLock(const QString &path);

// A process of no concern to the editor, sleeping until it is killed.
std::unique_ptr<QProcess> startSleeper();

} // namespace BuildNames
