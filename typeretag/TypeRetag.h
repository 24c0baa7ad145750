#pragma once
// Gives an sfnt font (TrueType or OpenType) a new naming table that carries one name for
// family, subfamily, unique id, full name and PostScript name.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#if defined(TYPERETAG_BUILD)
#define TYPERETAG_EXPORT Q_DECL_EXPORT
#else
#define TYPERETAG_EXPORT Q_DECL_IMPORT
#endif

// Writes the renamed font to *out and returns the size of the new naming table in bytes,
// or returns 0 and leaves *out alone when the data is no font with a "name" table.
// The name is ASCII, at most 32767 characters.
extern "C" TYPERETAG_EXPORT unsigned int renameFontData(QByteArray fontData, QString newName,
                                                        QByteArray *out);
