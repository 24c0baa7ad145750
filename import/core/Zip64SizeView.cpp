/*
 * Wraps minizip's standard file functions so that reads return replacement values at registered
 * offsets, while the file on disk stays unchanged.
 */
#include "Zip64SizeView.h"

Zip64SizeView::Zip64SizeView()
{
    fill_fopen64_filefunc(&m_plain);
    m_functions = m_plain;
    // Only reading is replaced; opaque leads the static callback back to this object.
    m_functions.zread_file = &Zip64SizeView::read;
    m_functions.opaque = this;
}

uLong ZCALLBACK Zip64SizeView::read(voidpf opaque, voidpf stream, void *buffer, uLong size)
{
    auto *self = static_cast<Zip64SizeView *>(opaque);
    // Taken before the read, which moves the position.
    const ZPOS64_T start = self->m_plain.ztell64_file(self->m_plain.opaque, stream);
    const uLong got = self->m_plain.zread_file(self->m_plain.opaque, stream, buffer, size);
    if (start == ZPOS64_T(-1) || self->m_shown.isEmpty())
        return got;
    auto *bytes = static_cast<unsigned char *>(buffer);
    // Every field that overlaps the bytes read, also one that starts before them.
    for (auto it = self->m_shown.lowerBound(start >= 3 ? start - 3 : 0);
         it != self->m_shown.cend() && it.key() < start + got; ++it) {
        // With start 100, a field at 98 changes only bytes 100 and 101, using its two high bytes.
        // Bounding by got keeps a short read from being patched past its end.
        for (int i = 0; i < 4; ++i) {
            const quint64 at = it.key() + quint64(i);
            if (at >= start && at < start + got)
                bytes[at - start] = static_cast<unsigned char>(it.value() >> (8 * i));
        }
    }
    return got;
}
