/*
 * Finds the file extension for a media record by searching one of two small tables for its type
 * id.
 */
#include "MediaTypes.h"

#include <cstddef>

namespace {

const MediaType kVideoTypes[] = {
    {"mp4", 41, "video/mp4"},  {"m4v", 42, "video/h264"}, {"mpg", 43, "video/mpeg"},
    {"ps", 45, "video/mp2p"},  {"ts", 46, "video/mp2t"},  {"mpeg", 44, "video/mpeg"},
};

const MediaType kAudioTypes[] = {
    {"mp3", 40, "audio/mpeg"}, {"aac", 101, "audio/aac"}, {"m4a", 102, "audio/m4a"},
    {"m4b", 103, "audio/m4b"}, {"m4p", 104, "audio/m4p"}, {"m4r", 105, "audio/m4r"},
};

// The order of the tables matters: video id 46 gives "ts", but 999 falls back to whichever entry
// stands first, now "mp4" or "mp3".
template <std::size_t N>
const char *lookup(const MediaType (&table)[N], uint32_t id)
{
    for (const MediaType &t : table)
        if (t.id == id)
            return t.extension;
    return table[0].extension;
}

} // namespace

const char *MediaTypes::extensionFor(bool video, uint32_t typeId)
{
    return video ? lookup(kVideoTypes, typeId) : lookup(kAudioTypes, typeId);
}
