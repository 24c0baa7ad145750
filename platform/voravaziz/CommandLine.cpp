/*
 * Turns the argument list into the fields of CommandLine in one pass from left to right, then
 * checks that the required ones were given. A fault met on the way sets error and returns false at
 * once, leaving the fields as filled so far. Options may stand before or after the package file,
 * and a repeated one overrides its earlier value.
 */
#include "CommandLine.h"

bool CommandLine::isPlainFileName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool CommandLine::parse(const std::vector<std::string> &arguments)
{
    bool haveLocale = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &a = arguments[i];
        if (a == "-verbose") {
            verbose = true;
        } else if (a == "-locale") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = "-locale needs a language code";
                return false;
            }
            locale = arguments[++i];
            haveLocale = true;
        } else if (a == "-c0" || a == "-c1" || a == "-c2") {
            // The third character is the digit: "-c2" gives '2' - '0' = 2.
            compression = a[2] - '0';
        } else if (a == "-o") {
            if (i + 1 >= arguments.size()) {
                error = "-o needs an output file name";
                return false;
            }
            outputName = arguments[++i];
            // An empty name fails here too, so an empty outputName after a successful parse means
            // that -o was not given.
            if (!isPlainFileName(outputName)) {
                error = "the output name must be a plain file name without a folder: " + outputName;
                return false;
            }
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (!opfPath.empty()) {
            error = "more than one package file given: " + opfPath + ", " + a;
            return false;
        } else {
            opfPath = a;
        }
    }
    if (!haveLocale) {
        error = "-locale <code> is required";
        return false;
    }
    if (opfPath.empty()) {
        error = "no package file (.opf) given";
        return false;
    }
    return true;
}
