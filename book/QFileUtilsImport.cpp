// The book file dispatch of QFileUtils: EPUB and Zeno books are unpacked for editing.

#include "QFileUtils.h"

#include "Constants.h"

#include "import/core/EPub.h"
#include "import/core/EPubImporter.h"
#include "import/core/Zeno.h"
#include "import/core/ZenoImporter.h"
#include "platform/Logger.h"

#include <QFileInfo>

#include <memory>

namespace {

Vellor::Log::Logger *importLog()
{
    return Vellor::Log::Logger::logger(QStringLiteral("QFileUtils"));
}

// A new, empty folder beside the book, named after it; empty when none could be made.
QString extractFolderFor(const QString &bookFile)
{
    const QFileInfo info(bookFile);
    const QString folder =
        QFileUtils::createUniqueDirectory(info.absoluteDir(), kExtractFolderPrefix + info.completeBaseName());
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir() || !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return QString();
    return dir.absolutePath();
}

} // namespace

QString QFileUtils::opfPathFor(const QString &bookFile)
{
    const QString suffix = QFileInfo(bookFile).suffix();
    if (suffix.compare(QLatin1String("opf"), Qt::CaseInsensitive) == 0)
        return bookFile;
    if (suffix.compare(QLatin1String("epub"), Qt::CaseInsensitive) == 0)
        return importEpub(bookFile);
    if (suffix.compare(QLatin1String("zeno"), Qt::CaseInsensitive) == 0)
        return importZeno(bookFile);
    return QString();
}

QString QFileUtils::importEpub(const QString &epubFile)
{
    importLog()->info(QStringLiteral("Extracting OPF"));
    importLog()->debug(epubFile);
    const QString folder = extractFolderFor(epubFile);
    EPubImporter importer;
    std::unique_ptr<EPub> epub(folder.isEmpty() ? nullptr : importer.import(epubFile, folder));
    if (!epub) {
        importLog()->error(QStringLiteral("Failed to import EPUB"));
        return QString();
    }
    const QString opf = epub->opfPath();
    return opf.isEmpty() ? QString() : QDir(folder).absoluteFilePath(opf);
}

QString QFileUtils::importZeno(const QString &zenoFile)
{
    importLog()->info(QStringLiteral("Extracting OPF"));
    importLog()->debug(zenoFile);
    const QString folder = extractFolderFor(zenoFile);
    ZenoImporter importer;
    std::unique_ptr<Zeno> zeno(folder.isEmpty() ? nullptr : importer.import(zenoFile, folder));
    if (!zeno) {
        importLog()->error(QStringLiteral("Failed to import Zeno"));
        return QString();
    }
    const QString opf = zeno->opfPath();
    return opf.isEmpty() ? QString() : QDir(folder).absoluteFilePath(opf);
}
