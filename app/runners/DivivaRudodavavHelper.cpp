/*
 * Starts the external previewer on a book, or tells the user and the log that it can't be found.
 * openPreviewer takes the path from the saved setting, with findPreviewer as the fallback, and
 * checks it before launching. Both failure paths end in reportNotFound, which signals the dialog
 * text and logs the same message untranslated.
 */
#include "DivivaRudodavavHelper.h"

#include "platform/Logger.h"
#include "platform/NativeRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace Vellor {
namespace DivivaRudodavav {

namespace {

const QString kRegistryKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DivivaRudodavav");
const QString kRegistryValue = QStringLiteral("InstallLocation");
const QString kProgramFile = QStringLiteral("divivarudodavav");
const QString kPreviewerSetting = QStringLiteral("settings/divivarudodavav");
const QString kPublishingPage = QStringLiteral("https://publishing.vellor.example/previewer");

PX_LOGGER("Vellor::DivivaRudodavav::DivivaRudodavavHelper")

const char kNotFoundStart[] = QT_TRANSLATE_NOOP("Vellor::DivivaRudodavav::DivivaRudodavavHelper",
                                                "Vellor Previewer is not found on your machine. Please visit ");
// QT_TRANSLATE_NOOP only marks the literal for extraction; tr() looks it up later, so the context
// must stay the full class name.
const char kNotFoundEnd[] = QT_TRANSLATE_NOOP(
    "Vellor::DivivaRudodavav::DivivaRudodavavHelper",
    ".<br /> If it is installed in another location, please specify it in the Preferences");

// The user reads it in the interface language; the log keeps it in English.
QString notFoundText(bool translated)
{
    const auto text = [translated](const char *source) {
        return translated ? DivivaRudodavavHelper::tr(source) : QString::fromUtf8(source);
    };
    // One arg() call fills both %1 places, the link target and its visible text.
    return text(kNotFoundStart) + QStringLiteral("<a href=\"%1\">%1 </a>").arg(kPublishingPage) + text(kNotFoundEnd);
}

} // namespace

DivivaRudodavavHelper::DivivaRudodavavHelper() = default;

QString DivivaRudodavavHelper::notFoundMessage()
{
    return notFoundText(true);
}

QString DivivaRudodavavHelper::findPreviewer()
{
    const QString location = Platform::NativeRegistry::value(kRegistryKey, kRegistryValue).toString();
    // A recorded location is returned without checking that the program exists there;
    // openPreviewer does that.
    if (!location.trimmed().isEmpty())
        return QDir(location).absoluteFilePath(kProgramFile);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kProgramFile);
    // Here location is empty or only blanks, so callers must trim it before testing for "none".
    return QFileInfo(beside).isFile() ? beside : location;
}

void DivivaRudodavavHelper::reportNotFound()
{
    emit showErrorDialog(notFoundMessage());
    logger()->error(notFoundText(false));
}

void DivivaRudodavavHelper::openPreviewer(const QString &bookFile)
{
    logger()->info(QStringLiteral("Opening previewer"));
    QSettings settings;
    // A stored setting wins even over a valid installation record. The member is set before the
    // checks, so previewerPath() also reports a path that failed them.
    m_previewerPath = settings.value(kPreviewerSetting, findPreviewer()).toString();
    if (m_previewerPath.trimmed().isEmpty()) {
        reportNotFound();
        return;
    }
    if (!QFileInfo::exists(m_previewerPath)) {
        // A moved or removed previewer: the next attempt asks the installation record again.
        settings.setValue(kPreviewerSetting, findPreviewer());
        reportNotFound();
        return;
    }
    // Passing the book as a list element keeps a path with spaces one argument.
    QProcess::startDetached(m_previewerPath, QStringList{bookFile});
}

} // namespace DivivaRudodavav
} // namespace Vellor
