/*
 * Drives a Zeno through its two steps, extraction and then unpacking, and hands it out only if
 * neither failed; its console messages are forwarded and its failure lists copied, so they outlive
 * a Zeno deleted here.
 */
#include "ZenoImporter.h"

#include "Zeno.h"

#include "platform/Logger.h"

PX_LOGGER("ZenoImporter")

ZenoImporter::ZenoImporter(QObject *parent)
    : QObject(parent)
{
}

Zeno *ZenoImporter::import(const QString &zenoPath, const QString &outDir)
{
    auto *zeno = new Zeno(zenoPath, outDir);
    // Connected before the first step, so that errors reported while extracting are forwarded too.
    connect(zeno, &Zeno::emitConsoleMessage, this, &ZenoImporter::emitConsoleMessage);
    emit emitConsoleMessage(tr("Opening Zeno: ") + zenoPath);
    const int extracted = zeno->extractSource();
    if (extracted == Zeno::ExtractionStopped)
        logger()->info("The source of the zeno file was not taken out: the open was cancelled.");
    else if (extracted != Zeno::SourceExtracted)
        logger()->error("Unable to open zeno file.");
    if (extracted != Zeno::SourceExtracted) {
        delete zeno;
        return nullptr;
    }
    m_failedEntries.clear();
    m_failureReasons.clear();
    zeno->importSource();
    m_failedEntries = zeno->failedEntries();
    m_failureReasons = zeno->failureReasons();
    // A package that was not found lists no failed entries and therefore passes this test.
    if (!m_failedEntries.isEmpty()) {
        logger()->error("The source of the zeno file could not be unpacked completely.");
        delete zeno;
        return nullptr;
    }
    emit emitConsoleMessage(tr("Zeno Opened: %1").arg(zenoPath));
    logger()->info("Opened zeno file");
    logger()->debug(zenoPath);
    return zeno;
}
