// Windows that keep their bounds, under a real window manager that frames them: moved once,
// then closed and reopened (the program started anew each time) five times, each stands
// exactly where it was, frame included. Wirlon's catalogue window keeps its bounds in the
// layout file; Dumvel's main window, item grid, register window and choice dialog in the
// data file.
#include "otoczenie_dumvel.h"
#include "otoczenie_wirlona.h"

#include <QElapsedTimer>
#include <QThread>

#include "model/slowniki.h"
#include "register/finwentlosa.h"
#include "register/finwentmultilist.h"
#include "reports/finwentewidlikwid.h"
#include "reports/okna_raportow.h"

namespace {

// Waits, at most five seconds, until the window manager has framed the form and the frame
// has stood still for a while.
bool oprawione(TForm* f) {
    QElapsedTimer t;
    t.start();
    QRect ostatnia;
    int bez_zmian = 0;
    while (t.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        const QRect r = f->frameGeometry();
        if (r != f->geometry() && r == ostatnia) {
            if (++bez_zmian >= 10) return true;
        } else {
            bez_zmian = 0;
        }
        ostatnia = r;
        QThread::msleep(10);
    }
    return false;
}

// Where a shown form's frame and client area stand.
struct Miejsce {
    QPoint rama;
    QSize rozmiar;
    bool operator==(const Miejsce&) const = default;
};
Miejsce miejsce(TForm* f) {
    return {f->frameGeometry().topLeft(), f->size()};
}
std::ostream& operator<<(std::ostream& os, const Miejsce& m) {
    return os << m.rama.x() << "," << m.rama.y() << " " << m.rozmiar.width() << "x" << m.rozmiar.height();
}

constexpr int otwarcia = 6; // placed at the first, then reopened five times

class PolozenieWirlona : public OtoczenieWirlona {};

TEST_F(PolozenieWirlona, CatalogueWindowReopensWhereItWasClosed) {
    zapisz_katalog();
    const Miejsce cel{{180, 140}, {620, 410}};
    for (int i = 0; i < otwarcia; ++i) {
        uruchom();
        ASSERT_TRUE(oprawione(ffquilomain)) << i;
        if (i == 0) {
            ffquilomain->SetBounds(cel.rama.x(), cel.rama.y(), cel.rozmiar.width(), cel.rozmiar.height());
            ASSERT_TRUE(oprawione(ffquilomain));
        }
        EXPECT_EQ(miejsce(ffquilomain), cel) << "opening " << i;
        zamknij();
    }
}

class PolozenieDumvela : public OtoczenieDumvela {};

TEST_F(PolozenieDumvela, MainWindowItemGridRegisterAndChoiceDialogReopenWhereTheyWereClosed) {
    const std::string plik = dok + "rejestr.inw";
    const Miejsce glowne{{160, 90}, {640, 330}}, siatka{{330, 260}, {700, 420}},
        rejestr{{90, 300}, {660, 380}}, wybor{{420, 120}, {480, 370}};
    int otwarte_modalne = 0;
    for (int i = 0; i < otwarcia; ++i) {
        utworz();
        utworz_okna_raportow();
        pokaz();
        // The register window and the choice dialog are modal: each is placed and looked at
        // while it is open.
        const auto modalne = [&](TForm* okno, const Miejsce& m) {
            d->w_oknie = [&, okno, m](TForm* f) {
                if (f != okno) return;
                ASSERT_TRUE(oprawione(f)) << i;
                if (i == 0) {
                    f->SetBounds(m.rama.x(), m.rama.y(), m.rozmiar.width(), m.rozmiar.height());
                    ASSERT_TRUE(oprawione(f));
                }
                EXPECT_EQ(miejsce(f), m) << "opening " << i;
                ++otwarte_modalne;
            };
        };
        modalne(ffinwentewidlikwid, rejestr);
        ffinwentewidlikwid->pokaz(1, TTrybEwidencji::teraz);
        modalne(ffinwentmultilist, wybor);
        unsigned short jednostka = 0;
        int klawisz = 0;
        ffinwentmultilist->wybierz_jeden(*aplikacja().slowniki[slo_jedn_miary], jednostka, klawisz, "x");
        d->w_oknie = nullptr;
        ffinwentmain->Bazadanych->Click();
        ASSERT_TRUE(oprawione(ffinwentmain)) << i;
        ASSERT_TRUE(oprawione(ffinwentpozycja)) << i;
        if (i == 0) {
            for (const auto& [okno, m] :
                 {std::pair<TForm*, Miejsce>{ffinwentmain, glowne}, {ffinwentpozycja, siatka}}) {
                okno->SetBounds(m.rama.x(), m.rama.y(), m.rozmiar.width(), m.rozmiar.height());
                ASSERT_TRUE(oprawione(okno));
            }
        }
        EXPECT_EQ(miejsce(ffinwentmain), glowne) << "opening " << i;
        EXPECT_EQ(miejsce(ffinwentpozycja), siatka) << "opening " << i;
        // "Zapisz wszystko" as the user leaves: the bounds go into the data file, whose name
        // the configuration file keeps for the next start.
        ffinwentlosa->SaveDialog1->FileName = QString::fromStdString(plik);
        ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false)) << i;
        ogolne().zmodyfikowano = false;
        ASSERT_TRUE(zamknij()) << i;
        zakoncz();
    }
    EXPECT_EQ(otwarte_modalne, 2 * otwarcia);
}

// The main window alone, moved to the screen's top-left corner, next to it and to each edge:
// every place, the corner too, is its own and the window reopens there, not centred.
TEST_F(PolozenieDumvela, MainWindowReopensAtTheScreensCornerAndNearItsEdges) {
    const std::string plik = dok + "rejestr.inw";
    const QSize rozmiar{600, 320};
    for (const QPoint rama : {QPoint(0, 0), QPoint(1, 1), QPoint(300, 0), QPoint(0, 280)}) {
        const Miejsce cel{rama, rozmiar};
        for (int i = 0; i < 3; ++i) {
            uruchom();
            ASSERT_TRUE(oprawione(ffinwentmain)) << cel << " opening " << i;
            if (i == 0) {
                ffinwentmain->SetBounds(rama.x(), rama.y(), rozmiar.width(), rozmiar.height());
                ASSERT_TRUE(oprawione(ffinwentmain));
            }
            EXPECT_EQ(miejsce(ffinwentmain), cel) << "opening " << i;
            ffinwentlosa->SaveDialog1->FileName = QString::fromStdString(plik);
            ASSERT_TRUE(ffinwentlosa->zapisz_dane(plik, false)) << cel << " opening " << i;
            ogolne().zmodyfikowano = false;
            ASSERT_TRUE(zamknij()) << cel << " opening " << i;
            zakoncz();
        }
    }
}

} // namespace
