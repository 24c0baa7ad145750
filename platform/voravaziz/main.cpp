// The converter stand-in: checks a book package and builds it into a Zeno book.
// Exit 0 built, 1 built with warnings, 2 failed (no output: an earlier book there is removed).

#include "CommandLine.h"
#include "Console.h"
#include "Converter.h"

#include <iostream>

int main(int argc, char **argv)
{
    Console console(std::cout);
    CommandLine options;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc))) {
        console.error(options.error);
        console.line("Usage: voravaziz [-verbose] -locale <code> [-c0|-c1|-c2] [-o <name>] <opf>");
        return Converter::Failed;
    }
    Converter converter(options, console);
    return converter.run();
}
