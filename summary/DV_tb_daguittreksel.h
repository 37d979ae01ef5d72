#pragma once
// DV_tb_daguittreksel: the day summary tool window (button 13 of the main
// toolbar). Four views, one shown at a time and chosen with the window's own
// toolbar: the recommended daily amount against what the day used (bars),
// the five largest contributors to one nutrient (pie chart), all
// consumptions of the day merged into one list, and the body mass index.
// With `Daguittreksel_Klein` at 1 the window lays itself out small, 2400
// twips high, without toolbar and status bar, and shows only the bars.
//
// Geometry and texts come from summary/Daguittreksel_Reken.h; the widgets
// here only place and paint what it computed.

#include "Daguittreksel_Reken.h"
#include "Uittrekselpanelen.h"
#include "shell/Kindvenster.h"

#include <QWidget>

#include <array>
#include <optional>

namespace dv {

// The choice of recommendation of the day summary; it lives as long as the
// program (all zero at start).
inline Behoeftekeuze Daguittreksel_Keuze;
// The merged list's sort state, kept for the program's run.
// The consumption list of the day summary and of the multi-day summary:
// its columns as shares of the list's width (a share of 0 hides the column),
// except that a number column is exactly as wide as its widest cell or its
// header needs and the name column takes the room that the numbers leave or
// gives what they lack, and a cut name shown whole as its row's tooltip; and
// a click on a column header: the name and unit columns (1 and 3) sort
// as text, descending first and turning on a second click of the same
// column; the number columns sort numerically, each click the other way.
void Zet_Lijstkolommen(QTreeWidget* lijst, const std::array<double, 12>& aandelen);
void Sorteer_Lijstkolom(QTreeWidget* lijst, int kolom, int& tekstkolom, bool& numeriekAflopend);

inline bool Numeriek_Aflopend = false;
inline int Laatste_Tekstkolom = 0;

namespace uittreksel {

// The layout-switch icon and the BMI arrow: small pictures that answer a click.
class Klikplaatje final : public QWidget {
    Q_OBJECT
public:
    enum Soort { Schaal, Pijl };
    Klikplaatje(QWidget* ouder, Soort soort) : QWidget(ouder), soort_(soort) {}

signals:
    void Klik();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Soort soort_;
};

} // namespace uittreksel

class DV_tb_daguittreksel final : public Toolvenster<DaguittrekselVenster> {
    Q_OBJECT
public:
    DV_tb_daguittreksel();

    void Set_Taal() override;
    void Maak_Voedingsbehoefte(const float& kj, const float& kcal, const float& fatU, const float& fatS,
                               const float& sodium, const float& protein, const float& carbs) override;
    void Refresh_Daguittreksel() override;
    void Interface_Draw();

    // Button 1 to 4 of `Toolbar`.
    void Toolbar_ButtonClick(int knop);
    // Item `positie` (1-based) of the drop-down menu of the pressed view button.
    void Toolbar_ButtonMenuClick(int positie);
    // A click on `Pic_rescale`.
    void Pic_rescale_Click();
    // A click on the header of column `kolom` (0-based) of `LV_uittreksel`.
    void LV_uittreksel_ColumnClick(int kolom);

    // The view button shown pressed (1 to 4).
    int Ingedrukt() const { return ingedrukt_; }

protected:
    void Form_Load() override;

private:
    void Herschik();
    void Laad_Standaard_Keuzes();
    void Plaats_Behoefte_Balken();
    void Refresh_Uittreksel();
    void Zet_Uittreksel_Kolombreedtes();
    void Teken_Top5();
    void Refresh_BMI();
    void Teken_BMI_Schaal();
    void Set_Statustekst();
    void Zet_Paneelbreedtes(const std::array<int, 3>& ontwerp);
    void Zet_Menus(bool aanbeveling, bool top5);
    void Toon_Paneel(int knop);
    QWidget* Paneel(int knop) const;

    uittreksel::Uittrekselkader* kader = nullptr;
    QWidget* inhoud = nullptr;
    QToolBar* Toolbar = nullptr;
    std::array<QToolButton*, 4> knoppen{};
    QMenu* menu_aanbeveling = nullptr;
    QMenu* menu_top5 = nullptr;
    std::vector<QAction*> items_aanbeveling;
    std::vector<QAction*> items_top5;
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 3> Panelen{};

    uittreksel::Behoeftepaneel* Pic_Behoefte = nullptr;
    uittreksel::Klikplaatje* Pic_rescale = nullptr;
    uittreksel::Top5paneel* Pic_top5 = nullptr;

    QWidget* Pic_uittreksel = nullptr;
    QTreeWidget* LV_uittreksel = nullptr;

    QWidget* Pic_BMI = nullptr;
    std::array<QLabel*, 7> txt{};
    QLabel *lbl_lengte = nullptr, *lbl_lengte_feet = nullptr, *lbl_gewicht = nullptr, *lbl_gewicht_lbs = nullptr,
           *lbl_bmiscore = nullptr, *lbl_ideaalmin = nullptr, *lbl_ideaalmin_lbs = nullptr, *lbl_ideaalmax = nullptr,
           *lbl_ideaalmax_lbs = nullptr;
    std::array<QLabel*, 16> schaal_{}; // lbl_bmi_top, lbl_bmi(0..13), lbl_bmi_bottum
    QLabel* lbl_pijlbar = nullptr;
    uittreksel::Klikplaatje* pic_pijl = nullptr;
    uittreksel::BMI_Schaal bmiSchaal_;
    int bmiBand_ = -1;

    int ingedrukt_ = 1;
    // The day's totals the bars were last drawn from: a new language draws
    // them again.
    std::optional<Voedingsvector> gebruikt_;
};

} // namespace dv
