#include "runtime/ProcessHardening.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// For the suites of what keeps no window: a process set up as the programs set up theirs,
// with the application object Qt SQL needs and no window system at all.
int main(int argc, char** argv) {
    HardenProcess();
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
