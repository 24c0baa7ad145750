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

// How long a build of a test book, or the end of a process it started, may take.
constexpr int kBuildTimeoutMs = 60000;
// Makes the converter stand-in pause after each file it packs, in milliseconds: a build of a test
// book then lasts minutes, far beyond what the tests wait for.
constexpr char kPauseVariable[] = "VORAVAZIZ_TEST_PAUSE_MS";
constexpr char kLongPauseMs[] = "30000";

// Starts this test program again as an editor that builds the book at opfPath into name with the
// converter the search path names now, and works on until it is killed; paused, the converter
// pauses after each file. False when it did not start.
bool startEditorBuilding(QProcess &editor, const QString &opfPath, const QString &name, bool paused);
// First in main, the application made: in a program startEditorBuilding started, runs that
// build until the program is killed and returns true.
bool runEditorBuildingIfAsked(int *exitCode);

// A process that holds an exclusive flock on path until it is killed; started once it holds it.
std::unique_ptr<QProcess> holdLock(const QString &path);

// A process of no concern to the editor, sleeping until it is killed.
std::unique_ptr<QProcess> startSleeper();

} // namespace BuildNames
