// The age and value charts: the items of one kind (equipment or fixed assets) counted into
// fixed classes, shown as a bar chart in the modal histogram window, which prints its own
// image and copies its table to the clipboard for a spreadsheet. TWykres maps the chart's
// world coordinates (bar positions, counts) to the pixels of a canvas.
#pragma once
#include "platform/ui/forms.h"

#include <string>
#include <vector>

class TCanvas;
class TLabel;
class TPaintBox;
class TPozycje;
class TSpeedButton;

// One chart: its title and its classes (label and count), Windows-1250 texts.
struct TDaneWykresu {
    std::string tytul;
    std::vector<std::string> etykiety;
    std::vector<double> wartosci;
};

// The items of one kind by age in whole years of 365 days as of `dzis` (only items with an
// acquisition date after day 0 and before today count), in nine classes.
TDaneWykresu wykres_wieku(const TPozycje& pozycje, bool trwale, double dzis);
// The items of one kind by value, in eight classes by upper bound.
TDaneWykresu wykres_wartosci(const TPozycje& pozycje, bool trwale);

class TWykres {
  public:
    // The world rectangle centred on (srodek_x, srodek_y), zakres_x wide and zakres_y high,
    // falls on the pixels from (left, top), width by height; Y grows upwards.
    TWykres(int left, int top, int width, int height, double srodek_x, double srodek_y, double zakres_x,
            double zakres_y, TCanvas& canvas);

    int na_piksel_x(double x) const;
    int na_piksel_y(double y) const;
    // Grid lines through (x0, y0) every krok_x and krok_y within the ranges given.
    void siatka(double x0, double y0, double x_od, double x_do, double y_od, double y_do, double krok_x,
                double krok_y, TColor kolor);
    void siatka_pelna(double x0, double y0, double krok_x, double krok_y, TColor kolor);
    // A bar at X from `podstawa` to Y, szerokosc pixels wide (vertical), or at Y from
    // `podstawa` to X (horizontal).
    void slupek(double x, double y, int szerokosc, bool pionowy, double podstawa, TColor kolor);

  private:
    double skala_x, przesuniecie_x;
    double skala_y, przesuniecie_y;
    TCanvas& canvas_;
    double srodek_x, srodek_y;
    double zakres_x, zakres_y;
};

class Tffinwenthist : public TForm {
  public:
    Tffinwenthist();
    ~Tffinwenthist() override;

    TPanel* Panel1;
    TSpeedButton* SpeedButton1; // "Drukuj"
    TSpeedButton* SpeedButton3; // "Eksportuj dane do Excela (do Schowka)"
    TSpeedButton* SpeedButton2; // "Koniec"
    TLabel* Label1;
    TPaintBox* PaintBox1;

    int ile_slupkow = 0;
    int ile_etykiet_x = 0;
    int ile_etykiet_y = 0;
    std::vector<double> wartosci;
    std::vector<std::string> etykiety_x;
    std::vector<std::string> etykiety_y; // ile_etykiet_y + 1, bottom to top
    double x_min = 0, x_max = 1;
    double y_min = 0, y_max = 1;
    bool pokaz_wartosci = false;

    // Shows the chart modally; nothing without values. The bar labels pair with the values
    // (at most one per value), the axis labels number one more than the axis intervals.
    void pokaz(const std::string& tytul, const std::vector<double>& wartosci_,
               const std::vector<std::string>& etykiety_x_, const std::vector<std::string>& etykiety_y_,
               bool pokaz_wartosci_);
    // The chart's table as the clipboard gets it: the caption, then one line per bar label
    // with its value, every line ending in a tab and a carriage return.
    QString tekst_tabeli() const;

    void PaintBox1Paint(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void FormResize(TObject* Sender);

  private:
    void zakres_osi();
};

// The four chart commands: age or value of equipment or fixed assets.
void pokaz_wykres_wieku(bool trwale);
void pokaz_wykres_wartosci(bool trwale);

extern Tffinwenthist* ffinwenthist;
