#include "ZenoImporter.h"

#include "Zeno.h"

#include "platform/Logger.h"

using Vellor::Log::Logger;

ZenoImporter::ZenoImporter(QObject *parent)
    : QObject(parent)
{
}

Zeno *ZenoImporter::import(const QString &zenoPath, const QString &outDir)
{
    Logger *log = Logger::logger("ZenoImporter");
    auto *zeno = new Zeno(zenoPath, outDir);
    connect(zeno, &Zeno::emitConsoleMessage, this, &ZenoImporter::emitConsoleMessage);
    emit emitConsoleMessage(tr("Opening Zeno: ") + zenoPath);
    if (zeno->extractSource() != 0) {
        log->error("Unable to open zeno file.");
        delete zeno;
        return nullptr;
    }
    zeno->importSource();
    emit emitConsoleMessage(tr("Zeno Opened: %1").arg(zenoPath));
    log->info("Opened zeno file");
    log->debug(zenoPath);
    return zeno;
}
