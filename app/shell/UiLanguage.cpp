/*
 * Finds translation files by name and loads them through QTranslator. Listing and loading share
 * one prefix and suffix, so a code that codeOf cuts from a listed file name leads translationPath
 * back to the same file. Nothing is installed into the application here; loadQtTranslation fills
 * the translator its caller owns.
 */
#include "UiLanguage.h"

#include "platform/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

PX_LOGGER("MainWindow")

// One spelling for listing and loading: file systems here tell the cases apart.
const QString kFilePrefix = QStringLiteral("px2_");
const QString kSuffix = QStringLiteral(".qm");

} // namespace

QString UiLanguage::localeFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("locale"));
}

QString UiLanguage::translationPath(const QString &code)
{
    return localeFolder() + QLatin1Char('/') + kFilePrefix + code;
}

bool UiLanguage::loadQtTranslation(QTranslator &translator, const QString &code)
{
    // The locale's full name finds the regional files Qt ships for some languages (pt_BR, zh_CN);
    // the load shortens it at "_" for the others.
    const QString name = QStringLiteral("qtbase_") + QLocale(code).name();
    for (const QString &folder : {localeFolder(), QLibraryInfo::location(QLibraryInfo::TranslationsPath)}) {
        if (translator.load(name, folder))
            return true;
    }
    return false;
}

QString UiLanguage::codeOf(const QString &fileName)
{
    const int underscore = fileName.indexOf(QLatin1Char('_'));
    if (underscore < 0 || fileName.size() < kSuffix.size())
        return QString();
    // For "px2_pt_BR.qm" the first underscore is at 3 and the size is 12, so 12 - 3 - 3 - 1 = 5
    // characters from position 4 give "pt_BR". Cutting at the first underscore keeps the region.
    return fileName.mid(underscore + 1, fileName.size() - kSuffix.size() - underscore - 1);
}

QList<UiLanguage::Entry> UiLanguage::installed()
{
    const QDir folder(localeFolder());
    // Name filters ignore case unless told otherwise; the second IgnoreCase affects only the
    // sorting.
    const QStringList files = folder.entryList({kFilePrefix + QLatin1Char('*') + kSuffix}, QDir::Files | QDir::CaseSensitive,
                                               QDir::Name | QDir::IgnoreCase);
    QList<Entry> entries;
    for (const QString &file : files) {
        // A fresh translator for each file, asked directly, gives that file's own answer whatever
        // language the program is running in.
        QTranslator translator;
        if (!translator.load(file, folder.absolutePath())) {
            logger()->warn(QStringLiteral("Translator failed to load ") + file);
            continue;
        }
        entries << Entry{codeOf(file), translator.translate("MainWindow", "English"), file};
    }
    return entries;
}
