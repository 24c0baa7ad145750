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
    connect(zeno, &Zeno::emitConsoleMessage, this, &ZenoImporter::emitConsoleMessage);
    emit emitConsoleMessage(tr("Opening Zeno: ") + zenoPath);
    if (zeno->extractSource() != 0) {
        logger()->error("Unable to open zeno file.");
        delete zeno;
        return nullptr;
    }
    m_failedEntries.clear();
    m_failureReasons.clear();
    zeno->importSource();
    m_failedEntries = zeno->failedEntries();
    m_failureReasons = zeno->failureReasons();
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
