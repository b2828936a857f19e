// ini_write_as_nobody <file> <section> <key> <value>
// Drops root to the user "nobody" (65534) first, then writes the value. Prints the
// error message and exits 1 when the write fails; exits 2 when it cannot drop root.
#include "common/errors.h"
#include "schedule/tinifile.h"

#include <cstdio>
#include <grp.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        return 2;
    try {
        TIniFile ini(QString::fromLocal8Bit(argv[1]));
        ini.WriteString(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    } catch (const EDawnlarkError &e) {
        std::fputs(e.what(), stdout);
        return 1;
    }
    return 0;
}
