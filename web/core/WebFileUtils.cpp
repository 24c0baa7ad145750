/*
 * Sorts files by suffix, makes unique names and reads text files as lines. The suffix tests expect
 * a suffix without its dot and lower its case themselves; fileKind runs them in turn and falls
 * back to Text. isImageFile stands apart, as it takes a whole path and does not lower its case.
 */
#include "WebFileUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QUuid>

namespace Vellor {
namespace Utils {

QString WebFileUtils::generateUniqueName()
{
    QString hex = QUuid::createUuid().toString();
    hex.remove(QRegularExpression(QStringLiteral("[{}-]")));
    // The 32 hex digits left are 16 bytes, which Base64 writes as 22 characters and two '=' signs.
    // The replacements below turn those signs into "33" and take out '/', which would split a
    // path.
    QString name = QString::fromLatin1(QByteArray::fromHex(hex.toLatin1()).toBase64());
    name.replace(QLatin1Char('/'), QLatin1Char('1'));
    name.replace(QLatin1Char('+'), QLatin1Char('2'));
    name.replace(QLatin1Char('='), QLatin1Char('3'));
    return name;
}

bool WebFileUtils::fileExists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool WebFileUtils::isHtmlSuffix(const QString &suffix)
{
    static const QStringList html{QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("xhtml"),
                                  QStringLiteral("xhtm"), QStringLiteral("xml")};
    return html.contains(suffix.toLower());
}

bool WebFileUtils::isCssSuffix(const QString &suffix)
{
    return suffix.toLower() == QLatin1String("css");
}

bool WebFileUtils::isFontSuffix(const QString &suffix)
{
    const QString s = suffix.toLower();
    return s == QLatin1String("ttf") || s == QLatin1String("otf");
}

bool WebFileUtils::isMediaSuffix(const QString &suffix)
{
    static const QStringList media{QStringLiteral("mp4"),  QStringLiteral("m4v"),  QStringLiteral("webm"),
                                   QStringLiteral("ogv"),  QStringLiteral("ogg"),  QStringLiteral("oga"),
                                   QStringLiteral("mov"),  QStringLiteral("mp3"),  QStringLiteral("m4a"),
                                   QStringLiteral("aac"),  QStringLiteral("wav"),  QStringLiteral("opus"),
                                   QStringLiteral("flac"), QStringLiteral("mpeg"), QStringLiteral("mpg")};
    return media.contains(suffix.toLower());
}

FileKind WebFileUtils::fileKind(const QString &suffix)
{
    const QString s = suffix.toLower();
    if (isFontSuffix(s))
        return FileKind::Font;
    // An svg counts as a Document here, although isImageFile accepts it as an image.
    if (isHtmlSuffix(s) || s == QLatin1String("svg"))
        return FileKind::Document;
    if (isCssSuffix(s))
        return FileKind::Sheet;
    if (s == QLatin1String("js"))
        return FileKind::Script;
    if (isMediaSuffix(s))
        return FileKind::Media;
    static const QStringList images{QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                    QStringLiteral("png"), QStringLiteral("bmp")};
    if (images.contains(s))
        return FileKind::Image;
    // Unknown and empty suffixes end here too, so Text does not prove that the content is text.
    return FileKind::Text;
}

bool WebFileUtils::isImageFile(const QString &path)
{
    static const char *const endings[] = {"gif", "jpg", "jpeg", "png", "bmp", "svg"};
    for (const char *ending : endings) {
        if (path.endsWith(QLatin1String(ending), Qt::CaseSensitive))
            return true;
    }
    return false;
}

QStringList WebFileUtils::readLines(const QString &path)
{
    QStringList lines;
    QFile file(path);
    // The caller cannot tell a file that failed to open from an empty one, as both give an empty
    // list.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    // QTextStream still looks for a byte order mark by default, so a UTF-16 file that starts with
    // one is decoded as UTF-16.
    in.setCodec("UTF-8");
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

} // namespace Utils
} // namespace Vellor
