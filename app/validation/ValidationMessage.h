#pragma once
// One finding of the book and page validators.

#include <QList>
#include <QMetaType>
#include <QString>

struct ValidationMessage
{
    QString file;    // the page, as it names itself
    QString message; // the finding in words

    bool operator==(const ValidationMessage &other) const
    {
        return file == other.file && message == other.message;
    }
};

Q_DECLARE_METATYPE(ValidationMessage)
