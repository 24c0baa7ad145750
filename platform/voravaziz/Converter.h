#pragma once
// One run of the converter: check the package, pack the book folder as an EPUB and write it
// as a Zeno book under the output name in the package's folder. The output appears only
// when the whole book was written (written beside, then renamed).

#include "CommandLine.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class Console;

class Converter
{
public:
    enum ExitCode { Built = 0, BuiltWithWarnings = 1, Failed = 2 };

    Converter(const CommandLine &options, Console &console);
    int run();

    // The files of the book folder that go into the package, relative and sorted: all but
    // built books, the converter's own scratch files, the book's logs, and the container
    // files the package gets anew.
    static std::vector<std::string> bookFiles(const std::filesystem::path &folder,
                                              const std::set<std::string> &bookLogs,
                                              std::vector<std::string> *leftOut = nullptr);

    static const char *scratchSuffix() { return ".voravaziz-tmp"; }

private:
    int finish(int code);
    static std::string bookText(const std::string &title, const std::vector<std::string> &pages);

    const CommandLine &m_options;
    Console &m_console;
};
