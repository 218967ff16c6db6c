#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#ifdef _WIN32
#include "platform/wide_text.h"
#endif

#ifdef _WIN32

// Windows hands the arguments over as UTF-16: they become the core's UTF-8 here,
// and the console shows the UTF-8 that the program writes.
int wmain(int argc, wchar_t** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(musictidy::Utf8FromWide(argv[i]));
    }
    SetConsoleOutputCP(CP_UTF8);
    const int status = musictidy::RunCli(args, std::cout, std::cerr, _isatty(_fileno(stderr)) != 0);
    std::cout.flush();
    std::cerr.flush();
    return status;
}

#else

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return musictidy::RunCli(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}

#endif
