#include "BuildNames.h"

#include "app/runners/VoravazizBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using Vellor::Voravaziz::VoravazizBuilder;

namespace BuildNames {

QStringList buildFilesIn(const QString &folder, const QString &bookFileName)
{
    const QRegularExpression ownScratch(QLatin1Char('^') + QRegularExpression::escape(bookFileName)
                                        + QStringLiteral("(\\.epub)?\\.[0-9]+\\.voravaziz-tmp$"));
    QStringList found;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        if (VoravazizBuilder::isBuildFileName(bookFileName, name) || ownScratch.match(name).hasMatch())
            found << name;
    }
    return found;
}

qint64 runningConverter(const QString &folder, const QString &bookFileName)
{
    const QRegularExpression pid(QStringLiteral("\\.([0-9]+)\\.voravaziz-tmp$"));
    for (const QString &name : buildFilesIn(folder, bookFileName)) {
        const QRegularExpressionMatch match = pid.match(name);
        if (match.hasMatch())
            return match.captured(1).toLongLong();
    }
    return 0;
}

namespace {

// The argument of a test program started as an editor that builds until it is killed.
const QString kBuildUntilKilled = QStringLiteral("--build-until-killed");

} // namespace

bool startEditorBuilding(QProcess &editor, const QString &opfPath, const QString &name, bool paused)
{
    if (paused)
        qputenv(kPauseVariable, kLongPauseMs);
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start(QCoreApplication::applicationFilePath(), {kBuildUntilKilled, opfPath, name});
    qunsetenv(kPauseVariable);
    return editor.waitForStarted();
}

bool runEditorBuildingIfAsked(int *exitCode)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 || arguments.at(1) != kBuildUntilKilled)
        return false;
    VoravazizBuilder builder;
    builder.buildFile(arguments.at(2), arguments.at(3), QString());
    *exitCode = QCoreApplication::exec();
    return true;
}

std::unique_ptr<QProcess> holdLock(const QString &path)
{
    auto holder = std::make_unique<QProcess>();
    // One process holds the lock: the shell's descriptor, locked, is kept by the sleep it becomes.
    holder->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec 9<\"$0\" && flock -x 9 && echo held "
                                                                              "&& exec sleep 600"),
                                         path});
    if (!holder->waitForStarted())
        return nullptr;
    QByteArray said;
    const bool held = QTest::qWaitFor(
        [&] {
            said += holder->readAll();
            return said.contains("held") || holder->state() != QProcess::Running;
        },
        60000);
    return held && said.contains("held") && holder->state() == QProcess::Running ? std::move(holder) : nullptr;
}

std::unique_ptr<QProcess> startSleeper()
{
    auto sleeper = std::make_unique<QProcess>();
    sleeper->start(QStringLiteral("sleep"), {QStringLiteral("600")});
    return sleeper->waitForStarted() ? std::move(sleeper) : nullptr;
}

} // namespace BuildNames
