#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "messages/locale_language.h"
#include "model/places.h"
#include "text/name_bytes.h"
#ifdef _WIN32
#include "text/wtf8.h"
#endif

#ifdef _WIN32

// Windows hands the arguments over as UTF-16: they become the core's UTF-8 here
// (a path's unpaired surrogate as escaped bytes, see name_bytes.h), and the console
// shows the UTF-8 that the program writes.
int wmain(int argc, wchar_t** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(musictidy::TextFromNameBytes(musictidy::Wtf8FromWide(argv[i])));
    }
    SetConsoleOutputCP(CP_UTF8);
    // The locale's variables where a POSIX shell set them (MSYS, Cygwin), else the
    // user interface's language, as the window's own dialogs follow it.
    const auto variable = [](const wchar_t* name) {
        const wchar_t* value = _wgetenv(name);
        return value != nullptr ? musictidy::Wtf8FromWide(value) : std::string();
    };
    const std::string lc_all = variable(L"LC_ALL");
    const std::string lc_messages = variable(L"LC_MESSAGES");
    const std::string lang = variable(L"LANG");
    const musictidy::Language language =
        !lc_all.empty() || !lc_messages.empty() || !lang.empty()
            ? musictidy::LanguageOfLocale(lc_all, lc_messages, lang)
        : PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE
            ? musictidy::Language::kJapanese
            : musictidy::Language::kEnglish;
    const int status = musictidy::RunCli(args, std::cout, std::cerr, _isatty(_fileno(stderr)) != 0,
                                         musictidy::FindPlaces(), language);
    std::cout.flush();
    std::cerr.flush();
    return status;
}

#else

// The arguments are bytes, a path's perhaps not UTF-8: they become the core's text.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(musictidy::TextFromNameBytes(argv[i]));
    }
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    return musictidy::RunCli(
        args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1, musictidy::FindPlaces(),
        musictidy::LanguageOfLocale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")));
}

#endif
