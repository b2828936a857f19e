#include "tests/support/privatefolders.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The model's tests run without a display and without Qt Gui: a QCoreApplication,
// with folders of their own.
int main(int argc, char **argv)
{
    PrivateFolders folders;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
