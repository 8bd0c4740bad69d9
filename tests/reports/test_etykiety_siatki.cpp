// The item grid's label button in the whole program: the labels of the shown items go to
// the label sheets, which print them to PDF, and every code reads back as "$" and the
// item's inventory number.
#include "otoczenie_raportow.h"

#include "narzedzia.h"
#include "platform/ui/printers.h"
#include "reports/Fskandruk.h"

#include <QTemporaryDir>

namespace {

class EtykietySiatki : public OtoczenieRaportow {};

TEST_F(EtykietySiatki, TheShownItemsPrintAsCodesThatReadBack) {
    uruchom_z_raportami();
    rejestr();
    const char* numery[] = {"101", "102", "", "AB-7", "0"};
    for (int i = 0; i < 5; ++i)
        pozycje()[i].numer_inwentarzowy = numery[i];
    aplikacja().opcje->skaner = 1;
    ffinwentmain->Bazadanych->Click();
    Tffinwentpozycja* s = ffinwentpozycja;
    ASSERT_TRUE(s->SpeedButton8->Visible());
    ASSERT_TRUE(s->SpeedButton8->Enabled());

    QTemporaryDir katalog;
    const QString pdf = katalog.filePath("etykiety.pdf");
    TPrinter* drukarka = Printer();
    drukarka->SetPrinterIndex(int(drukarka->Printers().size()) - 1); // the PDF printer
    drukarka->SetPdfFile(pdf);
    int etykiet = -1;
    d->w_oknie = [&](TForm* f) {
        if (f != ffskandruk) return;
        etykiet = ffskandruk->ile_etykiet;
        ffskandruk->Button1->Click();
    };
    s->SpeedButton8->Click();
    d->w_oknie = nullptr;
    EXPECT_EQ(etykiet, 4);

    wyjscie_programu("pdftoppm", {"-r", "300", "-png", pdf, katalog.filePath("s")});
    std::string kody = wyjscie_programu("zbarimg", {"--raw", "-q", katalog.filePath("s-1.png")});
    std::vector<std::string> odczytane;
    for (std::size_t p = 0; p < kody.size();) {
        std::size_t k = kody.find('\n', p);
        if (k == std::string::npos) k = kody.size();
        if (k > p) odczytane.push_back(kody.substr(p, k - p));
        p = k + 1;
    }
    std::sort(odczytane.begin(), odczytane.end());
    EXPECT_EQ(odczytane, (std::vector<std::string>{"$0", "$101", "$102", "$AB-7"}));
}

} // namespace
