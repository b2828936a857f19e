#pragma once

// The options that both programs answer before they open a display, read a setting
// or touch a file: "--help" or "-h" prints the program's usage and "--version" or
// "-v" its version on standard output; any other "--" option is an error on
// standard error. Qt's own options (-platform, --style, ...) pass, with their
// values, for QApplication to take, and "--" ends the options, so that a file named
// like one can still be given after it (or as "./-h").
struct TProgramInfo
{
    const char *name;  // the program's file name, "Pebbleplay"
    const char *usage; // what --help prints after the "Usage:" line's program name
};

// The exit status to end with at once (0 after --help or --version, 2 for an
// unknown option), or -1 when the program goes on. Looks at argv[first] onwards.
int answerProgramOptions(int argc, char **argv, int first, const TProgramInfo &program);
