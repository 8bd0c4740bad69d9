// Test main for window tests that need a real window manager: each run starts its own X
// server and openbox (TSerwerX) and points Qt's xcb platform at it, whatever platform the
// environment names; only listing the tests needs no display. The rest as every window
// test's run (testy_okien.h).
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "serwer_x.h"
#include "testy_okien.h"

// The xcb platform's D-Bus client keeps one buffer to the end of the process on purpose;
// the leak checker of sanitizer builds is told so (a hook it looks up; unused elsewhere).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TSerwerX x;
    if (GTEST_FLAG_GET(list_tests)) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
        if (!x.uruchom()) {
            std::fprintf(stderr, "No X server with a window manager for these tests: %s\n", x.blad().c_str());
            return 1;
        }
        setenv("DISPLAY", x.ekran().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    return uruchom_testy_okien(argc, argv);
}
