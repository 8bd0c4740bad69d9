// The makers' contact data: the about window shows a set, and the intro window's button
// shows and opens a set's web address.
#pragma once
#include <QString>

// One set of contact data. The e-mail address is kept but shown nowhere.
struct TKontakt {
    QString nazwa;
    QString adres;
    QString kod_miasto;
    QString www;
    QString email;
    QString telefon;
};

inline constexpr int liczba_kontaktow = 2;
// Set 0 is the makers' own, set 1 another firm's; any other index gives set 0.
const TKontakt& kontakt(int zestaw);
