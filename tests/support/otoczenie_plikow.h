// The data model's program-wide objects (OtoczeniePozycji) plus what file tests need: a
// reporter that records the numbered errors, a fresh temporary folder, and a snapshot of
// everything a read may change, to show that a refused read changed nothing.
#pragma once
#include "otoczenie_pozycji.h"

#include <filesystem>
#include <string>
#include <vector>

#include "folder_testowy.h"
#include "model/plik_danych.h"
#include "platform/rtl/pliki.h"
#include "zapis_bledow.h"

class OtoczeniePlikow : public OtoczeniePozycji {
  protected:
    ZapisBledow bledy;
    TStanyOkien stany;
    std::string folder;

    void SetUp() override {
        OtoczeniePozycji::SetUp();
        aplikacja().raport_bledow = &bledy;
        folder = nowy_folder_testowy("inw_test_");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        OtoczeniePozycji::TearDown();
    }

    std::string plik(const std::string& nazwa) const { return folder + nazwa; }
    static std::string czytaj(const std::string& sciezka) {
        std::string b;
        EXPECT_TRUE(rtl::readFile(sciezka, b)) << sciezka;
        return b;
    }
    static void zapisz(const std::string& sciezka, const std::string& bajty) {
        ASSERT_TRUE(rtl::writeFileAtomic(sciezka, bajty));
    }

    // Everything a read can change: the register as the writer sees it, the version, the
    // modified flag and the raw window blocks.
    struct Migawka {
        std::string bajty;
        int wersja;
        bool zmodyfikowano;
        std::array<std::string, liczba_blokow_okien> bloki;
        bool operator==(const Migawka&) const = default;
        // Short output when a snapshot differs: what differs, not the bytes.
        friend void PrintTo(const Migawka& m, std::ostream* os) {
            *os << "register of " << m.bajty.size() << " bytes, version " << m.wersja << ", modified "
                << m.zmodyfikowano;
        }
    };
    Migawka migawka() const {
        return {zapisz_rejestr(aplikacja(), &stany), ogolne.wersja, ogolne.zmodyfikowano, stany.surowe};
    }
};
