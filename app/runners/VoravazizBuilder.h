#pragma once
// Runs the converter on a book package: builds its command line, streams its output to the
// console, decides the outcome, puts the built book in place and copies it to a chosen file.
// The converter writes under a hidden name of the build's own; only a book it built whole is
// renamed over the book file, so a build that fails, is cancelled or killed leaves the book
// file as it was.

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QTextDecoder;

namespace Vellor {
namespace Voravaziz {

class VoravazizBuilder : public QObject
{
    Q_OBJECT

public:
    // The status of a build that did not produce a book.
    static const int kFailedStatus = 2;

    VoravazizBuilder();
    ~VoravazizBuilder() override;

    // -1 while a build runs; afterwards the converter's exit code (0 or 1) when it built the
    // book, else kFailedStatus.
    int status() const { return m_status; }
    bool succeeded() const { return m_status == 0 || m_status == 1; }
    QString outputPath() const { return m_outputPath; }

    // Escapes text for the rich-text console: "&", then "<", then ">".
    static void escapeBuildOutput(QString &text);
    // The converter program: beside this program, else on the search path; the bare name
    // when neither has it.
    static QString converterProgram();
    // The arguments of a build, in the converter's order.
    static QStringList arguments(const QString &filePath, const QString &outputFileName, const QString &compressionType,
                                 bool verbose);
    // A build outcome (kBuildSucceededMessage, kBuildFailedMessage) as the console shows it, in the
    // interface language; the log keeps the English text.
    static QString outcomeText(const QString &message);
    // The longest name a folder takes, in bytes: the built book's name and every name a build
    // makes beside it stay within it.
    static const int kMaxNameBytes = 255;
    // What names the book file bookFileName in a build's own names beside it: the name without
    // ".zeno", or for a long one its first bytes, "~" and a hash of the whole, short enough that
    // every name of a build and of the converter fits in kMaxNameBytes.
    static QString buildFileStem(const QString &bookFileName);
    // Whether name is one of the names a build of bookFileName makes beside it: its lock
    // ".<stem>.<id>.lock", the converter's output ".<stem>.<id>.zeno" and the converter's scratch
    // files "<output>[.epub].<pid>.voravaziz-tmp".
    static bool isBuildFileName(const QString &bookFileName, const QString &name);
    // The folder the build writes into; nothing outside it is renamed or removed.
    static QString outputFolder(const QString &outputPath);
    // Removes what builds that ended with their editor left in outputPath's folder, whatever book
    // name they were made for: for each lock ".<any stem>.<id>.lock" nobody holds, the converter's
    // output and scratch files of that build, then the lock; and the converter's scratch files
    // "<book file>[.epub].<pid>.voravaziz-tmp" that no converter holds. Regular files only, and
    // only names of exactly those shapes; called before each build.
    static void removeAbandonedBuildFiles(const QString &outputPath);
    // Books left hidden beside outputPath under ".<book file>.<n>-<m>.previous" or
    // ".<book file>.previous" by builds that ended before putting them back, the most recently
    // written first (a link by its own time).
    static QStringList setAsideBooks(const QString &outputPath);
    // Puts each set-aside book back when nothing at all, not even a link, is at outputPath, a
    // folder too; removes it when it is a regular file and a regular file other than itself, not a
    // link, is at outputPath; else leaves it. A folder is never removed. Called before each build
    // and when a book is opened; never waits.
    static void recoverSetAsideBook(const QString &outputPath);

signals:
    void buildFinished();
    void buildOutputReady(QString output);

public slots:
    void buildFile(QString filePath, QString outputFileName, QString tPath, QString compressionType, bool verbose);
    void buildFile(QString filePath, QString outputFileName, QString tPath, QString compressionType);
    void buildFile(QString filePath, QString outputFileName, QString tPath);
    void cancelBuild();
    void buildFinishedHandler();
    void buildOutputHandler();

private:
    // Copies the built book to the target and names it on the console.
    void copyToTarget();
    // False when the target could not be written; the console says where the book is instead.
    bool copyFile();
    // A build that could not run: its reason and outcome on the console, buildFinished() on
    // the next turn of the event loop (the caller's progress dialog is not up yet).
    void failBeforeStart(const QString &reason);
    void endBuild(bool built, const QString &reason);
    // Why the book cannot be built at m_outputPath (a folder there, a link leading out); empty
    // when it can.
    QString outputRefusal() const;
    // Makes this build's lock under a new name and holds it; false, with the reason, when no
    // name could be made.
    bool takeBuildNames(QString *why);
    // The path the converter writes the book to.
    QString converterOutputPath() const;
    // Removes every name this build made (the converter's output and scratch files, the lock).
    void removeBuildFiles();
    void releaseProcess();

    QProcess *m_process = nullptr;
    int m_status = -1;
    QString m_outputPath;
    QString m_targetPath;
    // This build's own part of its names, ".<stem>.<id>"; empty when it holds none.
    QString m_buildName;
    int m_lockFd = -1;
    std::unique_ptr<QTextDecoder> m_decoder;
};

} // namespace Voravaziz
} // namespace Vellor
