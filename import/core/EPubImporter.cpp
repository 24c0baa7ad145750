#include "EPubImporter.h"

#include "EPub.h"

#include "platform/Logger.h"

using Vellor::Log::Logger;

EPubImporter::EPubImporter(QObject *parent)
    : QObject(parent)
{
}

EPub *EPubImporter::import(const QString &epubPath, const QString &extractDir)
{
    Logger *log = Logger::logger("EPubImporter");
    auto *epub = new EPub(epubPath, extractDir);
    connect(epub, &EPub::emitConsoleMessage, this, &EPubImporter::emitConsoleMessage);
    if (epub->open()) {
        // These two texts stay in English, whatever the interface language.
        emit emitConsoleMessage(QStringLiteral("Unable to open epub file.%1").arg(epubPath));
        log->error("Unable to open ePub file.");
        delete epub;
        return nullptr;
    }
    epub->extractAll();
    emit emitConsoleMessage(QStringLiteral("Files successfuly extracted to %1").arg(extractDir));
    log->info("Files extracted");
    log->debug(extractDir);
    return epub;
}
