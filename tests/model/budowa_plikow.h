// Builds data files byte by byte for any version, independently of the writer, so that
// tests can compare what the reader and the writer do against the file layout itself.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/opcje.h"
#include "model/plik_danych.h"
#include "model/poz.h"
#include "model/slowniki.h"
#include "platform/rtl/strumien.h"

namespace budowa {

// Writes a text as a one-byte length followed by its bytes, so the length describes the text only
// when it is at most 255 bytes long.
inline void s1(rtl::MemoryStream& m, const std::string& t) {
    m.writeU8(static_cast<std::uint8_t>(t.size()));
    m.writeBytes(t);
}
// Writes a text as an int32 length followed by its bytes.
inline void s4(rtl::MemoryStream& m, const std::string& t) {
    m.writeI32(static_cast<std::int32_t>(t.size()));
    m.writeBytes(t);
}

// A grid layout block with c columns and r rows.
inline std::string uklad(std::uint8_t znacznik, int c, int r) {
    // The block is a tag byte, three font records, fixed fields, then the column count with c
    // values counting up from 60 and the row count with r values counting up from 18; for example,
    // c=2 and r=1 give 2, 60, 61, 1, 18.
    rtl::MemoryStream m;
    m.writeU8(znacznik);
    for (const char* font : {"Arial", "MS Sans Serif", "Verdana"}) {
        s4(m, font); // a font name is a uint32 length and the bytes, like an S4 text
        m.writeI32(8);
        for (int i = 0; i < 4; ++i)
            m.writeU8(i == 0);
        m.writeU32(0xFF000008);
        m.writeU8(238);
    }
    for (int i = 0; i < 4; ++i)
        m.writeI32(i);
    m.writeU8(1);
    for (int i = 0; i < 6; ++i)
        m.writeI32(0x100 + i);
    m.writeU8(0);
    m.writeI32(1);
    m.writeI32(1);
    m.writeI32(c);
    for (int i = 0; i < c; ++i)
        m.writeI32(60 + i);
    m.writeI32(r);
    for (int i = 0; i < r; ++i)
        m.writeI32(18 + i);
    return m.take();
}

// The state block of window b: a bounds rectangle and its layout blocks.
inline std::string blok_okna(int b, int ziarno) {
    rtl::MemoryStream m;
    // The rectangle depends on both the seed and b, so blocks differ between windows and seeds;
    // for example, b=1 and ziarno=5 give 15, 21, 305, 401.
    for (int v : {10 + ziarno, 20 + b, 300 + ziarno, 400 + b})
        m.writeI32(v);
    for (int u = 0; u < liczba_ukladow_bloku(b); ++u)
        m.writeBytes(uklad(103, 2 + b, 3 + ziarno % 4));
    return m.take();
}

// Returns one state block per window, for windows 0 to ile-1 in that order.
inline std::vector<std::string> bloki_okien(int ziarno, int ile = liczba_blokow_okien) {
    std::vector<std::string> w;
    for (int b = 0; b < ile; ++b)
        w.push_back(blok_okna(b, ziarno));
    return w;
}

// Writes one item field by field in the order of version v, which a reader of that version must
// follow exactly; versions 86 and later widen two texts to int32 lengths, and versions 88 and
// later add a department field and four free fields.
inline void poz(rtl::MemoryStream& m, const TPoz& p, int v) {
    // An index list is a uint32 count followed by each index as a uint16.
    auto lista = [&](const TIndeksy& l) {
        m.writeU32(static_cast<std::uint32_t>(l.rozmiar()));
        for (auto i : l)
            m.writeU16(i);
    };
    auto t14 = [&](const std::string& t) { v >= 86 ? s4(m, t) : s1(m, t); };
    s1(m, p.nazwa);
    lista(p.rodzaje);
    lista(p.klucze);
    m.writeDouble(p.ilosc);
    m.writeU16(p.jednostka_miary);
    s1(m, p.fotografia);
    m.writeU16(p.placowka);
    m.writeU16(p.lokalizacja);
    m.writeU16(p.odpowiada);
    s1(m, p.numer_inwentarzowy);
    if (v >= 88) m.writeU16(p.dzial);
    s1(m, p.numer_fabryczny);
    s1(m, p.numer_kpir);
    m.writeDouble(p.data_nabycia);
    t14(p.dowod_nabycia);
    m.writeU16(p.forma_nabycia);
    m.writeDouble(p.data_likwidacji);
    s1(m, p.numer_likwidacji);
    s1(m, p.dowod_likwidacji);
    m.writeU16(p.powod_likwidacji);
    t14(p.opis);
    m.writeDouble(p.cena);
    m.writeBool(p.przed_denominacja);
    m.writeDouble(p.wartosc);
    if (v >= 88) {
        m.writeI32(p.znacznik_inwentaryzacyjny);
        m.writeDouble(p.dowolna_liczba);
        s4(m, p.dowolny_tekst);
        m.writeDouble(p.dowolna_data);
    }
    m.writeBool(p.srodek_trwaly);
    s1(m, p.klasyfikacja);
    for (double x : {p.poczatek_amortyzacji, p.koniec_amortyzacji, p.wartosc_koncowa, p.stawka_roczna,
                     p.podwyzszenie_stawki})
        m.writeDouble(x);
    m.writeU16(p.rodzaj_amortyzacji);
    m.writeU16(p.okres_amortyzacji);
    s1(m, p.komentarz_amortyzacji);
    // Each instalment is five doubles, its comment as a one-byte-length text and its colour as a
    // uint32, after a uint32 count of instalments.
    m.writeU32(static_cast<std::uint32_t>(p.raty.rozmiar()));
    for (std::size_t i = 0; i < p.raty.rozmiar(); ++i) {
        const TAmort& r = p.raty[i];
        for (double x : {r.data, r.odpis_roczny, r.rata, r.pozostalosc, r.umorzenie})
            m.writeDouble(x);
        s1(m, p.raty.komentarz(i));
        m.writeU32(p.raty.kolor(i));
    }
    m.writeU32(p.kolor);
    for (double x : {p.data_stanu, p.wartosc_pozostala, p.wartosc_zamortyzowana, p.liczba_rat_odpisanych})
        m.writeDouble(x);
}

// A dictionary is its locked flag, a uint32 entry count, then each entry's text and colour.
inline void slownik(rtl::MemoryStream& m, const TStrItemy& d) {
    m.writeBool(d.zablokowany);
    m.writeU32(static_cast<std::uint32_t>(d.wpisy.size()));
    for (const auto& w : d.wpisy) {
        s1(m, w.brzmienie);
        m.writeU32(w.kolor);
    }
}

// Option ids 10 and 24 to 27 are absent from files of version 87 and below.
inline bool od_88(int id) {
    return id == 10 || (id >= 24 && id <= 27);
}

inline void zapisz_opcje(rtl::MemoryStream& m, const TOpcje& o, int v) {
    // For each of the 42 ids, writes one column from each of tables 0–6 and 8, plus table 9 from
    // version 93; for example, id 25 in version 90 gives eight entries, and in version 87 it gives
    // none.
    for (int id = 0; id < 42; ++id) {
        if (v <= 87 && od_88(id)) continue;
        for (int t : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
            if (t == 9 && v < 93) continue;
            o.kolumny[t][id].zapisz(m);
        }
    }
    // Tables 7, 10 and 11 are written whole after the per-id columns.
    for (int t : {7, 10, 11})
        for (const auto& k : o.kolumny[t])
            k.zapisz(m);
    for (auto b : {o.numery_jako_liczby, o.sledz_kalendarz, o.skaner, o.pytania_zlozone, o.wartosc_iloczyn,
                   o.zmniejszenie_jak_kasowanie, o.etykiety_wg_ilosci})
        m.writeU8(b);
    for (auto b : o.zarezerwowane)
        m.writeU8(b);
    m.writeU8(o.swoje_kolory);
    for (auto k : {o.kolor_zlikwidowanej, o.kolor_amortyzowanej, o.kolor_nieedytowalnych,
                   o.kolor_raty_zrealizowanej, o.kolor_raty_zaplanowanej})
        m.writeU32(k);
    for (auto k : o.paleta)
        m.writeU32(k);
    s1(m, o.podkatalog_foto);
}

// A register as a file of version v; the blocks are written as given.
struct Rejestr {
    std::vector<TPoz> pozycje;
    std::array<TStrItemy, 11> slowniki;
    TOpcje opcje;
    std::vector<std::string> bloki;

    std::string plik(int v) const {
        rtl::MemoryStream m;
        m.writeU8(static_cast<std::uint8_t>(v));
        m.writeU32(static_cast<std::uint32_t>(pozycje.size()));
        for (const auto& p : pozycje)
            poz(m, p, v);
        // Dictionaries go in the order 0–5, 8, 6, 7, 9, 10, and dictionary 8 is left out below
        // version 88, so such files hold ten dictionaries.
        for (int kod : {0, 1, 2, 3, 4, 5, 8, 6, 7, 9, 10}) {
            if (kod == 8 && v < 88) continue;
            slownik(m, slowniki[kod]);
        }
        zapisz_opcje(m, opcje, v);
        // The window blocks are appended unchanged, so the caller must supply as many blocks, of
        // the shape the version expects, as the reader reads.
        for (const auto& b : bloki)
            m.writeBytes(b);
        return m.take();
    }
};

} // namespace budowa
