// Test main for window tests: Qt's offscreen platform, so no display is needed, and a test
// provider that answers every dialog, so that no test waits for a person. Tests that want
// answers of their own install a TTestProviderScope. With INW_SCREENSHOTS naming a folder,
// every form a test shows is saved there as a PNG.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/ui/forms.h"
#include "testprovider.h"
#include "zrzuty.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    SetProvider(std::make_unique<TTestProvider>());
    Screen()->OnFormShow = zapisz_zrzut;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
