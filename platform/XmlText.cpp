#include "XmlText.h"

#include <QList>
#include <QRegularExpression>
#include <QTextCodec>

namespace Vellor {

namespace {

// XML white space, which must follow the "<?xml" of a declaration.
bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encoding named inside the instruction that text starts with, up to its first '>'.
QString encodingNamedIn(const QString &text)
{
    static const QRegularExpression encoding(
        QStringLiteral("^[^>]*?\\sencoding\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    const QRegularExpressionMatch m = encoding.match(text.left(1024));
    return m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
}

} // namespace

QTextCodec *XmlText::codec(const QByteArray &bytes)
{
    QTextCodec *const utf8 = QTextCodec::codecForMib(106);
    // UTF-16 and UTF-32 say so by a byte order mark or by how their first '<' is spelled.
    const auto starts = [&bytes](const char *prefix, int size) { return bytes.startsWith(QByteArray(prefix, size)); };
    int wide = 0;
    if (starts("\0\0\xFE\xFF", 4) || starts("\xFF\xFE\0\0", 4))
        wide = 1017;
    else if (starts("<\0\0\0", 4))
        wide = 1019;
    else if (starts("\0\0\0<", 4))
        wide = 1018;
    else if (starts("\xFE\xFF", 2) || starts("\xFF\xFE", 2))
        wide = 1015;
    else if (starts("\0<", 2))
        wide = 1013;
    else if (starts("<\0", 2))
        wide = 1014;
    if (wide)
        return QTextCodec::codecForMib(wide);
    if (bytes.startsWith("\xEF\xBB\xBF") || !bytes.startsWith("<?xml"))
        return utf8;
    // Only "<?xml" and white space start a declaration: another instruction whose name starts
    // so ("xml-stylesheet") declares nothing, whatever encoding it names.
    const bool declared = bytes.size() > 5 && isXmlSpace(bytes.at(5));
    if (!declared) {
        QTextCodec::ConverterState state;
        utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars == 0)
            return utf8;
    }
    // A declaration names the encoding. Without one, bytes that are not UTF-8 are read as Qt's
    // own reader reads them, in the encoding the instruction at the start names, so that such
    // a file reads as it did.
    QTextCodec *named = QTextCodec::codecForName(encodingNamedIn(QString::fromLatin1(bytes.left(1024))).toLatin1());
    // Eight-bit text cannot be in a wide encoding, whatever it says; an unknown name reads as UTF-8.
    if (!named || QList<int>{1013, 1014, 1015, 1017, 1018, 1019}.contains(named->mibEnum()))
        return utf8;
    return named;
}

QString XmlText::decode(const QByteArray &bytes)
{
    QString text = codec(bytes)->toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace Vellor
