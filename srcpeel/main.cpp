#include "Driver.h"
#include "String.h"

#include <vector>

int main(int argc, char **argv)
{
    std::vector<String> args;
    args.reserve(size_t(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(String::fromSystem(argv[i]));
    return wmain(argc, args.data());
}
