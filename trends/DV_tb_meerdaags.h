#pragma once
// DV_tb_meerdaags: the multi-day summary tool window (button 14 of the main
// toolbar). It reads every saved day of the current user once, when it
// opens, and shows four views of that period, one at a time: the trend
// chart, the recommended amounts against the period's average per day, the
// five largest contributors to one nutrient and the list of all
// consumptions.
//
// The period and the geometry come from trends/Meerdaags_Reken.h; the bars
// and the pie are the day summary's own pieces.

#include "Meerdaags_Reken.h"
#include "shell/Kindvenster.h"
#include "summary/DV_tb_daguittreksel.h"
#include "summary/Uittrekselpanelen.h"

#include <QElapsedTimer>

#include <array>

class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QAction;

namespace dv {

// The window's choices that outlive it (all zero at program start).
inline Behoeftekeuze Meerdaags_Keuze;
inline int Tekst_Sorteerkolom = 0;
inline bool Meerdaags_Numeriek_Aflopend = false;

namespace meerdaags {
// A drawing surface of the trend chart: its lines and labels on the chart's
// background.
class Tekenvlak final : public QWidget {
public:
    using QWidget::QWidget;
    void Zet(meerdaags::Lijnen lijnen, std::vector<Label> labels);
    const meerdaags::Lijnen& Lijnen() const { return lijnen_; }
    const std::vector<Label>& Labels() const { return labels_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    meerdaags::Lijnen lijnen_;
    std::vector<Label> labels_;
};
} // namespace meerdaags

class DV_tb_meerdaags final : public Toolvenster<MeerdaagsVenster> {
    Q_OBJECT
public:
    DV_tb_meerdaags();

    void Set_Taal() override;
    void Genereer_Voedingsbehoefte() override;
    void Refresh_Meerdaagsuittreksel() override;
    void Interface_Draw();

    // Button 1 to 4 of `Toolbar`.
    void Toolbar_ButtonClick(int knop);
    // Item `index` (1-based) of the drop-down menu of the pressed button.
    void Toolbar_ButtonMenuClick(int index);
    // A click on the header of column `kolom` (0-based) of `LV_uittreksel`.
    void LV_uittreksel_ColumnClick(int kolom);

    const meerdaags::Periode& Periode() const { return periode_; }
    int Ingedrukt() const { return ingedrukt_; }
    int Tijdlijn_Modus = 0;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void Herschik();
    // The progress bar over status panel 2 while a build runs: painted at
    // once, without running other window events.
    void Begin_Voortgang(qsizetype maximum);
    void Zet_Voortgang(qsizetype waarde);
    void Einde_Voortgang();
    void Zet_Staptekst(const QString& tekst);
    void Plaats_Voortgang();
    void Lees_Dagbestanden();
    void Zet_Standaardwaarden();
    void Teken_Trendgrafiek();
    void Maak_Consumptielijst();
    void Set_Kolombreedtes();
    void Maak_Top5();
    void Plaats_Balken();
    QStringList Balknamen();
    void Maak_Voedingsbehoefte(const Voedingsvector& gemiddeld);
    void Zet_Statusteksten();
    void Zet_Menus(int knop);
    void Bijwerken();

    meerdaags::Periode periode_;
    int ingedrukt_ = 0; // no button pressed before the first click
    int Top5_Menukeuze = 0;
    uittreksel::Top5 top5_;
    bool top5_gevuld_ = false;
    QElapsedTimer voortgang_getoond_; // since the progress bar last took a value

    uittreksel::Uittrekselkader* kader = nullptr;
    QWidget* inhoud = nullptr;
    QToolBar* Toolbar = nullptr;
    std::array<QToolButton*, 4> knoppen{};
    std::array<QMenu*, 3> menus{};
    std::array<std::vector<QAction*>, 3> items;
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 3> Panelen{};
    QProgressBar* ProgressBar = nullptr;

    QWidget* Pic_grafiekbox = nullptr;
    QWidget* Pic_grafiekFrame = nullptr;
    meerdaags::Tekenvlak* Pic_Grafiek_top = nullptr;
    meerdaags::Tekenvlak* Pic_Grafiek = nullptr;
    QWidget* Pic_txt_top = nullptr;
    meerdaags::Tekenvlak* Pic_txt = nullptr;
    std::array<QWidget*, 3> Pic_trendlijnen{};
    std::array<QCheckBox*, 8> Teken_lijn{};
    QCheckBox* Teken_dag = nullptr;

    uittreksel::Behoeftepaneel* Pic_Behoefte = nullptr;
    uittreksel::Top5paneel* Pic_top5 = nullptr;

    QWidget* Pic_uittreksel = nullptr;
    QTreeWidget* LV_uittreksel = nullptr;
};

} // namespace dv
