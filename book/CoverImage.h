#pragma once

#include <QString>

// Names the cover image of a book: its manifest id and the image file's path.
class CoverImage
{
public:
    CoverImage() = default;
    CoverImage(const QString &id, const QString &path) : m_id(id), m_path(path) {}

    QString id() const { return m_id; }
    QString path() const { return m_path; }
    void setId(QString id) { m_id = std::move(id); }
    void setPath(QString path) { m_path = std::move(path); }

    bool operator==(const CoverImage &other) const { return m_id == other.m_id && m_path == other.m_path; }
    bool operator!=(const CoverImage &other) const { return !(*this == other); }

private:
    QString m_id;
    QString m_path;
};
