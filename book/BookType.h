#pragma once

namespace Vellor {

// Kind of a book, as stored in its metadata and passed around as an int.
enum BookType {
    ComicBookType = 0,
    ChildrensBookType = 1,
    MangaBookType = 2,
    UnknownBookType = 3
};

} // namespace Vellor
