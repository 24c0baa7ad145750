#include "QFileUtils.h"

#include "HtmlDependenciesTracker.h"
#include "QDomUtils.h"
#include "LocalizationUtils.h"
#include "StringUtils.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "web/core/WebFileUtils.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

PX_LOGGER("QFileUtils")

const int kMaxCreateAttempts = 1000;

bool writeWithCodec(const QString &folder, const QString &path, const QString &text, const char *codecName, bool bom,
                    bool replaceLink = false)
{
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    QByteArray bytes = codec ? codec->fromUnicode(text) : text.toUtf8();
    if (bom && codec && codec->mibEnum() == 106)
        bytes.prepend("\xEF\xBB\xBF");

    // Written beside and renamed into place, so a failure leaves the previous file whole.
    QString error;
    const bool written = replaceLink ? Vellor::Files::replaceWholeInside(folder, path, bytes, &error)
                                     : Vellor::Files::writeWholeInside(folder, path, bytes, &error);
    if (!written) {
        logger()->warn(QStringLiteral("Could not write %1: %2").arg(path, error));
        return false;
    }
    return true;
}

} // namespace

QDir QFileUtils::createTempDirectory(const QString &prefix)
{
    // The number comes from the system's random source and the folder is made with mkdir,
    // which fails on an existing name: another user's folder is never taken over.
    const QString tempRoot = QDir::tempPath();
    QString candidate;
    for (int attempt = 0; attempt < kMaxCreateAttempts; ++attempt) {
        const int number = static_cast<int>(QRandomGenerator::system()->bounded(10000));
        candidate = QDir(tempRoot).filePath(QStringLiteral("%1-%2").arg(prefix).arg(number));
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) == 0)
            return QDir(candidate);
        if (errno != EEXIST)
            break;
    }
    logger()->error(QStringLiteral("Could not create a temporary folder %1").arg(candidate));
    return QDir(candidate);
}

QString QFileUtils::createUniqueDirectory(const QDir &parent, const QString &name)
{
    QString created = name;
    bool ok = parent.mkdir(created);
    for (int attempt = 0; !ok && attempt < kMaxCreateAttempts; ++attempt) {
        created = QStringLiteral("%1-%2").arg(name).arg(QDateTime::currentMSecsSinceEpoch());
        ok = parent.mkdir(created);
    }
    if (!ok)
        logger()->error(QStringLiteral("Could not create a folder %1 in %2").arg(name, parent.absolutePath()));
    return parent.absoluteFilePath(created);
}

QString QFileUtils::uniqueFilePath(const QString &dir, const QString &baseName, const QString &suffix)
{
    QString candidate = QStringLiteral("%1/%2.%3").arg(dir, baseName, suffix);
    for (int counter = 1; QFileInfo::exists(candidate); ++counter)
        candidate = QStringLiteral("%1/%2-%3.%4").arg(dir, baseName).arg(counter).arg(suffix);
    return candidate;
}

QString QFileUtils::generateUniqueName()
{
    return Vellor::Utils::WebFileUtils::generateUniqueName();
}

QString QFileUtils::relativePath(const QString &fromFile, const QString &toFile)
{
    return QFileInfo(fromFile).absoluteDir().relativeFilePath(QFileInfo(toFile).absoluteFilePath());
}

QString QFileUtils::percentEncode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral(":/\\")));
}

bool QFileUtils::fileExists(const QString &path)
{
    return Vellor::Utils::WebFileUtils::fileExists(path);
}

QString QFileUtils::chosenPath(const QString &path)
{
    return path.isEmpty() ? QString() : Vellor::Files::systemPath(path);
}

QStringList QFileUtils::chosenPaths(const QStringList &paths)
{
    QStringList chosen;
    chosen.reserve(paths.size());
    for (const QString &path : paths)
        chosen << chosenPath(path);
    return chosen;
}

QString QFileUtils::chosenFolderOf(const QString &file)
{
    // Resolved first: the folder above a resolved path is found by its name alone.
    return file.isEmpty() ? QString() : QFileInfo(chosenPath(file)).absolutePath();
}

QString QFileUtils::dialogStartFolder(const QString &remembered)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return QDir::homePath();
}

bool QFileUtils::isHtmlSuffix(const QString &suffix)
{
    return Vellor::Utils::WebFileUtils::isHtmlSuffix(suffix);
}

bool QFileUtils::isCssSuffix(const QString &suffix)
{
    return Vellor::Utils::WebFileUtils::isCssSuffix(suffix);
}

bool QFileUtils::isFontSuffix(const QString &suffix)
{
    return Vellor::Utils::WebFileUtils::isFontSuffix(suffix);
}

bool QFileUtils::isDirectoryWritable(const QString &dir)
{
    // The system is asked, nothing is tried: the check runs on every key typed in a folder
    // field, and a probe made and removed there could take a folder of the user's.
    const QByteArray path = QFile::encodeName(dir);
    struct stat info;
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        // Not there yet, it is made later; under a file it can never be.
        return !path.isEmpty() && errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return false;
    // Entries are made in it (write) and reached through it (search), as this process.
    return ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool QFileUtils::isAbsolutePath(const QString &path)
{
    // A resource (":/...") counts as absolute, as for QDir.
    return path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char(':'));
}

namespace {

// An absolute name without empty, "." or ".." parts and without a slash at its end; in one
// pass, as it is asked for every link of every page.
bool isCleanAbsolute(const QString &path)
{
    const QChar *text = path.constData();
    const int size = path.size();
    if (size < 2 || text[0] != QLatin1Char('/'))
        return false;
    int start = 1;
    for (int i = 1; i <= size; ++i) {
        if (i < size && text[i] != QLatin1Char('/'))
            continue;
        const int length = i - start;
        if (length == 0 || (text[start] == QLatin1Char('.') && (length == 1 || (length == 2 && text[start + 1] == QLatin1Char('.')))))
            return false;
        start = i + 1;
    }
    return true;
}

} // namespace

QString QFileUtils::relativeFilePath(const QDir &dir, const QString &dirPath, const QString &path)
{
    // A clean name under the folder is the rest of its text.
    if (path.size() > dirPath.size() + 1 && path.at(dirPath.size()) == QLatin1Char('/') && path.startsWith(dirPath)
        && isCleanAbsolute(dirPath) && isCleanAbsolute(path))
        return path.mid(dirPath.size() + 1);
    return dir.relativeFilePath(path);
}

QString QFileUtils::folderOf(const QString &path)
{
    // Only a clean absolute name is cut as text; the rest goes to the system's rules.
    if (!isCleanAbsolute(path))
        return QFileInfo(path).absolutePath();
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    return cut == 0 ? QStringLiteral("/") : path.left(cut);
}

QString QFileUtils::helpPath()
{
    return QStringLiteral(":/help/help/") + LocalizationUtils::locale() + QLatin1Char('/');
}

QByteArray QFileUtils::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray data = file.readAll();
    file.close();
    return data;
}

QString QFileUtils::readTextFile(const QString &path)
{
    return decodeText(readFile(path));
}

namespace {

QByteArray readBookFile(const QString &path, Vellor::FileKind kind, bool *tooLarge, QString *refusal)
{
    const Vellor::WholeFile file = Vellor::WholeFile::read(path, kind);
    const bool refused = file.outcome() == Vellor::WholeFile::Outcome::TooLarge
                         || file.outcome() == Vellor::WholeFile::Outcome::TooManyAttributes;
    if (tooLarge)
        *tooLarge = refused;
    if (refusal)
        *refusal = file.message();
    if (refused)
        logger()->error(file.message());
    return file.bytes();
}

} // namespace

QByteArray QFileUtils::readDocumentFile(const QString &path, bool *tooLarge, QString *refusal)
{
    return readBookFile(path, Vellor::FileKind::Document, tooLarge, refusal);
}

QString QFileUtils::readDocumentText(const QString &path, bool *tooLarge, QString *refusal)
{
    return decodeText(readDocumentFile(path, tooLarge, refusal));
}

QByteArray QFileUtils::readSheetFile(const QString &path, bool *tooLarge, QString *refusal)
{
    return readBookFile(path, Vellor::FileKind::Sheet, tooLarge, refusal);
}

QString QFileUtils::readSheetText(const QString &path, bool *tooLarge, QString *refusal)
{
    return decodeText(readSheetFile(path, tooLarge, refusal));
}

bool QFileUtils::fileHolds(const QString &path, const QByteArray &bytes)
{
    QFile file;
    if (!Vellor::Files::openRegular(path, &file) || file.size() != bytes.size())
        return false;
    return file.read(bytes.size() + 1) == bytes;
}

QString QFileUtils::decodeText(const QByteArray &data)
{
    // Looked up once: a lookup by name searches every codec Qt has.
    static QTextCodec *const latin1 = QTextCodec::codecForName("ISO-8859-1");
    static QTextCodec *const utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec *codec = QTextCodec::codecForHtml(data, nullptr);
    if (codec)
        return codec->toUnicode(data);
    // Files without a byte-order mark or charset are written in UTF-8 here; only bytes that
    // are not valid UTF-8 are taken as Latin-1.
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(data.constData(), data.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return latin1->toUnicode(data);
}

QStringList QFileUtils::readLines(const QString &path)
{
    return Vellor::Utils::WebFileUtils::readLines(path);
}

bool QFileUtils::writeTextFile(const QString &path, const QString &text,
                               const QMap<QString, QString> &replacements)
{
    return writeWithCodec(QFileInfo(path).absolutePath(), path, StringUtils::replacePlaceholders(text, replacements),
                          "UTF-8", true);
}

bool QFileUtils::writeTextFileInside(const QString &folder, const QString &path, const QString &text,
                                     bool replaceLink)
{
    return writeWithCodec(folder, path, text, "UTF-8", true, replaceLink);
}

bool QFileUtils::writePlainTextFileInside(const QString &folder, const QString &path, const QString &text,
                                          bool replaceLink)
{
    return writeWithCodec(folder, path, text, "UTF-8", false, replaceLink);
}

bool QFileUtils::writePlainTextFile(const QString &path, const QString &text,
                                    const QMap<QString, QString> &replacements)
{
    return writeWithCodec(QFileInfo(path).absolutePath(), path, StringUtils::replacePlaceholders(text, replacements),
                          "UTF-8", false);
}

bool QFileUtils::removeDirectory(const QString &dir)
{
    const QFileInfo top(dir);
    // A link is removed as a link: what it points to lies outside the tree.
    if (top.isSymLink())
        return QFile::remove(dir);
    if (!top.exists())
        return true;

    QDir folder(dir);
    const QFileInfoList entries = folder.entryInfoList(
        QDir::NoDotAndDotDot | QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System,
        QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        bool removed;
        if (entry.isDir() && !entry.isSymLink())
            removed = removeDirectory(entry.absoluteFilePath());
        else
            removed = QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return folder.rmdir(folder.absolutePath());
}

bool QFileUtils::copyPageWithDependencies(const QString &pagePath, const QDir &targetDir, const QString &fileName,
                                          const QString &bookFolder)
{
    const QString target = targetDir.absoluteFilePath(fileName);
    // The copy is loaded into a view: bounded as any page handed to one.
    QString error;
    const QByteArray page = readDocumentFile(pagePath, nullptr, &error);
    if (page.isNull() || !Vellor::Files::createInside(bookFolder, target, page, &error)) {
        logger()->warn(QStringLiteral("File %1 could not be copied!").arg(pagePath));
        logger()->debug(QStringLiteral("%1: %2").arg(target, error));
        return false;
    }

    auto *view = new QWebView;
    auto *tracker = new HtmlDependenciesTracker(pagePath, targetDir, bookFolder);
    tracker->setParent(view);
    view->page()->setNetworkAccessManager(tracker);

    // The view goes once the page has loaded and none of its requests is still running.
    auto loaded = QSharedPointer<bool>::create(false);
    auto disposeWhenIdle = [view, tracker, loaded] {
        if (*loaded && tracker->pendingRequests() == 0)
            view->deleteLater();
    };
    tracker->setIdleHandler(disposeWhenIdle);
    QObject::connect(view, &QWebView::loadFinished, view, [loaded, disposeWhenIdle] {
        *loaded = true;
        disposeWhenIdle();
    });
    // A resource in the engine's memory cache would never reach the tracker.
    QWebSettings::clearMemoryCaches();
    view->load(QUrl::fromLocalFile(QFileInfo(pagePath).absoluteFilePath()));
    return true;
}
