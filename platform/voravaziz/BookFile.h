#pragma once
// The one reader of the files a build reads: the package, its pages and images, every file
// packed, and the source package put into the book. What the system opened is what is judged
// (its status comes from the descriptor, never from the name again), so a name swapped
// meanwhile is not read as another file. The open never waits: a pipe or a device put at a
// book file's name is refused, not waited on. A file larger than its bound is refused before
// a byte of it is read, and reading stops with a refusal once it grows past the bound.
// Every refusal names the file as the caller calls it.

#include <cstdint>
#include <string>
#include <sys/stat.h>

class BookFile
{
public:
    enum class Outcome {
        Open,       // ready to read; status() holds what was opened
        Missing,    // nothing at the name
        NotAFile,   // a folder, a pipe, a device; for openInside also a link on the way
        TooLarge,   // more bytes than the bound
        Unreadable, // the system refused to open or read it
    };
    // Parsed, a text costs many times its size; the editor reads no larger page or package.
    static constexpr uint64_t kLargestText = uint64_t(16) << 20;
    // A Zeno book holds at most 650 MiB: no larger file fits into one.
    static constexpr uint64_t kLargestBook = 681574400;

    BookFile() = default;
    ~BookFile();
    BookFile(const BookFile &) = delete;
    BookFile &operator=(const BookFile &) = delete;

    // Opens path, called name in messages, to read at most bound bytes; links are followed.
    // False with outcome() and error() set when it is missing, no regular file, larger than
    // bound or cannot be opened.
    bool open(const std::string &path, const std::string &name, uint64_t bound);
    // As open, for the file relative (so called in messages) beneath folder, reached without
    // any link: a link at its name or on the way to it counts as no regular file. Where the
    // system cannot resolve beneath a folder, only a link at the name is refused.
    bool openInside(const std::string &folder, const std::string &relative, uint64_t bound);
    // Up to count bytes; 0 at the end; -1 with error() set when the read fails or the file
    // passes its bound (outcome() then TooLarge).
    long long read(char *buffer, size_t count);
    // The rest of the file; false with error() set as read.
    bool readAll(std::string &bytes);

    Outcome outcome() const { return m_outcome; }
    // The status of the file opened; zeroed when none was.
    const struct stat &status() const { return m_status; }
    // Why the file was refused, naming it; empty while it is open and read without fault.
    const std::string &error() const { return m_error; }

private:
    void start(const std::string &name, uint64_t bound);
    // Judges the descriptor the system opened (-1 with errno set when it opened none).
    bool judge(int fd);
    bool refuse(Outcome outcome, const std::string &why);
    std::string tooLarge(uint64_t size) const;
    void close();

    int m_fd = -1;
    std::string m_name;
    uint64_t m_bound = 0;
    uint64_t m_read = 0;
    struct stat m_status = {};
    Outcome m_outcome = Outcome::Unreadable;
    std::string m_error;
};
