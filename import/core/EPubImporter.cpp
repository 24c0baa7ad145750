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
    auto *epub = new EPub(epubPath, extractDir);
    connect(epub, &EPub::emitConsoleMessage, this, &EPubImporter::emitConsoleMessage);
    if (epub->open()) {
        emit emitConsoleMessage(tr("Unable to open epub file.%1").arg(epubPath));
        logger()->error("Unable to open ePub file.");
        delete epub;
        return nullptr;
    }
    epub->extractAll();
    emit emitConsoleMessage(tr("Files successfuly extracted to %1").arg(extractDir));
    logger()->info("Files extracted");
    logger()->debug(extractDir);
    return epub;
}
