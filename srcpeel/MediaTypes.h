#pragma once

#include <cstdint>

// Media file types of the book's video ("VIDE") and audio ("AUDI") records.
struct MediaType {
    const char *extension;
    uint32_t id;
    const char *mime;
};

class MediaTypes
{
public:
    // The extension for a type id in the video or audio table; an unknown id gets the
    // table's first extension, so every media record gets a file name.
    static const char *extensionFor(bool video, uint32_t typeId);
};
