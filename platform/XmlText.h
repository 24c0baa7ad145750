#pragma once

#include <QByteArray>
#include <QString>

namespace Vellor {

// The text an XML file's bytes are read as before Qt's XML readers parse it: one decoding, so
// that what judges the file and what parses it read the same text.
class XmlText
{
public:
    // The text of an XML file's bytes, in the encoding its byte order mark or declaration
    // gives, else UTF-8. Qt's reader takes the encoding from any instruction the bytes start
    // with ("<?xml-stylesheet ... encoding=...?>"): parsed from this text it is not misled.
    // utf8, when given, says whether the bytes were read as UTF-8.
    static QString decode(const QByteArray &bytes, bool *utf8 = nullptr);
};

} // namespace Vellor
