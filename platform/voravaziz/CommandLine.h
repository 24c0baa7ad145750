#pragma once
// The converter's command line: [-verbose] -locale <code> [-c0|-c1|-c2] [-o <name>] <opf>

#include <string>
#include <vector>

struct CommandLine
{
    bool verbose = false;
    std::string locale;
    int compression = 1; // 0 stored, 1 default, 2 best
    std::string outputName; // empty: the package's base name with ".zeno"
    std::string opfPath;

    // False with error set when the arguments do not form that command line.
    bool parse(const std::vector<std::string> &arguments);
    std::string error;

    // A plain file name: not empty, no separator, not "." or "..".
    static bool isPlainFileName(const std::string &name);
};
