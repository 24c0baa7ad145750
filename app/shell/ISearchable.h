#pragma once
// A text view that the search bar can search. The name and type are labels its owner sets.

#include <QString>

class ISearchable
{
public:
    virtual ~ISearchable() = default;

    virtual bool search(const QString &exp) = 0;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }

private:
    QString m_name = QStringLiteral("undefined");
    int m_type = 0;
};
