#pragma once

#include <QMap>
#include <QtGlobal>

#include <minizip/ioapi.h>

// The file functions minizip reads an archive through, showing in the 32-bit fields of central
// directory entries (sizes, local header offset) the values their zip64 extra fields hold,
// where those fit in 32 bits. Debian's minizip 1.1 never takes those fields on a 64-bit system
// (it compares with (unsigned long)-1): it reads the values as 0xFFFFFFFF, and then finds an
// entry whose local header gives the real sizes inconsistent, or no local header at all, and
// does not check what it unpacks against its checksum. zip writes such entries when asked to
// (-fz), also in EPUBs the validator passes.
class Zip64SizeView
{
public:
    Zip64SizeView();
    Zip64SizeView(const Zip64SizeView &) = delete;
    Zip64SizeView &operator=(const Zip64SizeView &) = delete;

    // Every read of the file returns value (little-endian) in place of the 4 bytes at offset.
    void overlayField(quint64 offset, quint32 value) { m_shown.insert(offset, value); }
    bool isEmpty() const { return m_shown.isEmpty(); }
    // For unzOpen2_64; valid while this object lives.
    zlib_filefunc64_def *fileFunctions() { return &m_functions; }

private:
    static uLong ZCALLBACK read(voidpf opaque, voidpf stream, void *buffer, uLong size);

    zlib_filefunc64_def m_plain;
    zlib_filefunc64_def m_functions;
    QMap<quint64, quint32> m_shown;
};
