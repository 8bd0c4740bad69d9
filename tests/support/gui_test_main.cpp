// Test main for window tests: Qt's offscreen platform, so no display is needed; the rest as
// every window test's run (testy_okien.h).
#include <cstdlib>
#include <gtest/gtest.h>

#include "testy_okien.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return uruchom_testy_okien(argc, argv);
}
