#pragma once
// Text operations on style sheet files for the font manager: which families the @font-face
// blocks declare, dropping a family's blocks, and putting another family in its place.
// Plain text searches, no CSS parser. Files are read as UTF-8 (or the encoding their
// byte-order mark names) and written back as UTF-8 beside the old file, then swapped in. A
// sheet past the bound of a style sheet (Vellor::WholeFile) is not read: it lists no family
// and is not rewritten.

#include <QString>
#include <QStringList>

class CSSUtils
{
public:
    // Families of the blocks that contain filter (case-sensitive; empty matches every block),
    // in file order, repeats kept, as declared: quotes '"' and ';' removed, blanks kept.
    static QStringList listFontFaces(const QString &cssFilePath, const QString &filter);

    // Removes every @font-face block whose family is family (quotes and blanks around it
    // do not count). The file is rewritten even when nothing was removed. False (and logged)
    // when the sheet could not be read or rewritten; it then keeps its old text. A sheet whose
    // real location lies outside folder, the book's, is not rewritten (nor any without one).
    static bool removeFontFace(const QString &cssFilePath, const QString &family, const QString &folder);

    // Puts newFamily in place of oldFamily wherever oldFamily is a whole item of a
    // font-family list or the family part of a font shorthand. False as removeFontFace.
    static bool replaceFont(const QString &cssFilePath, const QString &oldFamily, const QString &newFamily,
                            const QString &folder);

    // For the operations above and their tests: the same work on text.
    static QString familyOfBlock(const QString &block);
    static QString removeFontFaceText(const QString &css, const QString &family);
    static QString replaceFontText(const QString &css, const QString &oldFamily, const QString &newFamily);
    // The name a family item stands for: blanks and one pair of enclosing quotes removed.
    static QString normalizedFamily(const QString &family);
    // text as a CSS string: in single quotes, or double ones when it holds an apostrophe and
    // no double quote (so that the text stays findable as it is); the quote used, backslashes
    // and control characters escaped.
    static QString quotedString(const QString &text);

private:
    CSSUtils() = delete;
};
