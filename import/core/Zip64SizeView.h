#pragma once

#include <QMap>
#include <QtGlobal>

#include <minizip/ioapi.h>

// The file functions minizip reads an archive through, showing in the 32-bit size fields of
// central directory entries the sizes their zip64 extra fields hold, where those fit in 32
// bits. Debian's minizip 1.1 never takes those fields on a 64-bit system (it compares with
// (unsigned long)-1): it reads the sizes as 0xFFFFFFFF, and then finds an entry whose local
// header gives the real ones inconsistent, and does not check what it unpacks against its
// checksum. zip writes such entries when asked to (-fz), also in EPUBs the validator passes.
class Zip64SizeView
{
public:
    Zip64SizeView();
    Zip64SizeView(const Zip64SizeView &) = delete;
    Zip64SizeView &operator=(const Zip64SizeView &) = delete;

    // The 4 bytes at offset of the file read as value (little-endian).
    void show(quint64 offset, quint32 value) { m_shown.insert(offset, value); }
    bool isEmpty() const { return m_shown.isEmpty(); }
    // For unzOpen2_64; valid while this object lives.
    zlib_filefunc64_def *fileFunctions() { return &m_functions; }

private:
    static uLong ZCALLBACK read(voidpf opaque, voidpf stream, void *buffer, uLong size);

    zlib_filefunc64_def m_plain;
    zlib_filefunc64_def m_functions;
    QMap<quint64, quint32> m_shown;
};
