/*
 * Edits style sheets as plain text: a file is read into a CssText, changed by a function that
 * works on strings alone, and written back in one piece. Listing and removing walk the sheet with
 * nextBlock and ask familyOfBlock for the family, while replacing looks for font-family and font
 * declarations outside comments. Families to remove or replace are compared through
 * normalizedFamily and case-sensitively. What readCss learns about the byte-order mark and a link
 * travels in the CssText, so writeCss must get the object that was read.
 */
#include "CSSUtils.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <vector>

PX_LOGGER("CSSUtils")

namespace {

const QString kFontFace = QStringLiteral("@font-face");

struct CssText
{
    QString text;
    // Set for the mark of any UTF encoding but written back as the UTF-8 one, so a UTF-16 sheet
    // returns as marked UTF-8.
    bool hadByteOrderMark = false;
    // A link the sheet's name was when read is followed at the write; one put there since is replaced.
    bool readAsLink = false;
};

// On false the text has not been filled in, so a caller must stop there: writing it back would
// empty the sheet.
bool readCss(const QString &path, CssText *css)
{
    css->readAsLink = Vellor::Files::linkAtName(path);
    const Vellor::WholeFile file = Vellor::WholeFile::read(path, Vellor::FileKind::Sheet);
    if (!file.isRead()) {
        logger()->error(QStringLiteral("Could not read CSS file %1: %2").arg(path, file.message()));
        return false;
    }
    const QByteArray &data = file.bytes();
    // A mark settles the encoding. Without one the null default comes back and the bytes are tried
    // as UTF-8.
    if (QTextCodec *marked = QTextCodec::codecForUtfText(data, nullptr)) {
        css->hadByteOrderMark = true;
        css->text = marked->toUnicode(data);
        return true;
    }
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    // The state counts bad bytes as invalid, and a sequence cut off at the end of the data as
    // remaining; either one means that this is not whole UTF-8.
    QTextCodec::ConverterState state;
    css->text = utf8->toUnicode(data.constData(), data.size(), &state);
    // Bytes that are not UTF-8 are kept as Latin-1 rather than lost to replacement characters.
    if (state.invalidChars != 0 || state.remainingChars != 0)
        css->text = QString::fromLatin1(data);
    return true;
}

// The old file stays whole until the new text is completely on disk.
bool writeCss(const QString &path, const CssText &css, const QString &folder)
{
    QByteArray data;
    if (css.hadByteOrderMark)
        data.append("\xEF\xBB\xBF");
    // UTF-8 even for a sheet that was read as Latin-1: its "é" goes from the single byte E9 to C3
    // A9.
    data.append((css.text + QLatin1Char('\n')).toUtf8());
    QString error;
    const bool written = css.readAsLink ? Vellor::Files::writeWholeInside(folder, path, data, &error)
                                        : Vellor::Files::replaceWholeInside(folder, path, data, &error);
    if (!written) {
        logger()->error(QStringLiteral("Could not write CSS file %1: %2").arg(path, error));
        return false;
    }
    return true;
}

// A half-open range of the text: end - start is its length, and the search for the next block can
// go on from end.
struct Block
{
    int start = -1;
    int end = -1; // one past the block's last character
};

// The next @font-face block at or after from; start -1 when there is none.
Block nextBlock(const QString &text, int from)
{
    Block block;
    block.start = text.indexOf(kFontFace, from, Qt::CaseInsensitive);
    const int close = block.start < 0 ? -1 : text.indexOf(QLatin1Char('}'), block.start);
    logger()->debug(QStringLiteral("start and end index %1 and %2").arg(block.start).arg(close));
    // An unclosed block runs to the end of the text, so end lies past start and a loop that
    // continues from end always comes to a stop.
    if (block.start >= 0)
        block.end = close < 0 ? text.size() : close + 1;
    return block;
}

// Comments blanked out, so that searches skip them and positions still match the text.
QString withoutComments(const QString &text)
{
    QString masked = text;
    int from = 0;
    while (true) {
        const int open = masked.indexOf(QLatin1String("/*"), from);
        if (open < 0)
            break;
        int close = masked.indexOf(QLatin1String("*/"), open + 2);
        close = close < 0 ? masked.size() : close + 2;
        for (int i = open; i < close; ++i)
            masked[i] = QLatin1Char(' ');
        from = close;
    }
    return masked;
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// A pending edit, in positions of the text before any edit is made.
struct Replacement
{
    int start;
    int length;
    QString text;
};

// The family text to write in place of an item, keeping the item's quotes.
QString quotedLike(const QString &item, const QString &family)
{
    if (!item.isEmpty() && isQuote(item.at(0)))
        return item.at(0) + family + item.at(0);
    return family;
}

// Where in a shorthand's first item the family begins: after the size token
// ("12px", "1.2em/1.5", "0"), or at an opening quote; -1 when the item names no family.
int shorthandFamilyStart(const QString &item)
{
    // A size must follow a blank or the item's start, and a blank must come after it. In " bold
    // 12px Arial" the match ends at 10, and skipping the blank gives 11, where Arial begins.
    static const QRegularExpression sizeToken(
        QStringLiteral("(?:^|\\s)(?:[0-9.]+[a-zA-Z%]*|(?:xx?-)?(?:small|large)|medium|smaller|larger)"
                       "(?:\\s*/\\s*[0-9.]+[a-zA-Z%]*)?(?=\\s)"));
    QRegularExpressionMatchIterator it = sizeToken.globalMatch(item);
    // The last size-like token: a numeric weight ("900") may stand before the size.
    int familyStart = -1;
    while (it.hasNext())
        familyStart = it.next().capturedEnd();
    // Without a size, as in "inherit" or "caption", the item has no family part.
    if (familyStart < 0)
        return -1;
    while (familyStart < item.size() && item.at(familyStart).isSpace())
        ++familyStart;
    return familyStart < item.size() ? familyStart : -1;
}

} // namespace

QString CSSUtils::normalizedFamily(const QString &family)
{
    QString name = family.trimmed();
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (name.size() >= 2 && isQuote(name.at(0)) && name.at(name.size() - 1) == name.at(0))
        name = name.mid(1, name.size() - 2).trimmed();
    return name;
}

// O'Neil becomes "O'Neil" in double quotes. A text holding both kinds of quote goes in single
// quotes, with its apostrophes escaped.
QString CSSUtils::quotedString(const QString &text)
{
    const QChar quote = text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char('"')) ? QLatin1Char('"')
                                                                                               : QLatin1Char('\'');
    QString quoted(quote);
    // A control character becomes a hexadecimal escape ended by a blank: a tab before b gives "\9
    // b". Without the blank, "\9b" would read as one other character.
    for (const QChar c : text) {
        if (c == quote || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            quoted += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            quoted += c;
    }
    return quoted + quote;
}

// A null result means that the block declares no family, while "font-family:;" gives an empty
// string that is not null. Callers tell the two apart with isNull().
QString CSSUtils::familyOfBlock(const QString &block)
{
    const int property = block.indexOf(QLatin1String("font-family"), 1);
    if (property < 0)
        return QString();
    const int colon = block.indexOf(QLatin1Char(':'), property);
    if (colon < 0)
        return QString();
    const int semicolon = block.indexOf(QLatin1Char(';'), colon);
    const int close = block.indexOf(QLatin1Char('}'), colon);
    // The last declaration of a block may lack its semicolon, so the nearer of ';' and '}' ends
    // the value, or the end of the block when it has neither.
    int end = semicolon;
    if (end < 0 || (close >= 0 && close < end))
        end = close < 0 ? block.size() : close;
    QString family = block.mid(colon + 1, end - colon - 1);
    // Apostrophes stay: "My Font" in double quotes loses them here, 'My Font' keeps its own until
    // normalizedFamily takes them off.
    family.remove(QLatin1Char('"'));
    family.remove(QLatin1Char(';'));
    return family;
}

QStringList CSSUtils::listFontFaces(const QString &cssFilePath, const QString &filter)
{
    QStringList families;
    if (!QFileInfo(cssFilePath).isFile()) {
        logger()->debug(QStringLiteral("CSS file %1 doesnot exist").arg(cssFilePath));
        return families;
    }
    CssText css;
    // An unreadable sheet gives the same empty list as one without font faces; only the log tells
    // them apart.
    if (!readCss(cssFilePath, &css))
        return families;

    for (Block block = nextBlock(css.text, 0); block.start >= 0; block = nextBlock(css.text, block.end)) {
        const QString blockText = css.text.mid(block.start, block.end - block.start);
        if (!blockText.contains(filter)) {
            logger()->debug(QStringLiteral("skipping font-face %1").arg(blockText));
            continue;
        }
        const QString family = familyOfBlock(blockText);
        if (family.isNull()) {
            logger()->debug(QStringLiteral("skipping font-face without font-family %1").arg(blockText));
            continue;
        }
        logger()->info(QStringLiteral("Found font face decleration %1").arg(blockText));
        logger()->info(QStringLiteral("Got font face %1").arg(family));
        families << family;
    }
    logger()->debug(QStringLiteral("Done with finding font faces"));
    return families;
}

QString CSSUtils::removeFontFaceText(const QString &css, const QString &family)
{
    const QString target = normalizedFamily(family);
    QString text = css;
    // Without this, an empty name would match blocks whose family is declared but empty.
    if (target.isEmpty())
        return text;
    Block block = nextBlock(text, 0);
    while (block.start >= 0) {
        const QString blockText = text.mid(block.start, block.end - block.start);
        const QString blockFamily = familyOfBlock(blockText);
        if (!blockFamily.isNull() && normalizedFamily(blockFamily) == target) {
            logger()->info(QStringLiteral("Removing font face decleration %1").arg(blockText));
            text.remove(block.start, block.end - block.start);
            // The text after the removed block has moved up to its start, so the search goes on
            // from there; going on from the old end could skip blocks.
            block = nextBlock(text, block.start);
        } else {
            logger()->debug(QStringLiteral("Skipping @font-face decleration %1").arg(blockText));
            block = nextBlock(text, block.end);
        }
    }
    logger()->debug(QStringLiteral("Done with finding font faces"));
    return text;
}

bool CSSUtils::removeFontFace(const QString &cssFilePath, const QString &family, const QString &folder)
{
    // A missing sheet has nothing to remove and counts as success; false is kept for a failed read
    // or write.
    if (!QFileInfo(cssFilePath).isFile()) {
        logger()->debug(QStringLiteral("CSS file %1 doesnot exist").arg(cssFilePath));
        return true;
    }
    const QString trimmed = family.trimmed();
    logger()->debug(QStringLiteral("Trying to delete font face %1").arg(trimmed));
    // An empty name would stand for no family at all.
    if (normalizedFamily(trimmed).isEmpty()) {
        logger()->error(QStringLiteral("Refusing to delete font faces of an empty family"));
        return true;
    }
    CssText css;
    if (!readCss(cssFilePath, &css))
        return false;
    css.text = removeFontFaceText(css.text, trimmed);
    if (!writeCss(cssFilePath, css, folder)) {
        logger()->error(QStringLiteral("Could not create CSS file %1").arg(cssFilePath));
        return false;
    }
    return true;
}

// Splits the value of each declaration found into items and swaps those that match as a whole.
// With Arial to Lato, "font-family: 'Arial', serif" becomes "font-family: 'Lato', serif", while
// "Arial Black" stays.
QString CSSUtils::replaceFontText(const QString &css, const QString &oldFamily, const QString &newFamily)
{
    const QString target = normalizedFamily(oldFamily);
    if (target.isEmpty())
        return css;

    // The character before the name keeps "--my-font:" out, and the colon required after it keeps
    // "font-size:" out.
    static const QRegularExpression property(QStringLiteral("(?:^|(?<=[{;\\s]))(font-family|font)\\s*:"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Blanking keeps the length, so positions found in the masked copy are valid in css, whose
    // comments survive.
    const QString masked = withoutComments(css);
    std::vector<Replacement> replacements;

    QRegularExpressionMatchIterator it = property.globalMatch(masked);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const bool shorthand = match.captured(1).compare(QLatin1String("font"), Qt::CaseInsensitive) == 0;
        const int valueStart = match.capturedEnd();
        int valueEnd = valueStart;
        while (valueEnd < masked.size()) {
            const QChar c = masked.at(valueEnd);
            // Stopping at '!' keeps "!important" out of the last family. Stopping at '{' ends a
            // match that was really a selector, as in "font:hover {".
            if (c == QLatin1Char(';') || c == QLatin1Char('}') || c == QLatin1Char('!') || c == QLatin1Char('{'))
                break;
            ++valueEnd;
        }
        // One item per comma of the family list; quoted commas belong to their family.
        int itemStart = valueStart;
        bool firstItem = true;
        QChar quote;
        for (int i = valueStart; i <= valueEnd; ++i) {
            // A made-up comma at the end of the value closes the last item in the same way as the
            // others.
            const QChar c = i < valueEnd ? masked.at(i) : QChar(QLatin1Char(','));
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                // At the end of the value even an unclosed quote falls through, so that the last
                // item is still compared.
                if (i < valueEnd)
                    continue;
            } else if (isQuote(c)) {
                quote = c;
                continue;
            }
            if (c != QLatin1Char(',') && i < valueEnd)
                continue;
            const QString item = masked.mid(itemStart, i - itemStart);
            int familyStart = 0;
            // Style, weight and size stand only before the first comma of a shorthand; later items
            // are plain families.
            if (shorthand && firstItem)
                familyStart = shorthandFamilyStart(item);
            if (familyStart >= 0) {
                const QString familyItem = item.mid(familyStart);
                const QString core = familyItem.trimmed();
                if (normalizedFamily(core) == target) {
                    // Adds up the item's start, the family's offset in the item and the leading
                    // blanks, so only the name and its quotes are replaced.
                    const int coreStart = itemStart + familyStart + familyItem.indexOf(core);
                    replacements.push_back({coreStart, int(core.size()), quotedLike(core, newFamily)});
                }
            }
            itemStart = i + 1;
            firstItem = false;
        }
    }

    QString text = css;
    // Applied from the back to the front, as a new name of another length would shift the
    // positions of all edits after it.
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.start > b.start; });
    for (const Replacement &r : replacements)
        text.replace(r.start, r.length, r.text);
    return text;
}

bool CSSUtils::replaceFont(const QString &cssFilePath, const QString &oldFamily, const QString &newFamily,
                           const QString &folder)
{
    if (!QFileInfo(cssFilePath).isFile()) {
        logger()->debug(QStringLiteral("CSS file %1 doesnot exist").arg(cssFilePath));
        return true;
    }
    CssText css;
    if (!readCss(cssFilePath, &css))
        return false;
    const QString trimmed = oldFamily.trimmed();
    logger()->info(QStringLiteral("Replacing %1 with %2").arg(trimmed, newFamily));
    // Tested after reading, so an unreadable sheet gives false even for an empty family, whereas
    // removeFontFace tests the name first.
    if (normalizedFamily(trimmed).isEmpty()) {
        logger()->error(QStringLiteral("Refusing to replace an empty family"));
        return true;
    }
    css.text = replaceFontText(css.text, trimmed, newFamily);
    if (!writeCss(cssFilePath, css, folder)) {
        logger()->error(QStringLiteral("Could not write CSS file %1, it keeps its old text").arg(cssFilePath));
        return false;
    }
    return true;
}
