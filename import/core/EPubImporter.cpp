/*
 * Unpacks an EPUB into a folder and returns its EPub object only if no entry failed and nothing
 * was cancelled. Otherwise the object is deleted and null returned, so the reasons are copied into
 * members the caller can still query.
 */
#include "EPubImporter.h"

#include "EPub.h"

#include "platform/Logger.h"

PX_LOGGER("EPubImporter")

EPubImporter::EPubImporter(QObject *parent)
    : QObject(parent)
{
}

EPub *EPubImporter::import(const QString &epubPath, const QString &extractDir)
{
    // Cleared first, so that after a failed open the caller does not see the previous import's
    // results.
    m_failedEntries.clear();
    m_failureReasons.clear();
    m_cancelled = false;
    auto *epub = new EPub(epubPath, extractDir);
    connect(epub, &EPub::emitConsoleMessage, this, &EPubImporter::emitConsoleMessage);
    if (epub->open()) {
        emit emitConsoleMessage(tr("Unable to open epub file.%1").arg(epubPath));
        logger()->error("Unable to open ePub file.");
        delete epub;
        return nullptr;
    }
    epub->extractAll();
    m_failedEntries = epub->failedEntries();
    m_failureReasons = epub->failureReasons();
    m_cancelled = epub->cancelled();
    // Tested before the failed entries, so a cancelled import is logged as information, not as an
    // error.
    if (m_cancelled) {
        logger()->info(QStringLiteral("Unpacking %1 was cancelled").arg(epubPath));
        delete epub;
        return nullptr;
    }
    if (!m_failedEntries.isEmpty()) {
        logger()->error(QStringLiteral("Unpacking %1 failed; not written: %2")
                            .arg(epubPath, m_failedEntries.join(QStringLiteral(", "))));
        delete epub;
        return nullptr;
    }
    emit emitConsoleMessage(tr("Files successfuly extracted to %1").arg(extractDir));
    logger()->info("Files extracted");
    logger()->debug(extractDir);
    return epub;
}
