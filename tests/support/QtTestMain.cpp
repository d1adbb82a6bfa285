#include "runtime/ProcessHardening.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// Tests run in a process set up as the programs set up theirs; windows exist only on the
// offscreen platform, whatever the caller's environment.
int main(int argc, char** argv) {
    HardenProcess();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
