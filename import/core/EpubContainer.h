#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The container document of an unpacked EPUB (META-INF/container.xml): the package documents
// its rootfile elements name. A reader holds each attribute whole, so a container is read only
// up to a bound, as large as a package document may be; no book's container comes near it.
class EpubContainer
{
public:
    static constexpr qint64 kLargest = 16 << 20;

    // Reads the file at path; nothing is read from a file larger than kLargest.
    explicit EpubContainer(const QString &path);

    // The full-path of each rootfile, in document order; empty for one without.
    QStringList rootFiles() const { return m_rootFiles; }
    // Whether the file is larger than kLargest, and so was not read.
    bool isTooLarge() const { return m_tooLarge; }

private:
    QStringList m_rootFiles;
    bool m_tooLarge = false;
};
