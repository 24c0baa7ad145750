#include "EPub.h"

#include "UnzipWrapper.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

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

QString EPub::containerRootFile(const QString &containerEntry)
{
    QFile file(QDir(extractDir).filePath(containerEntry));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("rootfile"))
            return xml.attributes().value(QLatin1String("full-path")).toString();
    }
    return QString();
}

QString EPub::opfPath()
{
    if (!opfPath_.isEmpty())
        return opfPath_;
    const QStringList names = zip->fileList();

    const QRegularExpression containerPattern(QRegularExpression::anchoredPattern(".*container.xml$"));
    for (const QString &name : names) {
        if (!containerPattern.match(name).hasMatch())
            continue;
        if (!unpackedWhole && zip->extractFile(name, extractDir) != 0) {
            emit emitConsoleMessage(tr("Unable to open container.xml"));
        } else {
            const QString candidate = containerRootFile(name);
            if (!candidate.isEmpty() && names.contains(candidate) && isExtractable(candidate)) {
                opfPath_ = candidate;
                return opfPath_;
            }
        }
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
