#pragma once
// The day summary's geometry and texts, computed without widgets: the window
// places and paints exactly what these functions give. Lengths are twips,
// measured from the top-left corner of the panel they belong to.

#include "core/Voedingsbehoefte.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace dv::uittreksel {

struct Vlak {
    double left = 0, top = 0, width = 0, height = 0;
    double rechts() const { return left + width; }
    double onder() const { return top + height; }
    bool operator==(const Vlak&) const = default;
};

// ---- The window ------------------------------------------------------------

// The window's outer size after the limits of its layout.
std::pair<int, int> Begrens_Venster(int breedte, int hoogte, bool klein);

struct Indeling {
    int W = 0, H = 0;              // the window's size after the limits
    Vlak behoefte, uittreksel, lv, top5, legenda, pie, leeg, bmi, rescale;
    std::array<int, 3> panelen{}; // status-bar panel widths
};
// `legendaBreedte` the legend's width, `statusBreedte` the status bar's,
// `icoon` the size of the layout-switch icon (square).
Indeling Bereken_Indeling(int breedte, int hoogte, bool klein, int legendaBreedte, int statusBreedte, int icoon);

// Status panel 2 for the bars (gender and age group) and for the top five.
QString Status_Aanbeveling(float geslacht, float leeftijdsgroep);
QString Status_Top5(float voedingsstof);
// The window caption from the day details.
QString Venstertitel();

// ---- Recommended against used ----------------------------------------------

struct Balkrij {
    Vlak nl, n, nr, gl, g, gr, nt, gt;
    double bijschriftY = 0; // top of the caption above the row
};
struct Balkindeling {
    int A = 0, B = 0, C = 0, D = 0;
    std::array<Balkrij, 7> rij;
};
// `kader` the width of the value boxes, 0 for the day summary's own.
Balkindeling Plaats_Behoefte_Balken(int W, int H, bool klein, int kader = 0);

struct Balkteksten {
    QString aanbevolen, gebruikt, tipAanbevolen, tipGebruikt;
};
// Sizes the bars of `indeling` for the day's totals against the recommended
// amounts (panel width W) and gives the texts. A row whose recommendation is
// 0, or whose recommendation and use are both 0, gets empty bars and no
// percentage; so does a percentage that its five characters cannot show (past
// single precision, or 100000% and more), which leaves the bars as they are.
// A used text without its percentage ends with its unit: the comma that the
// unit text ("Kj,") puts before the percentage goes with it.
// Where a window keeps the texts of its bars: the language section and the
// item of each piece (per row where the rows differ).
struct Balktaal {
    const std::array<QString, 201>* taal;
    int aanbevolen;                        // start of the recommended value box
    std::array<int, 7> eenheidAanbevolen;  // its unit
    int tipAanbevolen;                     // first row's label of the recommended tooltip
    std::array<int, 7> tipEenheid;         // the tooltip's unit
    int gebruikt;                          // start of the used value box
    std::array<int, 7> eenheidGebruikt;    // its unit (box and tooltip)
    int tipGebruikt;                       // first row's label of the used tooltip
};
// The day summary's texts.
Balktaal Daguittreksel_Balktaal();
std::array<Balkteksten, 7> Teken_Balken(Balkindeling& indeling, int W, const Voedingsvector& aanbevolen,
                                        const Voedingsvector& gebruikt);
std::array<Balkteksten, 7> Teken_Balken(Balkindeling& indeling, int W, const Voedingsvector& aanbevolen,
                                        const Voedingsvector& gebruikt, const Balktaal& taal);

// Body colour of the recommended (false) and the used (true) bar of a row.
QColor Balkkleur(int rij, bool gebruikt);

// ---- The merged consumption list ------------------------------------------

struct Samenvoeging {
    QStringList regels;   // each distinct line once, in order of first occurrence
    QStringList tellers;  // the number of times each occurs, as text
    std::vector<QStringList> rijen; // the twelve cells of each row
};
// Merges the three meal lists and folds equal lines; `ounces` shows the
// weight in ounces. A field holding a number the totals cannot sum
// (Maaltijdwaarde) leaves its cell empty.
Samenvoeging Voeg_Samen(const QStringList& ochtend, const QStringList& middag, const QStringList& avond, bool ounces);

// Column widths as fractions of the list's width.
inline constexpr std::array<double, 12> Kolombreedtes{0, 0.13, 0.05, 0.10, 0.09, 0.09, 0.08, 0.08, 0.08, 0.08, 0.095, 0.08};

// ---- Top five -------------------------------------------------------------

struct Taartpunt {
    float van = 0, tot = 0; // percent of the circle
    QColor kleur;
};
struct Top5 {
    bool genoeg = false;               // six rows or more
    QString titel;                     // `lbl_soort`
    QString leeg;                      // the message when fewer than six
    std::array<QString, 6> legenda;    // `lbl_piename` 0 to 5
    std::array<Taartpunt, 6> punten;
    QStringList namen, waarden, percentages; // in sorted order
    int code = 0;                            // the nutrient
    qsizetype aantal = 0;                    // the rows it was made of
};
// The list column (1-based) that holds nutrient `code`.
int Top5_Kolom(int code);
// `rijen` holds the name and the nutrient cell of every list row in its
// present order.
Top5 Bereken_Top5(const std::vector<std::pair<QString, QString>>& rijen, int code);
// Where a window keeps the texts of its top five.
struct Top5_Taal {
    const std::array<QString, 201>* taal;
    int titel;                  // the first nutrient's title
    std::array<int, 7> eenheid; // unit per nutrient
    int leeg;                   // first of the five lines of the message
    int rest = -1;              // the remainder's name; -1 the built-in one
};
// `voortgang` (may be empty) hears each row the sort has passed.
// The texts (title, message, legend) come from Top5_Teksten.
Top5 Bereken_Top5(const std::vector<std::pair<QString, QString>>& rijen, int code, const Top5_Taal& taal,
                  const std::function<void(qsizetype)>& voortgang = {});
// Writes the title, the message and the legend of `t` anew from its numbers
// in the language in use: a top five drawn again after a change of the
// language shows no text of the old one.
void Top5_Teksten(Top5& t, const Top5_Taal& taal);
// The largest five first; equal values keep the order this exchange sort
// leaves them in. `voortgang` hears the index of each row the sort has passed.
void Sorteer_Top5(QStringList& waarden, QStringList& namen, const std::function<void(qsizetype)>& voortgang = {});

struct Taartgeometrie {
    double cx = 0, cy = 0, straal = 0;
    double startHoek = 0, eindHoek = 0; // radians, counterclockwise from 3 o'clock
};
Taartgeometrie Taartpunt_Geometrie(double breedte, double hoogte, float van, float tot);

// ---- BMI ------------------------------------------------------------------

struct BMI_Teksten {
    QString lengte, lengte_feet, bmiscore;
    std::optional<std::array<QString, 2>> gewicht;            // first and second unit
    std::optional<std::array<QString, 4>> ideaal;             // min, min second unit, max, max second unit
    int band = -1; // 0 the top band, 1 to 14 `lbl_bmi`(0 to 13), 15 the bottom band
};
// What a value label shows before it has a figure.
inline const QString BMI_Geen = QStringLiteral(": -");
// Each row from what it needs, whatever the other measure: a stored height or
// weight without a figure (core/Eenheden.h: empty, no number, beyond a single,
// a height of 0) leaves the rows that need it at BMI_Geen, without a box. The
// height rows and the ideal weights need the height (one that the index or the
// ideal weights cannot be worked out from has none of them), the weight rows
// the weight, the index and its band both (band -1 without). In an unknown
// unit system the weight and ideal rows are left as they are (no value).
BMI_Teksten Bereken_BMI_Paneel(const QString& lengte, const QString& gewicht, const QString& maatsysteem);
// The band for a BMI text ("##.00"), as above.
int BMI_Band(const QString& bmi);

struct BMI_Schaal {
    std::array<Vlak, 16> band; // top, `lbl_bmi`(0 to 13), bottom
    Vlak pijlbar;
};
BMI_Schaal Teken_BMI_Schaal(double W, double H, double pijlbarBreedte);
QColor BMI_Kleur(int band);
QString BMI_Bijschrift(int band);
// The arrow's top-left for a band (arrow 200 x 190).
std::pair<double, double> Pijl_Plaats(const BMI_Schaal& schaal, int band);

} // namespace dv::uittreksel
