// The run shared by the mains of window tests, once the platform is chosen and the test
// flags are read: Qt's application, the test provider that answers every dialog (so that
// no test waits for a person; tests that want answers of their own install a
// TTestProviderScope) and, with INW_SCREENSHOTS naming a folder, a PNG of every form shown.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/forms.h"
#include "testprovider.h"
#include "zrzuty.h"

inline int uruchom_testy_okien(int& argc, char** argv) {
    QApplication app(argc, argv);
    SetProvider(std::make_unique<TTestProvider>());
    Screen()->OnFormShow = zapisz_zrzut;
    return RUN_ALL_TESTS();
}
