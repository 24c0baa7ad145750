#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

namespace Vellor {

// The text an XML file's bytes are read as before Qt's XML readers parse it: one decoding, so
// that what judges the file and what parses it read the same text.
class XmlText
{
public:
    // The text of an XML file's bytes, in the encoding its byte order mark or declaration
    // gives, else UTF-8. Qt's reader takes the encoding from any instruction the bytes start
    // with ("<?xml-stylesheet ... encoding=...?>"): parsed from this text it is not misled.
    static QString decode(const QByteArray &bytes);
    // The encoding decode reads the bytes in.
    static QTextCodec *codec(const QByteArray &bytes);
};

} // namespace Vellor
