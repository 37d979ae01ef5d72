/*
 * Shows a period of days, read from Dag_Map, in four views switched by the four toolbar buttons: a
 * trend chart, the recommended amounts against the period's average, a top five and a consumption
 * list. Form_Load lays the window out, shows it, reads the day files into periode_ (the caption
 * names each reading step), then Refresh_Meerdaagsuittreksel fills every view from periode_. The
 * consumption list must be filled before the top five, which takes its rows from that list's tree
 * widget; top5_gevuld_ tells whether top5_ still matches the list. Each step runs inside Vang with
 * its own code, and the long builds show a progress bar over status panel 2 with a step text in
 * the caption and panel 3. Set_Taal sets every text again, including what was drawn from the days.
 */
#include "DV_tb_meerdaags.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Omgeving.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Sorteer_Lijst.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace dv {

using uittreksel::Px;
using uittreksel::Toolbar_Hoogte;
using uittreksel::Vlak;
using uittreksel::Zet;

namespace {
using platform::naarPixels;
using platform::naarTwips;

// Handed to Top5paneel when it is made.
constexpr int Legenda_Breedte = 2895; // the legend as designed
// Status panel 1 per view button.
constexpr int Status1[4] = {57, 59, 60, 61};
// Where the top five finds its texts.
const uittreksel::Top5_Taal Top5_Items{&Taal_Meerdaags, 116, {123, 124, 125, 126, 127, 128, 129}, 130, 135};
// The strips of check boxes under the chart: the check box (8 the
// time-lines box) and the top of each row.
constexpr int Strook_Hoogte = 855;
// The designed width of each strip; Interface_Draw never makes a strip narrower than its entry
// here.
constexpr int Strook_Breedte[3] = {2055, 2175, 2175};
// For strip s and row r, the check box in it: 0 to 7 are the series boxes Teken_lijn(i), 8 is
// Teken_dag. So the left strip holds the time-lines box and series 0 and 2, the middle one series
// 1, 3 and 4, the right one series 5, 6 and 7.
constexpr int Strookvakjes[3][3] = {{8, 0, 2}, {1, 3, 4}, {5, 6, 7}};
// The top of each row's check box within its strip, indexed like Strookvakjes.
constexpr int Strookrijen[3][3] = {{60, 300, 540}, {60, 300, 520}, {60, 300, 520}};

// Shorthand for the window's text section, indexed by item number.
const TaalSectie& T() { return Taal_Meerdaags; }

// A plain QWidget or QLabel paints its Window colour only with autoFillBackground set, so both
// steps are needed for the solid fill.
void Achtergrond(QWidget* w, const QColor& kleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

// ---- The chart's surfaces ------------------------------------------------------

namespace meerdaags {

// Only stores what to draw and asks for a paint; paintEvent draws from these stored lists, so the
// surface can repaint on any expose without the chart being computed again.
void Tekenvlak::Zet(meerdaags::Lijnen lijnen, std::vector<Label> labels)
{
    lijnen_ = std::move(lijnen);
    labels_ = std::move(labels);
    update();
}

// Line and label coordinates are kept in twips and turned into pixels here; at 15 twips per pixel
// a line from (300, 600) to (450, 600) runs from (20, 40) to (30, 40).
void Tekenvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Grafiekachtergrond);
    // A pen for each run of one colour: a series' thousands of steps share one.
    std::optional<QColor> pen;
    for (const Lijn& l : lijnen_) {
        if (l.kleur != pen) {
            p.setPen(QPen(l.kleur, 1));
            pen = l.kleur;
        }
        p.drawLine(QPointF(l.x1 / platform::Twips_Per_Pixel, l.y1 / platform::Twips_Per_Pixel),
                   QPointF(l.x2 / platform::Twips_Per_Pixel, l.y2 / platform::Twips_Per_Pixel));
    }
    // Labels give the top of their text; the ascent is added because drawText places the baseline.
    p.setPen(Qt::black);
    for (const Label& l : labels_)
        p.drawText(QPointF(l.x / platform::Twips_Per_Pixel, l.y / platform::Twips_Per_Pixel + fontMetrics().ascent()),
                   l.tekst);
}

} // namespace meerdaags

// ---- The window -------------------------------------------------------------

DV_tb_meerdaags::DV_tb_meerdaags()
    : Toolvenster({VensterId::Meerdaags, Scherm::Meerdaags, &Open_Meerdaags, 14, "DV_tb_meerdaags"})
{
    using namespace uittreksel;
    // The kader supplies the content widget, toolbar, status bar and panels that the window keeps
    // in its own members below, and is handed Herschik as its layout callback.
    kader = new Uittrekselkader(this, QStringLiteral("DV_tb_meerdaags"), &Open_Meerdaags, QStringLiteral("#F12-13"),
                                [this] { Herschik(); }, 1);
    inhoud = kader->inhoud;
    Toolbar = kader->Toolbar;
    StatusBar = kader->StatusBar;
    Panelen = kader->Panelen;
    // Every menu item's click goes to Toolbar_ButtonMenuClick with the item's index; what it does
    // there depends on which toolbar button is pressed.
    const auto menuklik = [this](int index) { Toolbar_ButtonMenuClick(index); };
    for (std::size_t m = 0; m < 3; ++m)
        menus[m] = platform::Maak<QMenu>(this, QStringLiteral("menu_%1").arg(m + 1));
    // Set_Taal relies on these counts: two items in menu_1 and seven in menu_3.
    items[0] = Vul_Menu(menus[0], QStringLiteral("menu_1"), 2, {}, menuklik);
    items[1] = Vul_Menu(menus[1], QStringLiteral("menu_2"), 11, {3, 10}, menuklik);
    items[2] = Vul_Menu(menus[2], QStringLiteral("menu_3"), 7, {}, menuklik);
    // Four buttons; the first three carry the menus, the fourth has none, so with button 4 pressed
    // Zet_Menus leaves no item enabled.
    for (int i = 0; i < 4; ++i)
        kader->Maak_Knop(i, i < 3 ? menus[static_cast<std::size_t>(i)] : nullptr, Qt::ToolButtonTextOnly,
                         [this](int knop) { Toolbar_ButtonClick(knop); });
    knoppen = kader->knoppen;
    Panelen[0]->setText(QStringLiteral("Dorvane"));
    // Not in the status bar's layout: Plaats_Voortgang sets its place over panel 2 by hand, and it
    // stays hidden until Begin_Voortgang.
    ProgressBar = platform::Maak<QProgressBar>(StatusBar, QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->setStyleSheet(QStringLiteral("QProgressBar { border: none; }")); // no frame; the style's own bar
    ProgressBar->hide();

    // The trend chart.
    Pic_grafiekbox = platform::Maak<QWidget>(inhoud, QStringLiteral("Pic_grafiekbox"));
    Pic_grafiekFrame = platform::Maak<QWidget>(Pic_grafiekbox, QStringLiteral("Pic_grafiekFrame"));
    Achtergrond(Pic_grafiekFrame, meerdaags::Grafiekachtergrond);
    // Pic_Grafiek_top takes the chart's top lines, Pic_Grafiek the chart body and Pic_txt the axis
    // labels, all set by Teken_Trendgrafiek; Pic_txt_top is only a filled corner.
    Pic_Grafiek_top = new meerdaags::Tekenvlak(Pic_grafiekFrame);
    Pic_Grafiek_top->setObjectName(QStringLiteral("Pic_Grafiek_top"));
    Pic_Grafiek = new meerdaags::Tekenvlak(Pic_grafiekFrame);
    Pic_Grafiek->setObjectName(QStringLiteral("Pic_Grafiek"));
    Pic_txt_top = platform::Maak<QWidget>(Pic_grafiekFrame, QStringLiteral("Pic_txt_top"));
    Achtergrond(Pic_txt_top, meerdaags::Grafiekachtergrond);
    Pic_txt = new meerdaags::Tekenvlak(Pic_grafiekFrame);
    Pic_txt->setObjectName(QStringLiteral("Pic_txt"));
    // The strips sit in the chart box below the frame; Interface_Draw gives them their place and
    // width.
    for (int s = 0; s < 3; ++s) {
        Pic_trendlijnen[static_cast<std::size_t>(s)] =
            platform::Maak<QWidget>(Pic_grafiekbox, QStringLiteral("Pic_trendlijnen_%1").arg(s + 1));
    }
    // Three rows a strip: the time-lines box and the series boxes, each
    // series box with a swatch of its line's colour beside it.
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t r = 0; r < 3; ++r) {
            // i picks the check box for this strip and row; below 8 it is a series box with a
            // colour swatch.
            const int i = Strookvakjes[s][r];
            QWidget* strook = Pic_trendlijnen[s];
            auto* vakje = platform::Maak<QCheckBox>(
                strook, i < 8 ? QStringLiteral("Teken_lijn(%1)").arg(i) : QStringLiteral("Teken_dag"));
            // At first series 0, 1 and 2 and the time-lines box are ticked.
            vakje->setChecked(i <= 2 || i == 8);
            platform::Plaats(vakje, 360, Strookrijen[s][r], 1575, 255);
            if (i < 8) {
                auto* staal = platform::Maak<QLabel>(strook, QStringLiteral("Bar_kleur(%1)").arg(i));
                staal->setFrameShape(QFrame::Box);
                Achtergrond(staal, meerdaags::Reekskleur(i));
                platform::Plaats(staal, 60, Strookrijen[0][r], 255, 255);
                Teken_lijn[static_cast<std::size_t>(i)] = vakje;
            } else {
                Teken_dag = vakje;
            }
            // Any tick or untick redraws the whole chart from periode_.
            connect(vakje, &QCheckBox::clicked, this, [this] { Teken_Trendgrafiek(); });
        }

    // The recommended amounts against the average, the top five and the
    // consumption list.
    Pic_Behoefte = new Behoeftepaneel(inhoud);
    Pic_top5 = new Top5paneel(inhoud, Legenda_Breedte);
    Pic_uittreksel = platform::Maak<QWidget>(inhoud, QStringLiteral("Pic_uittreksel"));
    LV_uittreksel =
        Nieuwe_Consumptielijst(Pic_uittreksel, [this](int kolom) { LV_uittreksel_ColumnClick(kolom); });

    // All four views start hidden; a toolbar button shows its own.
    Pic_Behoefte->hide();
    Pic_top5->hide();
    Pic_uittreksel->hide();
    setWidget(inhoud);
    Set_Taal();
}

void DV_tb_meerdaags::Form_Load()
{
    Vang(QStringLiteral("#F12-0"), [this] {
        // The layout comes first, so that the views have their sizes before anything is drawn in
        // them.
        Interface_Draw();
        Set_Taal();
        Top5_Menukeuze = 0;
        Tijdlijn_Modus = 0;
        // With 0 no menu item is enabled, since no menu number matches.
        Zet_Menus(0);
        // Shown before the days are read, so that the caption tells each
        // step of the reading.
        show();
        // Painted at once, as the reading that follows runs no window events.
        repaint();
        Lees_Dagbestanden();
        Refresh_Meerdaagsuittreksel();
    });
}

void DV_tb_meerdaags::Form_Unload() {}

// Run for a new layout: the layout first, then everything whose look depends on the sizes.
void DV_tb_meerdaags::Herschik()
{
    Interface_Draw();
    Set_Kolombreedtes();
    Genereer_Voedingsbehoefte();
    Maak_Top5();
    Teken_Trendgrafiek();
}

// ---- Reading ----------------------------------------------------------------

void DV_tb_meerdaags::Lees_Dagbestanden()
{
    Vang(QStringLiteral("#F12-15"), [this] {
        // Checked before reading, so the numbers in the day files are read under the decimal
        // setting in use.
        Check_Decimaal_Gewijzigd();
        meerdaags::Lezing l;
        {
            // Scoped so the hourglass ends before the reports below.
            platform::Zandloper zandloper;
            // Items 148 to 151: reading, sorting, reading the files, the
            // chart's percentages.
            l = meerdaags::Lees_Periode(Dag_Map, [this](meerdaags::Leesstap stap) {
                // Leesstap 0 to 3 map onto items 148 to 151.
                setWindowTitle(T()[148 + static_cast<int>(stap)]);
                // The title bar at once: no window events run meanwhile.
                QStyleOptionTitleBar optie;
                optie.initFrom(this);
                repaint(0, 0, width(), style()->pixelMetric(QStyle::PM_TitleBarHeight, &optie, this));
            });
        }
        periode_ = std::move(l.periode);
        // Reports the days the reading skipped, under this step's code.
        Meld_Beschadigde_Dagen(QStringLiteral("#F12-15"), l.overgeslagen);
        // The chart counts the period's days in 16 bits: a period longer
        // than that (some ninety years) gets the report of its count here,
        // once an opening, and the chart draws its grid only, silently.
        if (!periode_.leeg()) Dagen_Tussen(periode_.lst_dates_sorted.first(), periode_.lst_dates_sorted.last());
        // TeWeinig shows the three texts 145 to 147 in one box; periode_ is still taken as read.
        if (l.uitkomst == meerdaags::Leesuitkomst::TeWeinig)
            platform::Melding(T()[145] + u'\n' + T()[146] + QStringLiteral("\n\n") + T()[147], platform::Knoppen::Ok,
                              platform::Icoon::Uitroep);
    });
}

void DV_tb_meerdaags::Zet_Standaardwaarden()
{
    Vang(QStringLiteral("#F12-1"), [] {
        // Set on every call, also when the day has no age.
        Meerdaags_Keuze.Leeftijdsgroep = 6;
        // Without an age the gender is left as it was; Geslacht_Van below zero also leaves it.
        if (DV_data.L_gegevens.value(Daggegevens::Age).isEmpty()) return;
        const int g = meerdaags::Geslacht_Van(DV_data.L_gegevens.value(Daggegevens::Gender));
        if (g >= 0) Meerdaags_Keuze.Geslacht = static_cast<float>(g);
    });
}

void DV_tb_meerdaags::Refresh_Meerdaagsuittreksel()
{
    Vang(QStringLiteral("#F12-2"), [this] {
        // Order matters: Maak_Top5 reads its rows from the list Maak_Consumptielijst just filled,
        // and Set_Taal last redoes the texts of what was drawn.
        Zet_Standaardwaarden();
        Maak_Consumptielijst();
        // Forces Maak_Top5 to compute the top five again instead of only redrawing top5_.
        top5_gevuld_ = false; // the list was built anew
        Maak_Top5();
        Teken_Trendgrafiek();
        Genereer_Voedingsbehoefte();
        Set_Taal();
    });
}

// ---- The trend chart ----------------------------------------------------------

void DV_tb_meerdaags::Teken_Trendgrafiek()
{
    Vang(QStringLiteral("#F12-16"), [this] {
        std::array<bool, 8> vakjes{};
        // The eight series boxes decide which series are drawn; the time-lines box is passed on
        // its own.
        for (std::size_t i = 0; i < 8; ++i) vakjes[i] = Teken_lijn[i]->isChecked();
        meerdaags::Grafiek g = meerdaags::Teken_Trendgrafiek(periode_, naarTwips(Pic_Grafiek->width()),
                                                             naarTwips(Pic_Grafiek->height()), Tijdlijn_Modus, vakjes,
                                                             Teken_dag->isChecked());
        // When nothing could be drawn, the surfaces keep their last drawing.
        if (!g.getekend) return;
        Pic_Grafiek->Zet(std::move(g.grafiek), {});
        Pic_Grafiek_top->Zet(std::move(g.top), {});
        Pic_txt->Zet({}, std::move(g.labels));
    });
}

// ---- Recommended against the average -------------------------------------------

void DV_tb_meerdaags::Genereer_Voedingsbehoefte()
{
    Vang(QStringLiteral("#F12-8"), [this] {
        const auto gemiddeld = meerdaags::Gemiddelden(periode_);
        // Without an average (for instance no days), the bars are not drawn again.
        if (gemiddeld) Maak_Voedingsbehoefte(*gemiddeld);
    });
}

void DV_tb_meerdaags::Maak_Voedingsbehoefte(const Voedingsvector& gemiddeld)
{
    Vang(QStringLiteral("#F12-9"), [&] {
        // Geslacht 0 loads the values for men, 1 those for women; any other value loads nothing
        // and the bars show whatever Aanbevolen held before.
        if (Meerdaags_Keuze.Geslacht == 0) Laad_Voedingsbehoefte_Man(Meerdaags_Keuze);
        else if (Meerdaags_Keuze.Geslacht == 1) Laad_Voedingsbehoefte_Vrouw(Meerdaags_Keuze);
        // Built once and kept for every later call.
        static const uittreksel::Balktaal Taal{&Taal_Meerdaags, 63, {64, 65, 66, 67, 68, 69, 70}, 71,
                                               {78, 79, 80, 81, 82, 83, 84}, 85, {86, 87, 88, 89, 90, 91, 92}, 93};
        Pic_Behoefte->Teken_Balken(Meerdaags_Keuze.Aanbevolen, gemiddeld, Taal, 7);
        Zet_Statusteksten();
    });
}

void DV_tb_meerdaags::Plaats_Balken()
{
    Vang(QStringLiteral("#F12-14"), [this] { Pic_Behoefte->Plaats_Balken(false, 2500, 7, Balknamen()); });
}

QStringList DV_tb_meerdaags::Balknamen()
{
    QStringList namen;
    // Items 137 to 143, one per bar.
    for (int r = 0; r < 7; ++r) namen.append(T()[137 + r]);
    return namen;
}

// ---- The consumption list ------------------------------------------------------

void DV_tb_meerdaags::Maak_Consumptielijst()
{
    // With no period or no totals the list keeps its old rows and no hourglass or progress shows.
    if (periode_.leeg() || periode_.lst_totaal.isEmpty()) return;
    platform::Zandloper zandloper;
    Vang(QStringLiteral("#F12-10"), [this] {
        // First the fold of every entry, then a row per food item.
        Zet_Staptekst(T()[112] + QStringLiteral(" (1/3)"));
        // The first bar counts entries; it is set to full once the fold is done.
        Begin_Voortgang(periode_.lst_totaal.size());
        const auto rijen =
            meerdaags::Consumptielijst(periode_.lst_totaal, Lees_Getal(Settings[SettingsLid::Gewichtseenheid]) == 1);
        Zet_Voortgang(periode_.lst_totaal.size());
        Zet_Staptekst(T()[113] + QStringLiteral(" (2/3)"));
        Begin_Voortgang(static_cast<qsizetype>(rijen.size()));
        QStringList koppen{QStringLiteral("#")};
        // The '#' column and items 101 to 111: twelve columns in all.
        for (int i = 101; i <= 111; ++i) koppen.append(T()[i]);
        platform::Zet_Eigen_Sortering(LV_uittreksel, false);
        uittreksel::Vul_Consumptielijst(LV_uittreksel, koppen, rijen, [this](qsizetype k) { Zet_Voortgang(k); });
        Set_Kolombreedtes();
        Zet_Statusteksten();
    });
    // Outside the Vang block, so the bar is hidden and the caption set back after the block,
    // however it ends.
    Einde_Voortgang();
    setWindowTitle(T()[0]);
}

void DV_tb_meerdaags::Set_Kolombreedtes()
{
    // Always the shared widths from uittreksel, whatever the list holds.
    Zet_Lijstkolommen(LV_uittreksel, uittreksel::Kolombreedtes);
}

void DV_tb_meerdaags::LV_uittreksel_ColumnClick(int kolom)
{
    Vang(QStringLiteral("#F12-4"),
         [&] { Sorteer_Lijstkolom(LV_uittreksel, kolom, Tekst_Sorteerkolom, Meerdaags_Numeriek_Aflopend); });
}

// ---- The top five ----------------------------------------------------------------

void DV_tb_meerdaags::Maak_Top5()
{
    // With no period the top five is left as it was.
    if (periode_.leeg()) return;
    // The progress caption and step text stand only while the pie is built.
    struct Titel {
        DV_tb_meerdaags* v;
        // Runs on every way out of Maak_Top5, the early return inside the block included, so the
        // step caption and panel 3 never outlive the build.
        ~Titel()
        {
            v->setWindowTitle(Taal_Meerdaags[0]);
            v->Panelen[2]->clear();
        }
    } titel{this};
    Vang(QStringLiteral("#F12-11"), [this] {
        Zet_Staptekst(T()[115] + QStringLiteral(" (3/3)"));
        // Top5_Voedingsstof is a float; a stored 9 becomes 6, a negative value 0.
        const int code = std::clamp(static_cast<int>(Top5_Voedingsstof), 0, 6);
        // Computed anew only when the list changed (top5_gevuld_ false) or a menu choice asked for
        // it (Top5_Menukeuze 1); a new layout or language only redraws top5_.
        if (!top5_gevuld_ || Top5_Menukeuze != 0) {
            const auto rijen = uittreksel::Top5_Rijen(LV_uittreksel, code);
            // The sort runs no window events; the bar follows its rows.
            if (rijen.size() >= 6) Begin_Voortgang(static_cast<qsizetype>(rijen.size()) - 1);
            top5_ = uittreksel::Bereken_Top5(rijen, code, Top5_Items, [this](qsizetype i) { Zet_Voortgang(i); });
            Einde_Voortgang();
            Pic_top5->Zet_Titel(top5_.titel);
            // When there were too few rows, top5_gevuld_ stays false so the next call tries again,
            // and Top5_Menukeuze is left as it was.
            top5_gevuld_ = top5_.genoeg;
            if (!top5_.genoeg) {
                Pic_top5->Toon_Leeg(top5_);
                return;
            }
        }
        // Back to 0 so later calls reuse top5_ until the list or the menu changes.
        Top5_Menukeuze = 0;
        // Drawn again from what was made, in the language in use.
        uittreksel::Top5_Teksten(top5_, Top5_Items);
        Pic_top5->Zet_Titel(top5_.titel);
        Pic_top5->Teken(top5_, QStringLiteral("#F12-12"));
        Zet_Statusteksten();
    });
    Einde_Voortgang();
}

// ---- The progress bar ---------------------------------------------------------------

// Over status panel 2, 40 twips inside it, as high as the status bar less 60
// twips.
void DV_tb_meerdaags::Plaats_Voortgang()
{
    // Makes the status bar lay out now, so panel 2's geometry read below is current.
    if (StatusBar->layout()) StatusBar->layout()->activate();
    const QRect paneel = Panelen[1]->geometry();
    // The widths never go below zero in a status bar narrower than the margins.
    ProgressBar->setGeometry(paneel.left() + Px(40), Px(40), std::max(0, paneel.width() - Px(80)),
                             std::max(0, StatusBar->height() - Px(60)));
    ProgressBar->raise();
}

void DV_tb_meerdaags::Begin_Voortgang(qsizetype maximum)
{
    Plaats_Voortgang();
    // A negative maximum becomes 0; one beyond int is cut to INT_MAX.
    ProgressBar->setRange(0, static_cast<int>(std::clamp<qsizetype>(maximum, 0, INT_MAX)));
    ProgressBar->setValue(0);
    ProgressBar->show();
    ProgressBar->repaint();
    // Starting the clock here means a step within 40 ms of the start is not painted unless it is
    // the end.
    voortgang_getoond_.start();
}

// The bar paints itself at once (repaint, no window events) where its
// filled part grows by a step it can show, so a long build costs no more
// than a paint per visible step; and no more often than the eye follows: a
// paint costs as much as a hundred rows of the list. Its end always shows.
void DV_tb_meerdaags::Zet_Voortgang(qsizetype waarde)
{
    if (ProgressBar->isHidden()) return;
    // The value is held to the bar's range before it is compared.
    const int stand = static_cast<int>(std::clamp<qsizetype>(waarde, 0, ProgressBar->maximum()));
    // With a maximum of 1000, a value of 500 twenty milliseconds after the last paint is skipped;
    // 1000 is always set.
    if (stand < ProgressBar->maximum() && voortgang_getoond_.isValid() && voortgang_getoond_.elapsed() < 40) return;
    ProgressBar->setValue(stand);
    voortgang_getoond_.start();
}

void DV_tb_meerdaags::Einde_Voortgang()
{
    // Set back to 0 after hiding, so the next Begin_Voortgang starts from an empty bar.
    ProgressBar->hide();
    ProgressBar->setValue(0);
}

void DV_tb_meerdaags::Zet_Staptekst(const QString& tekst)
{
    setWindowTitle(tekst);
    Panelen[2]->setText(tekst);
    // Painted at once, as the builds that set step texts run no window events.
    Panelen[2]->repaint();
}

// ---- Frame: toolbar, status bar, layout, texts ---------------------------------------

void DV_tb_meerdaags::Zet_Menus(int knop)
{
    // Only the menu of the pressed button is enabled: button 2 enables menu 2, button 4 and 0
    // enable none.
    for (int m = 0; m < 3; ++m)
        for (QAction* a : items[static_cast<std::size_t>(m)]) a->setEnabled(knop == m + 1);
}

void DV_tb_meerdaags::Toolbar_ButtonClick(int knop)
{
    Vang(QStringLiteral("#F12-6"), [&] {
        // Any other number changes no view, but the status texts below are still set.
        if (knop >= 1 && knop <= 4) {
            // Remembered for the menu clicks, the status texts and Set_Taal.
            ingedrukt_ = knop;
            Pic_grafiekbox->setVisible(knop == 1);
            Pic_Behoefte->setVisible(knop == 2);
            Pic_uittreksel->setVisible(knop == 4);
            Pic_top5->setVisible(knop == 3);
            for (int k = 1; k <= 4; ++k) knoppen[static_cast<std::size_t>(k - 1)]->setChecked(k == knop);
            Zet_Menus(knop);
            // Status1 gives panel 1's item per button: button 2 shows item 59.
            Panelen[0]->setText(T()[Status1[knop - 1]]);
        }
        Zet_Statusteksten();
    });
}

void DV_tb_meerdaags::Toolbar_ButtonMenuClick(int index)
{
    Vang(QStringLiteral("#F12-7"), [&] {
        // Menu items 1 to 7 choose nutrients 0 to 6 for the top five.
        if (ingedrukt_ == 3 && index >= 1 && index <= 7) Top5_Voedingsstof = static_cast<float>(index - 1);
        if (ingedrukt_ == 2) uittreksel::Kies_Aanbeveling(Meerdaags_Keuze, index);
        // Items 1 and 2 choose time-line mode 0 or 1; any other item of this menu only redraws the
        // chart.
        if (ingedrukt_ == 1 && (index == 1 || index == 2)) Tijdlijn_Modus = index - 1;
        if (ingedrukt_ == 1) Teken_Trendgrafiek();
        if (ingedrukt_ == 2) Genereer_Voedingsbehoefte();
        if (ingedrukt_ == 3) {
            // Makes Maak_Top5 compute the top five anew for the new choice.
            Top5_Menukeuze = 1;
            Maak_Top5();
        }
    });
}

void DV_tb_meerdaags::Zet_Statusteksten()
{
    Vang(QStringLiteral("#F12-5"), [this] {
        // Button 1 shows item 154 and the user's name; button 4 shows item 56 and the list's row
        // count.
        if (ingedrukt_ == 1) Panelen[1]->setText(T()[154] + u' ' + Gebruiker);
        // Cleared for every button, so no step text remains.
        Panelen[2]->clear();
        if (ingedrukt_ == 2)
            Panelen[1]->setText(meerdaags::Status_Aanbeveling(Meerdaags_Keuze.Geslacht, Meerdaags_Keuze.Leeftijdsgroep));
        if (ingedrukt_ == 3) Panelen[1]->setText(meerdaags::Status_Top5(Top5_Voedingsstof));
        if (ingedrukt_ == 4) Panelen[1]->setText(T()[56] + u' ' + Geheel(LV_uittreksel->topLevelItemCount()));
    });
}

void DV_tb_meerdaags::Interface_Draw()
{
    Vang(QStringLiteral("#F12-3"), [this] {
        // The limits are given in twips and turned into pixels.
        setMinimumSize(naarPixels(9200), naarPixels(5500));
        setMaximumSize(naarPixels(11400), naarPixels(11900));
        // Begrens_Venster keeps the size in twips within the window's bounds, and the kader
        // applies it.
        const auto [W, H] = meerdaags::Begrens_Venster(naarTwips(width()), naarTwips(height()));
        kader->Begrens(W, H);
        // Read before the bars are placed; the status bar's height, returned by Plaats_Balken, is
        // then taken off.
        const int binnenB = inhoud->width(), binnenH = inhoud->height();
        const int balk = kader->Plaats_Balken();
        Panelen[0]->setMinimumWidth(Px(1500));
        Panelen[2]->setFixedWidth(Px(2300));

        // The views fill the inside between toolbar and status bar.
        const double b = naarTwips(binnenB), h = std::max(0, naarTwips(binnenH - balk) - Toolbar_Hoogte);
        const Vlak paneel{0, Toolbar_Hoogte, b, h};
        Zet(Pic_grafiekbox, paneel);
        // The chart frame leaves Strook_Hoogte at the bottom for the strips.
        const Vlak frame{0, 0, b, std::max(0.0, h - Strook_Hoogte)};
        Zet(Pic_grafiekFrame, frame);
        // The chart body starts 500 twips from the left, after the label column, under a 200-twip
        // top band.
        const Vlak top{500, 0, std::max(0.0, b - 560), 200};
        Zet(Pic_Grafiek_top, top);
        Zet(Pic_Grafiek, {500, 200, top.width, std::max(0.0, frame.height - 200)});
        Zet(Pic_txt_top, {0, 0, 520, 200});
        Zet(Pic_txt, {0, 200, 520, std::max(0.0, frame.height - 200)});
        // The strips at the left, in the middle and at the right; wider
        // than designed where the window has the room, so that the boxes
        // show their texts in every language.
        const double strook = std::max<double>(Strook_Breedte[1], std::floor((b - 240) / 3));
        const double strookLinks[3] = {60, (b - strook) / 2, b - strook - 60};
        for (std::size_t s = 0; s < 3; ++s) {
            const double breedte = std::max<double>(Strook_Breedte[s], strook);
            Zet(Pic_trendlijnen[s], {strookLinks[s], frame.height, breedte, Strook_Hoogte});
            for (std::size_t r = 0; r < 3; ++r) {
                const int i = Strookvakjes[s][r];
                QCheckBox* vakje = i < 8 ? Teken_lijn[static_cast<std::size_t>(i)] : Teken_dag;
                // Each box fills its strip less 420 twips: 2500 for a 2920-wide strip.
                platform::Plaats(vakje, 360, Strookrijen[s][r], static_cast<int>(breedte) - 420, 255);
            }
        }
        Zet(Pic_Behoefte, paneel);
        Plaats_Balken();
        Zet(Pic_uittreksel, paneel);
        Zet(LV_uittreksel, {0, 0, b - 60, h - 60});
        Zet(Pic_top5, paneel);
        Pic_top5->Plaats();
        Plaats_Voortgang();
        // Placed for the new size but hidden: only Begin_Voortgang shows it.
        ProgressBar->hide();
    });
}

void DV_tb_meerdaags::Set_Taal()
{
    setWindowTitle(T()[0]);
    for (int i = 0; i < 4; ++i) {
        // Items 1 to 4 give the button texts, trimmed, and 22 to 25 their tips.
        knoppen[static_cast<std::size_t>(i)]->setText(T()[1 + i].trimmed());
        platform::Zet_Tip(knoppen[static_cast<std::size_t>(i)], T()[22 + i]);
    }
    items[0][0]->setText(T()[155]);
    items[0][1]->setText(T()[156]);
    uittreksel::Zet_Aanbevelingsmenu(items[1], T(), 5, 7, 13);
    for (int i = 0; i < 7; ++i) items[2][static_cast<std::size_t>(i)]->setText(T()[14 + i]);
    // The text item for each series box; box 2 takes item 34, out of the run.
    static constexpr int Vakjes[8] = {26, 27, 34, 29, 30, 31, 32, 33};
    for (std::size_t i = 0; i < 8; ++i) Teken_lijn[i]->setText(T()[Vakjes[i]]);
    Teken_dag->setText(T()[157]);
    Pic_Behoefte->Zet_Bijschriften(Balknamen());
    // What the window drew from the days follows at once too: the list's
    // columns, the bars, the top five and the status bar.
    for (int k = 1; k <= 11 && k < LV_uittreksel->columnCount(); ++k) LV_uittreksel->headerItem()->setText(k, T()[100 + k]);
    // Redraws the bars with their texts in the new language, once days were read.
    if (!periode_.leeg()) Genereer_Voedingsbehoefte();
    // An empty title means no top five was made yet, so there is nothing to redraw.
    if (!top5_.titel.isEmpty()) {
        uittreksel::Top5_Teksten(top5_, Top5_Items);
        Pic_top5->Zet_Titel(top5_.titel);
        if (top5_.genoeg) Pic_top5->Teken(top5_, QStringLiteral("#F12-12"));
        else Pic_top5->Toon_Leeg(top5_);
    }
    // Before any button is pressed the status panels keep their texts.
    if (ingedrukt_ >= 1 && ingedrukt_ <= 4) {
        Panelen[0]->setText(T()[Status1[ingedrukt_ - 1]]);
        Zet_Statusteksten();
    }
}

} // namespace dv
