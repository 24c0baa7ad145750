#pragma once
// Book packages on disk for the stand-in tests, the programs of this build, and what their
// output files hold.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace StandIn {

struct PackageContents
{
    QString title = QStringLiteral("Harbour Lights");
    QString language = QStringLiteral("en");
    QStringList pages = {QStringLiteral("html/page-1.xhtml"), QStringLiteral("html/page-2.xhtml"),
                         QStringLiteral("html/page-3.xhtml")};
    bool withNcx = true;
    bool withLog = true;
};

// Writes content.opf, one page per entry (each showing its own PNG under images/), the NCX
// and the book log; returns the package document's path.
QString writePackage(const QString &folder, const PackageContents &contents = PackageContents());

QString program(const QString &name); // build/bin/<name>
QString srcpeelProgram();

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString output; // both channels
    QStringList lines() const;
};
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(), int timeoutMs = 60000);

struct ZipEntry
{
    QString name;
    int method = -1; // 0 stored, 8 deflated
    QByteArray data;
};
// Every entry in the archive's order; empty when it cannot be read.
QList<ZipEntry> zipEntries(const QString &path);

// Every file below folder, relative, sorted.
QStringList filesBelow(const QString &folder);
QByteArray bytesOf(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

} // namespace StandIn
