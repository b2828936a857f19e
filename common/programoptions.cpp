#include "common/programoptions.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// QGuiApplication and QApplication take these with one dash or two; those in the
// first list take a value, as the next argument or after "=".
constexpr const char *kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "display",
                                               "name",
                                               "title",
                                               "geometry",
                                               "style",
                                               "stylesheet",
                                               "session",
                                               "qmljsdebugger"};
constexpr const char *kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

bool inList(const std::string &name, const auto &list)
{
    for (const char *entry : list) {
        if (name == entry)
            return true;
    }
    return false;
}
} // namespace

int answerProgramOptions(int argc, char **argv, int first, const TProgramInfo &program)
{
    for (int i = first; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            return -1;
        if (arg[0] != '-' || arg[1] == '\0')
            continue;
        const bool longForm = arg[1] == '-';
        std::string name(arg + (longForm ? 2 : 1));
        const bool inlineValue = name.find('=') != std::string::npos;
        name = name.substr(0, name.find('='));
        // One dash: the short forms, and Qt's options, whose value is no option of
        // ours; any other word ("-auto", "-install") is the program's own to read.
        if (!longForm) {
            if (name == "h" || name == "v") {
                name = name == "h" ? "help" : "version";
            } else {
                if (!inlineValue && inList(name, kQtOptionsWithValue))
                    ++i;
                continue;
            }
        }
        if (name == "help") {
            std::printf("Usage: %s %s", program.name, program.usage);
            std::fflush(stdout);
            return 0;
        }
        if (name == "version") {
            std::printf("%s (Dawnlark Player) %s\n", program.name, DAWNLARK_VERSION);
            std::fflush(stdout);
            return 0;
        }
        if (inList(name, kQtOptionsWithValue)) {
            if (!inlineValue)
                ++i;
            continue;
        }
        if (inList(name, kQtFlags))
            continue;
        std::fprintf(stderr, "%s: unknown option %s\nTry \"%s --help\".\n", program.name, arg,
                     program.name);
        return 2;
    }
    return -1;
}
