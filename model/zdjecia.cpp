/*
 * Checks photo names and option subfolders, then joins them to the program folder to make a
 * photo's path, refusing any name or subfolder that could step outside that folder.
 */
#include "model/zdjecia.h"

#include "platform/rtl/tekst.h"

namespace {

bool ma_separator(std::string_view t) {
    return t.find_first_of("/\\") != std::string_view::npos;
}

// A subfolder given in the options: relative, and no part of it is "..".
bool podkatalog_poprawny(std::string_view p) {
    if (!p.empty() && (p.front() == '/' || p.front() == '\\')) return false;
    std::size_t poczatek = 0;
    // The loop runs one step past the end, so the piece after the last separator is checked too:
    // "a/.." splits into "a" and "..", and is refused.
    while (poczatek <= p.size()) {
        std::size_t koniec = p.find_first_of("/\\", poczatek);
        if (koniec == std::string_view::npos) koniec = p.size();
        if (p.substr(poczatek, koniec - poczatek) == "..") return false;
        poczatek = koniec + 1;
    }
    return true;
}

} // namespace

bool nazwa_zdjecia_poprawna(std::string_view nazwa) {
    return nazwa.size() > 3 && !ma_separator(nazwa) && nazwa != "." && nazwa != "..";
}

std::string sciezka_zdjecia(const std::string& folder_programu, const std::string& podkatalog,
                            std::string_view nazwa) {
    if (!nazwa_zdjecia_poprawna(nazwa) || !podkatalog_poprawny(podkatalog)) return {};
    std::string wynik = folder_programu + rtl::toUtf8(podkatalog);
    // An empty result stays empty, so with no folder and no subfolder the path is the bare name.
    if (!wynik.empty() && wynik.back() != '/') wynik += '/';
    return wynik + rtl::toUtf8(nazwa);
}
