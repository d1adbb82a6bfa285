#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

// Windows in tests exist only on the offscreen platform, whatever the caller's environment.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
