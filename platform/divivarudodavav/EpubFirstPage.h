#pragma once
// The first page of an EPUB: the package document named by its container, the first spine
// item, and the first image that page shows.

#include <QByteArray>
#include <QImage>
#include <QString>

class EpubFirstPage
{
public:
    // False with error() set; the EPUB's bytes are unpacked through a private scratch file.
    bool read(const QByteArray &epub);

    QString pageEntry() const { return m_pageEntry; }
    QImage image() const { return m_image; }
    QString error() const { return m_error; }

private:
    QString m_pageEntry;
    QImage m_image;
    QString m_error;
};
