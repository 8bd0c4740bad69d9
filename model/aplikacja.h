// The program-wide objects of the data model. Each program's main window creates them,
// owns them and registers them here; code that needs "the options" or "the collection"
// reaches them through aplikacja(). Tests fill the pointers with objects of their own.
#pragma once

class TOpcje;
class TOgolne;
class TMiniEdi;
class TPozycje;
class TStrItemy;
class TRaportBledow;

struct Aplikacja {
    TOpcje* opcje = nullptr;
    TOgolne* ogolne = nullptr;
    TMiniEdi* miniedi = nullptr; // Dumvel only
    TPozycje* pozycje = nullptr;
    TStrItemy* slowniki[11] = {};
    TRaportBledow* raport_bledow = nullptr; // shows numbered errors (the error window; tests record them)
};

Aplikacja& aplikacja();
