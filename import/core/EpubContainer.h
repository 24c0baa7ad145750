#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The container document of an unpacked EPUB (META-INF/container.xml): the package documents
// its rootfile elements name. It is read as any document of a book (Vellor::WholeFile): a reader
// holds each attribute whole, and compares each with every earlier one of its element, so a
// container is read only up to a bound of bytes and of attributes of one element, as a package
// document is; no book's container comes near either.
class EpubContainer
{
public:
    static constexpr qint64 kLargest = 16 << 20;

    // Reads the file at path; nothing is read from a file larger than kLargest, and nothing
    // parsed from one with an element past the attribute bound.
    explicit EpubContainer(const QString &path);

    // The full-path of each rootfile, in document order; empty for one without.
    QStringList rootFiles() const { return m_rootFiles; }
    // Whether the file passed a bound (its bytes or the attributes of one element), and so was
    // not read; refusal() names it and the bound.
    bool isTooLarge() const { return m_tooLarge; }
    QString refusal() const { return m_refusal; }

private:
    QStringList m_rootFiles;
    bool m_tooLarge = false;
    QString m_refusal;
};
