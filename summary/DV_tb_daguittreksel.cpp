#include "DV_tb_daguittreksel.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Sorteer_Lijst.h"
#include "shell/Plaatjes.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dv {

using uittreksel::Px;
using uittreksel::Serif;
using uittreksel::Vlak;
using uittreksel::Zet;

namespace {
using platform::naarPixels;
using platform::naarTwips;

constexpr int Icoon = 255;
constexpr int Legenda_Breedte = 3735;
// Pixels of the status bar's own margins and spacing around its panels.
constexpr int Statusbar_Rand = 16;

QFont Vet()
{
    QFont f;
    f.setBold(true);
    return f;
}

QLabel* Label(QWidget* ouder, const QString& naam, int l, int t, int b, int h, const QString& tekst = QString())
{
    auto* label = platform::Maak<QLabel>(ouder, naam);
    platform::Plaats(label, l, t, b, h);
    label->setText(tekst);
    return label;
}

// The captions above the seven bars.
QStringList Balkbijschriften()
{
    QStringList namen;
    for (int r = 0; r < 7; ++r) namen.append(Taal_Daguittreksel[100 + r]);
    return namen;
}

// Status panel 1 for each view button.
constexpr int Status1[4] = {23, 44, 45, 46};

QFrame* Lijn(QWidget* ouder, const QString& naam, int l, int t, int r)
{
    auto* lijn = platform::Maak<QFrame>(ouder, naam);
    lijn->setFrameShape(QFrame::HLine);
    lijn->setFrameShadow(QFrame::Sunken);
    platform::Plaats(lijn, l, t - 15, r - l, 30);
    return lijn;
}
} // namespace

// ---- Painted pieces --------------------------------------------------------

namespace uittreksel {

void Klikplaatje::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (soort_ == Pijl) {
        QPainterPath pijl;
        const double m = r.center().y();
        pijl.moveTo(r.left(), m - r.height() * 0.18);
        pijl.lineTo(r.left() + r.width() * 0.5, m - r.height() * 0.18);
        pijl.lineTo(r.left() + r.width() * 0.5, r.top());
        pijl.lineTo(r.right(), m);
        pijl.lineTo(r.left() + r.width() * 0.5, r.bottom());
        pijl.lineTo(r.left() + r.width() * 0.5, m + r.height() * 0.18);
        pijl.lineTo(r.left(), m + r.height() * 0.18);
        pijl.closeSubpath();
        p.setPen(QPen(QColor(0, 100, 0), 1));
        p.setBrush(QColor(0, 170, 0));
        p.drawPath(pijl);
        return;
    }
    // Two corners pointing apart: the window changes size.
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
    p.drawRect(r);
    const QPointF a(r.left() + 3, r.bottom() - 3), b(r.right() - 3, r.top() + 3);
    p.drawLine(a, b);
    p.drawLine(b, b + QPointF(-4, 0));
    p.drawLine(b, b + QPointF(0, 4));
}

void Klikplaatje::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Klik();
}

} // namespace uittreksel

// ---- The window -------------------------------------------------------------

DV_tb_daguittreksel::DV_tb_daguittreksel()
    : Toolvenster({VensterId::Daguittreksel, Scherm::Daguittreksel, &Open_Daguittreksel, 13, "DV_tb_daguittreksel"})
{
    using namespace uittreksel;
    kader = new Uittrekselkader(this, QStringLiteral("DV_tb_daguittreksel"), &Open_Daguittreksel,
                                QStringLiteral("#F9-13"), [this] { Herschik(); });
    inhoud = kader->inhoud;
    Toolbar = kader->Toolbar;
    StatusBar = kader->StatusBar;
    Panelen = kader->Panelen;
    Toolbar->setIconSize(QSize(16, 16));
    setWindowIcon(QIcon(Teken_Plaatje(Plaatje::Uittreksel, 16)));
    menu_aanbeveling = platform::Maak<QMenu>(this, QStringLiteral("menu_aanbeveling"));
    menu_top5 = platform::Maak<QMenu>(this, QStringLiteral("menu_top5"));
    const auto menuklik = [this](int positie) { Toolbar_ButtonMenuClick(positie); };
    items_aanbeveling = Vul_Menu(menu_aanbeveling, QStringLiteral("menu_aanbeveling"), 11, {3, 10}, menuklik);
    items_top5 = Vul_Menu(menu_top5, QStringLiteral("menu_top5"), 7, {}, menuklik);
    for (int i = 0; i < 4; ++i) {
        static constexpr Plaatje Iconen[4] = {Plaatje::Uittreksel, Plaatje::Favoriet, Plaatje::Lijsten,
                                              Plaatje::Profiel};
        QMenu* menu = i == 0 ? menu_aanbeveling : i == 1 ? menu_top5 : nullptr;
        kader->Maak_Knop(i, menu, Qt::ToolButtonTextBesideIcon, [this](int knop) { Toolbar_ButtonClick(knop); })
            ->setIcon(Knop_Icoon(Iconen[i]));
    }
    knoppen = kader->knoppen;

    // The bars.
    Pic_Behoefte = new Behoeftepaneel(inhoud);
    Pic_rescale = new Klikplaatje(Pic_Behoefte, Klikplaatje::Schaal);
    Pic_rescale->setObjectName(QStringLiteral("Pic_rescale"));
    Pic_rescale->setCursor(Qt::PointingHandCursor);
    connect(Pic_rescale, &Klikplaatje::Klik, this, [this] { Pic_rescale_Click(); });

    // The top five.
    Pic_top5 = new Top5paneel(inhoud, Legenda_Breedte);

    // The merged list.
    Pic_uittreksel = platform::Maak<QWidget>(inhoud, QStringLiteral("Pic_uittreksel"));
    LV_uittreksel = Nieuwe_Consumptielijst(Pic_uittreksel, [this](int kolom) { LV_uittreksel_ColumnClick(kolom); });

    // The BMI panel.
    Pic_BMI = platform::Maak<QWidget>(inhoud, QStringLiteral("Pic_BMI"));
    const int rijen[7][4] = {{120, 120, 2775, 200}, {120, 480, 735, 255},  {120, 960, 735, 255}, {120, 1440, 735, 255},
                             {120, 1920, 2775, 195}, {120, 2280, 855, 255}, {120, 2760, 855, 255}};
    for (int i = 0; i < 7; ++i) {
        txt[static_cast<std::size_t>(i)] = Label(Pic_BMI, QStringLiteral("txt_%1").arg(i), rijen[i][0], rijen[i][1],
                                                 rijen[i][2], rijen[i][3]);
        if (i == 0 || i == 3 || i == 4) txt[static_cast<std::size_t>(i)]->setFont(Vet());
    }
    Lijn(Pic_BMI, QStringLiteral("Line2"), 120, 360, 2640);
    Lijn(Pic_BMI, QStringLiteral("Line3"), 120, 2160, 2640);
    const QString& streep = uittreksel::BMI_Geen;
    lbl_lengte = Label(Pic_BMI, QStringLiteral("lbl_lengte"), 1080, 480, 1575, 255, streep);
    lbl_lengte_feet = Label(Pic_BMI, QStringLiteral("lbl_lengte_feet"), 1080, 720, 1575, 255, streep);
    lbl_gewicht = Label(Pic_BMI, QStringLiteral("lbl_gewicht"), 1080, 960, 1575, 255, streep);
    lbl_gewicht_lbs = Label(Pic_BMI, QStringLiteral("lbl_gewicht_lbs"), 1080, 1200, 1575, 255, streep);
    lbl_bmiscore = Label(Pic_BMI, QStringLiteral("lbl_bmiscore"), 1080, 1440, 1575, 255, streep);
    lbl_bmiscore->setFont(Vet());
    lbl_ideaalmin = Label(Pic_BMI, QStringLiteral("lbl_ideaalmin"), 1080, 2280, 1695, 255, streep);
    lbl_ideaalmin_lbs = Label(Pic_BMI, QStringLiteral("lbl_ideaalmin_lbs"), 1080, 2520, 1695, 255, streep);
    lbl_ideaalmax = Label(Pic_BMI, QStringLiteral("lbl_ideaalmax"), 1080, 2760, 1695, 255, streep);
    lbl_ideaalmax_lbs = Label(Pic_BMI, QStringLiteral("lbl_ideaalmax_lbs"), 1080, 3000, 1695, 255, streep);
    lbl_pijlbar = platform::Maak<QLabel>(Pic_BMI, QStringLiteral("lbl_pijlbar"));
    lbl_pijlbar->resize(naarPixels(375), 1);
    for (int b = 0; b < 16; ++b) {
        const QString naam = b == 0 ? QStringLiteral("lbl_bmi_top")
                             : b == 15 ? QStringLiteral("lbl_bmi_bottum")
                                       : QStringLiteral("lbl_bmi(%1)").arg(b - 1);
        QLabel* band = platform::Maak<QLabel>(Pic_BMI, naam);
        band->setText(BMI_Bijschrift(b));
        band->setAlignment(Qt::AlignCenter);
        band->setFont(Serif(6));
        band->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: black; border: 1px solid black; }")
                                .arg(BMI_Kleur(b).name()));
        schaal_[static_cast<std::size_t>(b)] = band;
    }
    pic_pijl = new Klikplaatje(Pic_BMI, Klikplaatje::Pijl);
    pic_pijl->setObjectName(QStringLiteral("pic_pijl"));
    pic_pijl->resize(Px(200), Px(190));
    pic_pijl->raise();

    setWidget(inhoud);
    Set_Taal();
}

QWidget* DV_tb_daguittreksel::Paneel(int knop) const
{
    switch (knop) {
    case 1: return Pic_Behoefte;
    case 2: return Pic_top5;
    case 3: return Pic_uittreksel;
    default: return Pic_BMI;
    }
}

void DV_tb_daguittreksel::Form_Load()
{
    Interface_Draw();
    Set_Taal();
    Toon_Paneel(1);
    Zet_Menus(false, false);
    Laad_Standaard_Keuzes();
    Refresh_Daguittreksel();
    Bereken_Totalen();
}

void DV_tb_daguittreksel::Herschik()
{
    Interface_Draw();
    Zet_Uittreksel_Kolombreedtes();
    Bereken_Totalen();
    Teken_Top5();
    Refresh_BMI();
}

void DV_tb_daguittreksel::Interface_Draw()
{
    Vang(QStringLiteral("#F9-3"), [this] {
        const bool klein = Daguittreksel_Klein == 1;
        // The limits, kept by the window manager too.
        if (klein) {
            setMinimumSize(naarPixels(7000), naarPixels(2400));
            setMaximumSize(naarPixels(11400), naarPixels(2400));
        } else {
            setMinimumSize(naarPixels(8500), naarPixels(4400));
            setMaximumSize(naarPixels(11400), naarPixels(11900));
        }
        const auto [W, H] = uittreksel::Begrens_Venster(naarTwips(width()), naarTwips(height()), klein);
        kader->Begrens(W, H);
        knoppen[1]->setEnabled(!klein);
        knoppen[2]->setEnabled(!klein);
        StatusBar->setVisible(!klein);
        Toolbar->setVisible(!klein);

        const int binnenB = inhoud->width(), binnenH = inhoud->height();
        const int balk = klein ? 0 : kader->Plaats_Balken();
        const uittreksel::Indeling ind =
            uittreksel::Bereken_Indeling(W, H, klein, Legenda_Breedte, naarTwips(binnenB), Icoon);
        Zet_Paneelbreedtes(ind.panelen);

        // The panels keep the design's sizes, within the room the frame leaves.
        const auto binnen = [&](Vlak v) {
            v.width = std::min(v.width, static_cast<double>(naarTwips(binnenB)) - v.left);
            v.height = std::min(v.height, static_cast<double>(naarTwips(binnenH - balk)) - v.top);
            v.height = std::max(0.0, v.height);
            return v;
        };
        const Vlak behoefte = binnen(ind.behoefte);
        Zet(Pic_Behoefte, behoefte);
        Plaats_Behoefte_Balken();
        const Vlak paneel = binnen(ind.uittreksel);
        Zet(Pic_uittreksel, paneel);
        Zet(LV_uittreksel, {0, 0, paneel.width - 60, paneel.height - 60});
        Zet(Pic_top5, paneel);
        Pic_top5->Plaats();
        Zet(Pic_BMI, paneel);
        Teken_BMI_Schaal();
        Zet(Pic_rescale, {behoefte.width - Icoon - 60, behoefte.height - Icoon - 60, Icoon, Icoon});
        Pic_rescale->raise();
    });
}

void DV_tb_daguittreksel::Plaats_Behoefte_Balken()
{
    Vang(QStringLiteral("#F9-14"), [this] {
        const bool klein = Daguittreksel_Klein == 1;
        Pic_Behoefte->Plaats_Balken(klein, 0, klein ? 6 : 7, klein ? QStringList() : Balkbijschriften());
    });
}

void DV_tb_daguittreksel::Maak_Voedingsbehoefte(const float& kj, const float& kcal, const float& fatU,
                                                const float& fatS, const float& sodium, const float& protein,
                                                const float& carbs)
{
    Vang(QStringLiteral("#F9-8"), [&] {
        if (Daguittreksel_Keuze.Geslacht == 0) Laad_Voedingsbehoefte_Man(Daguittreksel_Keuze);
        else if (Daguittreksel_Keuze.Geslacht == 1) Laad_Voedingsbehoefte_Vrouw(Daguittreksel_Keuze);
        const Voedingsvector gebruikt{kj, kcal, fatU, fatS, sodium, protein, carbs};
        gebruikt_ = gebruikt;
        Pic_Behoefte->Teken_Balken(Daguittreksel_Keuze.Aanbevolen, gebruikt, uittreksel::Daguittreksel_Balktaal(),
                                   Daguittreksel_Klein == 1 ? 6 : 7);
        Pic_rescale->raise();
        Set_Statustekst();
    });
}

void DV_tb_daguittreksel::Refresh_Daguittreksel()
{
    Vang(QStringLiteral("#F9-1"), [this] {
        Refresh_Uittreksel();
        Teken_Top5();
        Refresh_BMI();
        Set_Taal();
    });
}

void DV_tb_daguittreksel::Set_Taal()
{
    const TaalSectie& T = Taal_Daguittreksel;
    setWindowTitle(uittreksel::Venstertitel());
    for (int i = 0; i < 4; ++i) {
        platform::Zet_Tip(knoppen[static_cast<std::size_t>(i)], T[1 + i]);
        knoppen[static_cast<std::size_t>(i)]->setText(T[15 + i]);
    }
    platform::Zet_Tip(Pic_rescale, Daguittreksel_Klein == 1 ? T[6] : T[5]);
    for (int i = 0; i < 7; ++i) txt[static_cast<std::size_t>(i)]->setText(T[7 + i]);
    uittreksel::Zet_Aanbevelingsmenu(items_aanbeveling, T, 19, 27, 33);
    static constexpr int Top5[7] = {100, 101, 102, 103, 105, 104, 106};
    for (int i = 0; i < 7; ++i) items_top5[static_cast<std::size_t>(i)]->setText(T[Top5[i]]);
    // The bars' captions and the status bar follow the language at once (the
    // status bar once a view has been chosen: opening writes no panel 1),
    // and so do the texts drawn from the day: the list's columns, the bars'
    // values and tooltips, the top five.
    Pic_Behoefte->Zet_Bijschriften(Balkbijschriften());
    for (int k = 1; k <= 11 && k < LV_uittreksel->columnCount(); ++k) LV_uittreksel->headerItem()->setText(k, T[70 + k]);
    if (gebruikt_) {
        const Voedingsvector g = *gebruikt_;
        Maak_Voedingsbehoefte(g[0], g[1], g[2], g[3], g[4], g[5], g[6]);
    }
    if (!Pic_top5->lbl_soort->text().isEmpty()) Teken_Top5();
    if (!Panelen[0]->text().isEmpty()) {
        Panelen[0]->setText(T[Status1[ingedrukt_ - 1]]);
        if (ingedrukt_ == 4) Panelen[1]->setText(T[47]);
        Set_Statustekst();
    }
}

void DV_tb_daguittreksel::Zet_Menus(bool aanbeveling, bool top5)
{
    for (QAction* a : items_aanbeveling) a->setEnabled(aanbeveling);
    for (QAction* a : items_top5) a->setEnabled(top5);
}

void DV_tb_daguittreksel::Toon_Paneel(int knop)
{
    ingedrukt_ = knop;
    for (int k : {1, 3, 2, 4}) Paneel(k)->setVisible(k == knop);
    for (int k = 1; k <= 4; ++k) knoppen[static_cast<std::size_t>(k - 1)]->setChecked(k == knop);
}

void DV_tb_daguittreksel::Toolbar_ButtonClick(int knop)
{
    Vang(QStringLiteral("#F9-6"), [&] {
        if (knop < 1 || knop > 4) return;
        Toon_Paneel(knop);
        Zet_Menus(knop == 1, knop == 2);
        Panelen[0]->setText(Taal_Daguittreksel[Status1[knop - 1]]);
        if (knop == 4) Panelen[1]->setText(Taal_Daguittreksel[47]);
        Set_Statustekst();
    });
}

void DV_tb_daguittreksel::Toolbar_ButtonMenuClick(int positie)
{
    Vang(QStringLiteral("#F9-7"), [&] {
        if (ingedrukt_ == 2 && positie >= 1 && positie <= 7) Top5_Voedingsstof = static_cast<float>(positie - 1);
        if (ingedrukt_ == 1) uittreksel::Kies_Aanbeveling(Daguittreksel_Keuze, positie);
        if (ingedrukt_ == 2) Teken_Top5();
        if (ingedrukt_ == 1) Bereken_Totalen();
    });
}

void DV_tb_daguittreksel::Pic_rescale_Click()
{
    Vang(QStringLiteral("#F9-2"), [this] {
        const int stap = naarPixels(2000);
        if (Daguittreksel_Klein != 1) {
            move(x(), y() + stap);
            Daguittreksel_Klein = 1;
            Interface_Draw();
            Bereken_Totalen();
            Refresh_Daguittreksel();
            Toon_Paneel(1);
            Zet_Menus(true, false);
            Panelen[0]->setText(Taal_Daguittreksel[23]);
            Set_Statustekst();
        } else {
            move(x(), y() - stap);
            Daguittreksel_Klein = 0;
            Interface_Draw();
            Bereken_Totalen();
            Refresh_Daguittreksel();
        }
    });
}

void DV_tb_daguittreksel::Zet_Paneelbreedtes(const std::array<int, 3>& ontwerp)
{
    // The design's widths, widened where a text in the language in use needs
    // more; the last panel gives up the room.
    const auto Nodig = [](const QLabel* l) {
        const QFontMetrics maat = l->fontMetrics();
        return maat.horizontalAdvance(l->text()) + 2 * l->frameWidth() + maat.horizontalAdvance(u'x');
    };
    const int totaal = std::max(0, inhoud->width() - Statusbar_Rand);
    const int p1 = std::min(totaal, std::max(Px(ontwerp[0]), Nodig(Panelen[0])));
    const int p2 = std::min(totaal - p1, std::max(Px(ontwerp[1]), Nodig(Panelen[1])));
    Panelen[0]->setFixedWidth(p1);
    Panelen[1]->setFixedWidth(p2);
    Panelen[2]->setFixedWidth(std::max(0, totaal - p1 - p2));
}

void DV_tb_daguittreksel::Set_Statustekst()
{
    Vang(QStringLiteral("#F9-5"), [this] {
        if (ingedrukt_ == 1)
            Panelen[1]->setText(
                uittreksel::Status_Aanbeveling(Daguittreksel_Keuze.Geslacht, Daguittreksel_Keuze.Leeftijdsgroep));
        if (ingedrukt_ == 2) Panelen[1]->setText(uittreksel::Status_Top5(Top5_Voedingsstof));
        if (ingedrukt_ == 3) Panelen[1]->setText(Taal_Daguittreksel[43] + u' ' + Geheel(LV_uittreksel->topLevelItemCount()));
        Zet_Paneelbreedtes({1500, 4000, naarTwips(inhoud->width()) - 5500});
    });
}

void DV_tb_daguittreksel::Laad_Standaard_Keuzes()
{
    Vang(QStringLiteral("#F9-0"), [] {
        static const QString Prioriteit[6] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                              QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
        static constexpr float Voedingsstof[6] = {0, 1, 2, 3, 6, 4};
        for (int i = 0; i < 6; ++i)
            if (Profiel[ProfielLid::Priority] == Prioriteit[i]) Top5_Voedingsstof = Voedingsstof[i];
        if (DV_data.L_gegevens.value(Daggegevens::Age).isEmpty()) return;
        Daguittreksel_Keuze.Leeftijdsgroep = 6;
        const QString geslacht = DV_data.L_gegevens.value(Daggegevens::Gender);
        if (geslacht == Taal_Daginstellingen[64]) Daguittreksel_Keuze.Geslacht = 0;
        else if (geslacht == Taal_Daginstellingen[65]) Daguittreksel_Keuze.Geslacht = 1;
    });
}

// ---- The merged list --------------------------------------------------------

void DV_tb_daguittreksel::Refresh_Uittreksel()
{
    platform::Zandloper zandloper;
    Vang(QStringLiteral("#F9-9"), [this] {
        const TaalSectie& T = Taal_Daguittreksel;
        QStringList koppen{QStringLiteral("#")};
        for (int i = 71; i <= 81; ++i) koppen.append(T[i]);
        const uittreksel::Samenvoeging s = uittreksel::Voeg_Samen(
            DV_data.L_ochtend, DV_data.L_middag, DV_data.L_avond, Lees_Getal(Settings[SettingsLid::Gewichtseenheid]) == 1);
        DV_data.Dupe_list = s.regels;
        DV_data.Dupe_list_teller = s.tellers;
        uittreksel::Vul_Consumptielijst(LV_uittreksel, koppen, s.rijen);
        Zet_Uittreksel_Kolombreedtes();
        Set_Statustekst();
    });
}

void Zet_Lijstkolommen(QTreeWidget* lijst, const std::array<double, 12>& aandelen)
{
    // The name is column 1; the unit (3) is text, every other column a number.
    static const QList<int> Getallen{2, 4, 5, 6, 7, 8, 9, 10, 11};
    const double breedte = lijst->width();
    QList<int> b;
    for (double aandeel : aandelen) b.append(static_cast<int>(std::lround(aandeel * breedte)));
    // A number column is exactly as wide as its widest cell or its header
    // needs, and the name column takes the room the numbers leave: each
    // starts at a pixel, the name holding the rest of its share, and is
    // widened to its need at the name's cost.
    for (int c : Getallen)
        if (c < b.size() && b[c] > 0) b[1] += std::exchange(b[c], 1) - 1;
    platform::Zet_Lijstkolommen(lijst, b, 1, Getallen);
}

void Sorteer_Lijstkolom(QTreeWidget* lijst, int kolom, int& tekstkolom, bool& numeriekAflopend)
{
    if (kolom == 1 || kolom == 3) {
        Qt::SortOrder richting = Qt::DescendingOrder;
        if (kolom == tekstkolom)
            richting = lijst->header()->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                 : Qt::AscendingOrder;
        lijst->header()->setSortIndicator(kolom, richting);
        platform::Zet_Eigen_Sortering(lijst, true);
        lijst->sortByColumn(kolom, richting);
        tekstkolom = kolom;
    } else if (kolom == 2 || (kolom >= 4 && kolom <= 11)) {
        numeriekAflopend = !numeriekAflopend;
        platform::Sorteer_Lijst(lijst, kolom, numeriekAflopend);
    }
}

void DV_tb_daguittreksel::Zet_Uittreksel_Kolombreedtes()
{
    Zet_Lijstkolommen(LV_uittreksel, uittreksel::Kolombreedtes);
}

void DV_tb_daguittreksel::LV_uittreksel_ColumnClick(int kolom)
{
    Vang(QStringLiteral("#F9-4"),
         [&] { Sorteer_Lijstkolom(LV_uittreksel, kolom, Laatste_Tekstkolom, Numeriek_Aflopend); });
}

// ---- The top five ------------------------------------------------------------

void DV_tb_daguittreksel::Teken_Top5()
{
    Vang(QStringLiteral("#F9-10"), [this] {
        const int code = static_cast<int>(Top5_Voedingsstof);
        const uittreksel::Top5 top = uittreksel::Bereken_Top5(uittreksel::Top5_Rijen(LV_uittreksel, code), code);
        Pic_top5->Zet_Titel(top.titel);
        if (!top.genoeg) {
            Pic_top5->Toon_Leeg(top);
            return;
        }
        Pic_top5->Teken(top, QStringLiteral("#F9-11"));
        Set_Statustekst();
    });
}

// ---- BMI ----------------------------------------------------------------------

void DV_tb_daguittreksel::Refresh_BMI()
{
    Vang(QStringLiteral("#F9-12"), [this] {
        const uittreksel::BMI_Teksten t =
            uittreksel::Bereken_BMI_Paneel(DV_data.L_gegevens.value(Daggegevens::HeightMeter),
                                           DV_data.L_gegevens.value(Daggegevens::WeightKG),
                                           Settings[SettingsLid::Maatsysteem]);
        lbl_lengte->setText(t.lengte);
        lbl_lengte_feet->setText(t.lengte_feet);
        if (t.gewicht) {
            lbl_gewicht->setText((*t.gewicht)[0]);
            lbl_gewicht_lbs->setText((*t.gewicht)[1]);
        }
        lbl_bmiscore->setText(t.bmiscore);
        if (t.ideaal) {
            lbl_ideaalmin->setText((*t.ideaal)[0]);
            lbl_ideaalmin_lbs->setText((*t.ideaal)[1]);
            lbl_ideaalmax->setText((*t.ideaal)[2]);
            lbl_ideaalmax_lbs->setText((*t.ideaal)[3]);
        }
        // Without an index (a height or weight without a figure) the arrow
        // points at no band.
        bmiBand_ = t.band;
        pic_pijl->setVisible(bmiBand_ >= 0);
        if (bmiBand_ >= 0) {
            const auto [l, top] = uittreksel::Pijl_Plaats(bmiSchaal_, bmiBand_);
            pic_pijl->move(Px(l), Px(top));
        }
    });
}

void DV_tb_daguittreksel::Teken_BMI_Schaal()
{
    Vang(QStringLiteral("#F9-15"), [this] {
        bmiSchaal_ = uittreksel::Teken_BMI_Schaal(naarTwips(Pic_BMI->width()), naarTwips(Pic_BMI->height()), 375);
        for (std::size_t b = 0; b < 16; ++b) Zet(schaal_[b], bmiSchaal_.band[b]);
        Zet(lbl_pijlbar, bmiSchaal_.pijlbar);
        pic_pijl->raise();
    });
}

} // namespace dv
