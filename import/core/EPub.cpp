/*
 * Unpacks an EPUB through one UnzipWrapper and finds the package document in it. The archive is
 * opened first, then extracted; whether extraction was complete decides if opfPath reads the
 * container already on disk or unpacks it itself. The first rootfile of the container is
 * preferred, and the first .opf entry of the archive is the fallback.
 */
#include "EPub.h"

#include "EpubContainer.h"
#include "UnzipWrapper.h"

#include <QRegularExpression>

EPub::EPub(const QString &epubPath, const QString &extractDir)
    : epubPath(epubPath)
    , extractDir(extractDir)
    , zip(new UnzipWrapper(epubPath))
{
}

EPub::~EPub()
{
    zip->close();
    delete zip;
}

bool EPub::open()
{
    return zip->open();
}

QDir EPub::extractAll()
{
    const QDir folder = zip->extractAll(extractDir);
    unpackedWhole = zip->failedEntries().isEmpty();
    return folder;
}

bool EPub::cancelled() const
{
    return zip->cancelled();
}

QStringList EPub::failedEntries() const
{
    return zip->failedEntries();
}

QHash<QString, QString> EPub::failureReasons() const
{
    return zip->failureReasons();
}

QString EPub::opfPath()
{
    // Only a found path is kept; after a failed search the next call searches again.
    if (!opfPath_.isEmpty())
        return opfPath_;
    const QStringList names = zip->fileList();

    const QRegularExpression containerPattern(QRegularExpression::anchoredPattern(".*container.xml$"));
    for (const QString &name : names) {
        if (!containerPattern.match(name).hasMatch())
            continue;
        // A non-zero result from extractFile means failure, which leads to the fallback search
        // below.
        if (!unpackedWhole && zip->extractFile(name, extractDir) != 0) {
            emit emitConsoleMessage(tr("Unable to open container.xml"));
        } else {
            const EpubContainer container(QDir(extractDir).filePath(name));
            if (container.isTooLarge()) {
                // Another package of the archive would not be the one the book names.
                tooLarge = name;
                return QString();
            }
            // value(0) is empty when there is no rootfile. The name must equal an archive entry
            // exactly: "./book.opf" does not match the entry "book.opf".
            const QString candidate = container.rootFiles().value(0);
            if (!candidate.isEmpty() && names.contains(candidate) && isExtractable(candidate)) {
                opfPath_ = candidate;
                return opfPath_;
            }
        }
        // Just the first matching container is tried, even when it names no usable package.
        break;
    }

    const QRegularExpression opfPattern(QRegularExpression::anchoredPattern(".*[.]opf$"));
    for (const QString &name : names) {
        if (opfPattern.match(name).hasMatch() && isExtractable(name)) {
            opfPath_ = name;
            return opfPath_;
        }
    }
    emit emitConsoleMessage(tr("OPF file NOT found in %1").arg(epubPath));
    return QString();
}

bool EPub::isExtractable(const QString &entryName) const
{
    // Extraction skips names that are absolute or climb out; such a name never names the
    // package that is opened and later written.
    return !UnzipWrapper::safeTargetPath(entryName, extractDir).isEmpty();
}
