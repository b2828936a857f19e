#include "tests/support/privatefolders.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs with a QApplication on the offscreen platform and folders of
// its own, so widget tests work without a display and nothing reads or writes the
// user's settings, units or tag cache.
int main(int argc, char **argv)
{
    PrivateFolders folders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
