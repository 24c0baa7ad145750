// The book file dispatch of QFileUtils: EPUB and Zeno books are unpacked for editing.

#include "QFileUtils.h"

#include "BookPath.h"
#include "Constants.h"
#include "UnpackedCopies.h"

#include "import/core/EPub.h"
#include "import/core/EPubImporter.h"
#include "import/core/EpubContainer.h"
#include "import/core/Zeno.h"
#include "import/core/ZenoImporter.h"
#include "platform/Logger.h"
#include "platform/Stop.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <memory>

#include <unistd.h>

namespace {

PX_LOGGER("QFileUtils")

// Whatever the reason, the folder is set aside at once and removed in the background: however
// many files were written, the open returns first.
void dropFolder(const QString &folder)
{
    if (!folder.isEmpty())
        UnpackedCopies::discard(folder);
}

QString translate(const char *text)
{
    return QCoreApplication::translate("QFileUtils", text);
}

// The folder an unpacking of the book fills, held by the lock until the open is done with it.
struct Unpacking {
    explicit Unpacking(const QString &bookFile)
        : folder(UnpackedCopies::startUnpacking(bookFile, &lock))
    {
    }
    ~Unpacking()
    {
        if (lock >= 0)
            ::close(lock);
    }
    Unpacking(const Unpacking &) = delete;
    Unpacking &operator=(const Unpacking &) = delete;
    // First: the folder's initialiser sets it.
    int lock = -1;
    QString folder;
};

QString noFolderMessage(const QString &bookFile)
{
    return QCoreApplication::translate("QFileUtils", "Error: %1 could not be unpacked: no new folder could be made "
                                                     "beside it.")
        .arg(bookFile);
}

// Names the first entry that is missing and why: a damaged archive or a name no file can have
// is not a full disk.
QString incompleteMessage(const QString &bookFile, const QStringList &failed, const QHash<QString, QString> &reasons)
{
    const QString entry = failed.first();
    QString reason = reasons.value(entry);
    if (reason.isEmpty())
        reason = QCoreApplication::translate("UnzipWrapper", "it could not be written; is the disk full?");
    return QCoreApplication::translate("QFileUtils",
                                       "Error: %1 could not be unpacked completely (%2: %3). The book is not opened.")
        .arg(bookFile, entry, reason);
}

void report(QString *message, const QString &text)
{
    logger()->warn(text);
    if (message)
        *message = text;
}

// The package named inside the book, checked: it must be a regular file that extraction put
// inside folder. Anything else (a name that climbs out, an absolute path, a device, a link
// out of the folder) is refused, since the book would be read and later written there.
QString checkedPackage(const QString &bookFile, const QString &folder, const QString &entry, QString *message)
{
    if (entry.isEmpty()) {
        report(message, translate("Error: no package document found in %1").arg(bookFile));
        return QString();
    }
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(entry));
    const QFileInfo info(path);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const bool inside = BookPath::isInside(folder, path) && !info.isSymLink() && info.isFile()
                        && BookPath::isInside(canonicalFolder, info.canonicalFilePath());
    if (!inside) {
        report(message, translate("Error: the package document %1 named in %2 is not a file inside the book; the book is not opened")
                            .arg(entry, bookFile));
        return QString();
    }
    return path;
}

template <typename Package>
QString finish(const QString &bookFile, const QString &folder, Package *package, QString *message)
{
    QString opf;
    if (package) {
        const QString entry = package->opfPath();
        const QString container = package->containerTooLarge();
        if (entry.isEmpty() && !container.isEmpty()) {
            // Refused for its bytes or for an element's attributes: the file tells which.
            const bool bytesPassed = Vellor::WholeFile::check(QDir(folder).filePath(container), Vellor::FileKind::Document)
                                         .outcome()
                                     == Vellor::WholeFile::Outcome::TooLarge;
            if (bytesPassed)
                report(message, QCoreApplication::translate("QFileUtils", "Error: %1 in %2 is larger than %3 MB, more "
                                                                          "than the container of a book may be; the "
                                                                          "book is not opened")
                                    .arg(container, bookFile)
                                    .arg(EpubContainer::kLargest >> 20));
            else
                report(message, QCoreApplication::translate("QFileUtils", "Error: %1 in %2 has an element with more than "
                                                                          "%3 attributes, more than the container of a "
                                                                          "book may have; the book is not opened")
                                    .arg(container, bookFile)
                                    .arg(Vellor::WholeFile::kMostAttributes));
        } else {
            opf = checkedPackage(bookFile, folder, entry, message);
        }
    }
    // The folder was made for this book alone: nothing of a failed open stays behind.
    if (opf.isEmpty()) {
        dropFolder(folder);
        return opf;
    }
    // Whole and checked: only now does the folder take a copy's name.
    const QString kept = UnpackedCopies::keep(bookFile, folder);
    if (kept.isEmpty()) {
        report(message, noFolderMessage(bookFile));
        dropFolder(folder);
        return QString();
    }
    return QDir(kept).filePath(QDir(folder).relativeFilePath(opf));
}

} // namespace

QString QFileUtils::opfPathFor(const QString &bookFile, QString *message)
{
    const QString suffix = QFileInfo(bookFile).suffix();
    if (suffix.compare(QLatin1String("opf"), Qt::CaseInsensitive) == 0)
        return bookFile;
    if (suffix.compare(QLatin1String("epub"), Qt::CaseInsensitive) == 0)
        return importEpub(bookFile, message);
    if (suffix.compare(QLatin1String("zeno"), Qt::CaseInsensitive) == 0)
        return importZeno(bookFile, message);
    return QString();
}

QString QFileUtils::importEpub(const QString &epubFile, QString *message)
{
    logger()->info(QStringLiteral("Extracting OPF"));
    logger()->debug(epubFile);
    const Unpacking unpacking(epubFile);
    const QString &folder = unpacking.folder;
    // Whatever stops the import, an exception too, takes the folder made for it along.
    auto dropUnpacked = qScopeGuard([&folder] { dropFolder(folder); });
    EPubImporter importer;
    std::unique_ptr<EPub> epub(folder.isEmpty() ? nullptr : importer.import(epubFile, folder));
    if (!epub && importer.cancelled()) {
        logger()->info(QStringLiteral("Import of %1 cancelled").arg(epubFile));
        return QString();
    }
    if (!epub) {
        logger()->error(QStringLiteral("Failed to import EPUB"));
        const QStringList failed = importer.failedEntries();
        if (folder.isEmpty())
            report(message, noFolderMessage(epubFile));
        else if (failed.isEmpty())
            report(message, QCoreApplication::translate("QFileUtils", "Error: %1 could not be unpacked: it is not a "
                                                                      "readable zip archive (damaged, or of another kind).")
                                .arg(epubFile));
        else
            report(message, incompleteMessage(epubFile, failed, importer.failureReasons()));
        return QString();
    }
    dropUnpacked.dismiss();
    return finish(epubFile, folder, epub.get(), message);
}

QString QFileUtils::importZeno(const QString &zenoFile, QString *message)
{
    logger()->info(QStringLiteral("Extracting OPF"));
    logger()->debug(zenoFile);
    const Unpacking unpacking(zenoFile);
    const QString &folder = unpacking.folder;
    auto dropUnpacked = qScopeGuard([&folder] { dropFolder(folder); });
    ZenoImporter importer;
    std::unique_ptr<Zeno> zeno(folder.isEmpty() ? nullptr : importer.import(zenoFile, folder));
    if (!zeno && (QThread::currentThread()->isInterruptionRequested() || Vellor::Stop::programEnding())) {
        logger()->info(QStringLiteral("Import of %1 cancelled").arg(zenoFile));
        return QString();
    }
    if (!zeno) {
        logger()->error(QStringLiteral("Failed to import Zeno"));
        const QStringList failed = importer.failedEntries();
        if (folder.isEmpty())
            report(message, noFolderMessage(zenoFile));
        else if (failed.isEmpty())
            report(message, translate("Error: the source of %1 could not be taken out").arg(zenoFile));
        else
            report(message, incompleteMessage(zenoFile, failed, importer.failureReasons()));
        return QString();
    }
    dropUnpacked.dismiss();
    return finish(zenoFile, folder, zeno.get(), message);
}
