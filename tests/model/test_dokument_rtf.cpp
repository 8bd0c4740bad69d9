// RTF documents without a window: texts made safe for RTF, template names, and the filling
// of placeholders in one pass.
#include "model/dokument_rtf.h"

#include <gtest/gtest.h>

#include "platform/rtl/tekst.h"

TEST(DokumentRtf, TextsAreEscaped) {
    const struct {
        std::string tekst;
        const char* rtf;
    } przypadki[] = {
        {"Szafa {zamek}", "Szafa \\{zamek\\}"},
        {"C:\\x", "C:\\\\x"},
        {rtl::pl("Zażółć"), "Za\\'bf\\'f3\\'b3\\'e6"},
        {"a\r\nb\rc\nd", "a\\line b\\line c\\line d"},
        {"\r\n\r\n", "\\line \\line "},
        {"$DATA$ 12,50", "$DATA$ 12,50"},
        {"", ""},
        {std::string("\xFF\x80", 2), "\\'ff\\'80"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(tekst_rtf(p.tekst), p.rtf) << p.tekst;
}

TEST(DokumentRtf, OnlyBareRtfFileNamesAreTemplates) {
    const struct {
        const char* nazwa;
        bool dobra;
    } przypadki[] = {
        {"umowa.rtf", true},   {"Umowa 2025.RTF", true}, {"x.Rtf", true},     {".rtf", false},
        {"umowa.doc", false},  {"umowa.rtf.exe", false}, {"../x.rtf", false}, {"/tmp/x.rtf", false},
        {"sub/x.rtf", false},  {"..\\x.rtf", false},     {"a\nb.rtf", false}, {"", false},
        {"umowa.rtf ", false}, {"nazwa.rtf", true},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(nazwa_pliku_rtf(p.nazwa), p.dobra) << p.nazwa;

    const struct {
        TRodzajDokumentu rodzaj;
        const char *wzorzec, *dokument;
    } rodzaje[] = {
        {TRodzajDokumentu::protokol_likwidacji, "wzorzec_protokolu_likwidacji.rtf",
         "protokol_likwidacji.rtf"},
        {TRodzajDokumentu::protokol_przekazania, "wzorzec_protokolu_przekazania.rtf",
         "protokol_przekazania.rtf"},
        {TRodzajDokumentu::przyjecie_sr_trwalego, "wzorzec_przyjecia_sr_trwalego.rtf",
         "przyjecie_sr_trwalego.rtf"},
        {TRodzajDokumentu::inny, "umowa.rtf", "Gotowyumowa.rtf"},
    };
    TPlikiDokumentu f;
    for (const auto& r : rodzaje) {
        // The typed name counts for the other kind alone.
        ASSERT_TRUE(
            pliki_dokumentu(r.rodzaj, r.rodzaj == TRodzajDokumentu::inny ? "umowa.rtf" : "../zle", f));
        EXPECT_EQ(f.wzorzec, r.wzorzec);
        EXPECT_EQ(f.dokument, r.dokument);
    }
    f = {};
    EXPECT_FALSE(pliki_dokumentu(TRodzajDokumentu::inny, "../umowa.rtf", f));
    EXPECT_TRUE(f.dokument.empty());
}

std::string wypelniony(std::string_view wzorzec, const std::vector<TZastapienie>& z) {
    std::string dokument = "stary";
    EXPECT_TRUE(wypelnij_wzorzec(wzorzec, z, dokument)) << wzorzec;
    return dokument;
}

TEST(DokumentRtf, PlaceholdersAreFilledInOnePass) {
    const std::vector<TZastapienie> z = {
        {"$NAZWA$", "Krzes\\'b3o $DATA$"}, // a text put in is not searched again
        {"$DATA$", "2025-03-01"},
        {"$DANE$", "1. a, \\par 2. b, \\par "},
        {"", "never"},
    };
    const struct {
        const char* wzorzec;
        const char* dokument;
    } przypadki[] = {
        {"{\\rtf1 $NAZWA$ z $DATA$\\par $DANE$}",
         "{\\rtf1 Krzes\\'b3o $DATA$ z 2025-03-01\\par 1. a, \\par 2. b, \\par }"},
        {"$data$ $DATA $DATA$$DATA$", "$data$ $DATA 2025-03-012025-03-01"},
        {"$$NAZWA$$", "$Krzes\\'b3o $DATA$$"},
        {"bez znacznikow", "bez znacznikow"},
        {"", ""},
        {"$", "$"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wypelniony(p.wzorzec, z), p.dokument) << p.wzorzec;

    // Where two placeholders start at one place, the earlier of the list wins.
    EXPECT_EQ(wypelniony("$A$B$", {{"$A$", "1"}, {"$A$B$", "2"}}), "1B$");
    EXPECT_EQ(wypelniony("$A$B$", {{"$A$B$", "2"}, {"$A$", "1"}}), "2");
    EXPECT_EQ(do_pierwszego_zera(std::string_view("ab\0cd", 5)), "ab");
    EXPECT_EQ(do_pierwszego_zera("abc"), "abc");
}

// The texts put in never join a control word of the template, and a placeholder is only
// looked for in the template's text.
TEST(DokumentRtf, TextsPutInKeepTheTemplatesControlWords) {
    const std::vector<TZastapienie> z = {
        {"$X$", "old"}, {"$N$", "24"}, {"$P$", "\\par "}, {"$E$", ""},
        {"ar", "AR"},   {"$K{$", "k"}, {"$W$", "\\b"}, // a text that ends in a control word
    };
    const struct {
        const char *wzorzec, *dokument;
    } przypadki[] = {
        {"{\\b$X$}", "{\\b old}"},      // not \bold
        {"{\\fs$N$ x}", "{\\fs 24 x}"}, // not \fs24
        {"\\li-$N$", "\\li- 24"},       // a number's sign ends the word too
        {"\\b$E$old", "\\b old"},       // an empty text does not join the template's words
        {"\\b$E$ old", "\\b  old"},     // the template's own space stays text
        {"\\b $X$", "\\b old"},         // a delimiter was there already
        {"\\$X$", "\\$X$"},             // a control symbol, not a placeholder
        {"\\'4$X$", "\\'4$X$"},         // inside \'hh
        {"\\'41$X$", "\\'41old"},       // after \'hh
        {"\\'4\\\\$X$", "\\'4\\\\$X$"}, // \'hh takes any two bytes, a backslash too
        {"\\par", "\\par"},             // "ar" inside a control word
        {"x ar", "x AR"},               // "ar" in text
        {"$W$bold", "\\b bold"},        // the text's own control word is closed
        {"$W$$W$", "\\b \\b "},
        {"{$K{$}", "{$K{$}"}, // no placeholder holds a brace
        {"$P$$P$", "\\par \\par "},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wypelniony(p.wzorzec, z), p.dokument) << p.wzorzec;
}

// The bytes after \binN and its delimiting space are binary data: a reader takes N of them
// as they stand, braces and backslashes too, so no placeholder is filled among them.
TEST(DokumentRtf, BinaryDataAreCopiedAsTheyStand) {
    const std::vector<TZastapienie> z = {{"$NAZWA$", tekst_rtf("ab}}{{x")}, {"$X$", "old"}};
    const struct {
        const char *wzorzec, *dokument;
    } przypadki[] = {
        {"{\\rtf1{\\bin7 $NAZWA$}}", "{\\rtf1{\\bin7 $NAZWA$}}"}, // the groups stay as they were
        {"{\\bin7 $NAZWA$}$NAZWA$", "{\\bin7 $NAZWA$}ab\\}\\}\\{\\{x"},
        {"\\bin3$X$$X$", "\\bin3$X$old"}, // a delimiter other than a space is data
        {"\\bin1  $X$", "\\bin1  old"},   // only one space delimits the word
        {"\\bin1 \\$X$", "\\bin1 \\old"}, // a backslash in the data starts nothing
        {"\\bin003 $X$$X$", "\\bin003 $X$old"},
        {"\\bin10 $X$", "\\bin10 $X$"}, // the data run to the template's end
        {"\\bin18446744073709551619 $X$$X$", "\\bin18446744073709551619 $X$$X$"}, // 2^64 + 3
        {"\\bin5 ", "\\bin5 "},
        {"\\bin0 $X$", "\\bin0 old"}, // no data
        {"\\bin-3 $X$", "\\bin-3 old"},
        {"\\bin-$X$", "\\bin- old"},
        {"\\bin $X$", "\\bin old"},
        {"\\bin$X$", "\\bin old"},
        {"\\binx3 $X$", "\\binx3 old"},   // another word
        {"\\\\bin3 $X$", "\\\\bin3 old"}, // an escaped backslash, not a word
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(wypelniony(p.wzorzec, z), p.dokument) << p.wzorzec;
}

TEST(DokumentRtf, ADocumentLargerThanTheLimitIsRefused) {
    const std::vector<TZastapienie> z = {{"$DANE$", std::string(100, 'x')}};
    std::string dokument;
    EXPECT_TRUE(wypelnij_wzorzec("{$DANE$$DANE$}", z, dokument, 202));
    EXPECT_EQ(dokument.size(), 202u);
    EXPECT_FALSE(wypelnij_wzorzec("{$DANE$$DANE$}", z, dokument, 201));
    EXPECT_TRUE(dokument.empty());
    EXPECT_FALSE(wypelnij_wzorzec(std::string(300, 'a'), z, dokument, 201));
    EXPECT_TRUE(dokument.empty());
    // Many placeholders of a long text stop at the limit instead of taking all memory.
    std::string wzorzec;
    for (int i = 0; i < 100000; ++i)
        wzorzec += "$DANE$";
    const std::vector<TZastapienie> dlugi = {{"$DANE$", std::string(1 << 20, 'x')}};
    EXPECT_FALSE(wypelnij_wzorzec(wzorzec, dlugi, dokument, std::size_t{16} << 20));
}

TEST(DokumentRtf, RowsOfTheListAreNumberedAndEscaped) {
    std::string lista;
    dopisz_wiersz_listy(lista, 1, {"Szafa {A}", rtl::pl("Łódź")});
    dopisz_wiersz_listy(lista, 2, {});
    EXPECT_EQ(lista, "1. Szafa \\{A\\}, \\'a3\\'f3d\\'9f, \\par 2. \\par ");
}

TEST(DokumentRtf, DocumentDataGoInSafeForRtf) {
    TDaneDokumentu d;
    d.pola = {{"$NAZWA$", "Szafa {A}\\B"}, {"$UWAGI$", ""}};
    d.data = "2025-03-01";
    d.wierszy = 2;
    d.cena_razem = rtl::pl("1 234,50 zł");
    d.wartosc_razem = "0,00";
    dopisz_wiersz_listy(d.lista, 1, {"a"});
    std::string dokument;
    ASSERT_TRUE(wypelnij_dokument(std::string_view("{\\rtf1 $NAZWA$|$UWAGI$|$DATA$|$IL_DANYCH$|$CENA_RAZEM$|"
                                                   "$WARTOSC_RAZEM$|$DANE$}\0$DATA$",
                                                   85),
                                  d, dokument));
    EXPECT_EQ(dokument, "{\\rtf1 Szafa \\{A\\}\\\\B||2025-03-01|2|1 234,50 z\\'b3|0,00|1. a, \\par }");
}
