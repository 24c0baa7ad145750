#pragma once
// Runs the converter on a book package: builds its command line, streams its output to the
// console, decides the outcome and copies the built book to a chosen file.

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
    // A hidden name beside outputPath that no entry has yet, where one build keeps the previous
    // book while the converter runs: each build has its own, within kMaxNameBytes.
    static QString newSetAsidePath(const QString &outputPath);
    // The previous books of outputPath that builds have set aside and not yet put back or
    // removed, this program's and earlier ones', the most recently written first.
    static QStringList setAsideBooks(const QString &outputPath);
    // The folder the build writes into; nothing outside it is renamed or removed.
    static QString outputFolder(const QString &outputPath);
    // A build that was killed leaves the previous book set aside: it is put back when no newer
    // book was built since, else removed. Called before each build and when a book is opened;
    // a build whose editor is killed has a process of its own do the same with its own set-aside
    // book once the converter has ended.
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
    bool moveOldOutputAside();
    void restoreOldOutput();
    void releaseProcess();

    QProcess *m_process = nullptr;
    int m_status = -1;
    QString m_outputPath;
    QString m_targetPath;
    QString m_asidePath;
    std::unique_ptr<QTextDecoder> m_decoder;
};

} // namespace Voravaziz
} // namespace Vellor
