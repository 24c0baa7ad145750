#pragma once
// A scratch file the converter writes beside its output, made empty and held under an exclusive
// flock for as long as this object lives: a program that cleans up after builds takes the lock
// first, so it never removes a file that a running converter still writes.

#include <filesystem>
#include <string>

class ScratchFile
{
public:
    ScratchFile() = default;
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    // False, with the reason in error, when path is held by another process, is no regular file
    // or could not be made.
    bool create(const std::filesystem::path &path, std::string &error);

private:
    int m_fd = -1;
};
