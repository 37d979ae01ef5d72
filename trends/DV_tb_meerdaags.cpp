#include "DV_tb_meerdaags.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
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
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace dv {

using uittreksel::Vlak;

namespace {
using platform::naarPixels;
using platform::naarTwips;

constexpr int Toolbar_Hoogte = 380; // twips
constexpr int Legenda_Breedte = 2895;
constexpr int Strook_Hoogte = 560;  // the strips of check boxes under the chart

const TaalSectie& T() { return Taal_Meerdaags; }

int Px(double twips) { return static_cast<int>(std::lround(twips / platform::Twips_Per_Pixel)); }

void Zet(QWidget* w, const Vlak& v)
{
    const int l = Px(v.left), t = Px(v.top);
    w->setGeometry(l, t, std::max(0, Px(v.rechts()) - l), std::max(0, Px(v.onder()) - t));
}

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

void Tekenvlak::Zet(std::vector<Lijn> lijnen, std::vector<Label> labels)
{
    lijnen_ = std::move(lijnen);
    labels_ = std::move(labels);
    update();
}

void Tekenvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Grafiekachtergrond);
    for (const Lijn& l : lijnen_) {
        p.setPen(QPen(l.kleur, 1));
        p.drawLine(QPointF(l.x1 / platform::Twips_Per_Pixel, l.y1 / platform::Twips_Per_Pixel),
                   QPointF(l.x2 / platform::Twips_Per_Pixel, l.y2 / platform::Twips_Per_Pixel));
    }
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
    inhoud = new QWidget;
    inhoud->setObjectName(QStringLiteral("DV_tb_meerdaags_inhoud"));
    inhoud->installEventFilter(this);

    Toolbar = platform::Maak<QToolBar>(inhoud, QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    static constexpr int Aantal_Items[3] = {2, 11, 7};
    for (int m = 0; m < 3; ++m) {
        menus[static_cast<std::size_t>(m)] = platform::Maak<QMenu>(this, QStringLiteral("menu_%1").arg(m + 1));
        for (int i = 1; i <= Aantal_Items[m]; ++i) {
            const bool scheiding = m == 1 && (i == 3 || i == 10);
            QAction* a = scheiding ? menus[static_cast<std::size_t>(m)]->addSeparator()
                                   : menus[static_cast<std::size_t>(m)]->addAction(QString());
            a->setObjectName(QStringLiteral("menu_%1(%2)").arg(m + 1).arg(i));
            connect(a, &QAction::triggered, this, [this, i] { Toolbar_ButtonMenuClick(i); });
            items[static_cast<std::size_t>(m)].push_back(a);
        }
    }
    for (int i = 0; i < 4; ++i) {
        auto* knop = platform::Maak<QToolButton>(Toolbar, QStringLiteral("Toolbar_%1").arg(i + 1));
        knop->setCheckable(true);
        knop->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (i < 3) {
            knop->setMenu(menus[static_cast<std::size_t>(i)]);
            knop->setPopupMode(QToolButton::MenuButtonPopup);
        }
        connect(knop, &QToolButton::clicked, this, [this, i] { Toolbar_ButtonClick(i + 1); });
        Toolbar->addWidget(knop);
        knoppen[static_cast<std::size_t>(i)] = knop;
    }

    StatusBar = platform::Maak<QStatusBar>(inhoud, QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        Panelen[static_cast<std::size_t>(i)] =
            platform::Maak<QLabel>(StatusBar, QStringLiteral("StatusBar_Panel(%1)").arg(i + 1));
        Panelen[static_cast<std::size_t>(i)]->setFrameShape(QFrame::StyledPanel);
        StatusBar->addWidget(Panelen[static_cast<std::size_t>(i)], i == 1 ? 1 : 0);
    }
    Panelen[0]->setText(QStringLiteral("Dorvane"));
    ProgressBar = platform::Maak<QProgressBar>(StatusBar, QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();

    // The trend chart.
    Pic_grafiekbox = platform::Maak<QWidget>(inhoud, QStringLiteral("Pic_grafiekbox"));
    Pic_grafiekFrame = platform::Maak<QWidget>(Pic_grafiekbox, QStringLiteral("Pic_grafiekFrame"));
    Achtergrond(Pic_grafiekFrame, meerdaags::Grafiekachtergrond);
    Pic_Grafiek_top = new meerdaags::Tekenvlak(Pic_grafiekFrame);
    Pic_Grafiek_top->setObjectName(QStringLiteral("Pic_Grafiek_top"));
    Pic_Grafiek = new meerdaags::Tekenvlak(Pic_grafiekFrame);
    Pic_Grafiek->setObjectName(QStringLiteral("Pic_Grafiek"));
    Pic_txt_top = platform::Maak<QWidget>(Pic_grafiekFrame, QStringLiteral("Pic_txt_top"));
    Achtergrond(Pic_txt_top, meerdaags::Grafiekachtergrond);
    Pic_txt = new meerdaags::Tekenvlak(Pic_grafiekFrame);
    Pic_txt->setObjectName(QStringLiteral("Pic_txt"));
    for (int s = 0; s < 3; ++s) {
        Pic_trendlijnen[static_cast<std::size_t>(s)] =
            platform::Maak<QWidget>(Pic_grafiekbox, QStringLiteral("Pic_trendlijnen_%1").arg(s + 1));
    }
    // Three boxes a strip, the time-lines box last.
    for (int i = 0; i < 9; ++i) {
        QWidget* strook = Pic_trendlijnen[static_cast<std::size_t>(i / 3)];
        auto* vakje = platform::Maak<QCheckBox>(
            strook, i < 8 ? QStringLiteral("Teken_lijn(%1)").arg(i) : QStringLiteral("Teken_dag"));
        vakje->setChecked(i <= 2 || i == 8);
        if (i < 8) {
            QPixmap staal(10, 10);
            staal.fill(meerdaags::Reekskleur(i));
            vakje->setIcon(QIcon(staal));
            Teken_lijn[static_cast<std::size_t>(i)] = vakje;
        } else {
            Teken_dag = vakje;
        }
        connect(vakje, &QCheckBox::clicked, this, [this] { Teken_Trendgrafiek(); });
    }

    // The recommended amounts against the average.
    Pic_Behoefte = new Behoeftepaneel(inhoud);
    Pic_Behoefte->setObjectName(QStringLiteral("Pic_Behoefte"));
    static const char* const Stuknamen[6] = {"pic_nl", "pic_n", "pic_nr", "pic_gl", "pic_g", "pic_gr"};
    for (int r = 0; r < 7; ++r) {
        for (int s = 0; s < 6; ++s) {
            const auto soort = s % 3 == 0 ? Balkstuk::Links : s % 3 == 1 ? Balkstuk::Midden : Balkstuk::Rechts;
            auto* stuk = new Balkstuk(Pic_Behoefte, soort, Balkkleur(r, s >= 3));
            stuk->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(Stuknamen[s])).arg(r));
            stuk->hide();
            stukken[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] = stuk;
        }
        Pic_nt[static_cast<std::size_t>(r)] = new Tekstveld(Pic_Behoefte);
        Pic_nt[static_cast<std::size_t>(r)]->setObjectName(QStringLiteral("Pic_nt(%1)").arg(r));
        Pic_gt[static_cast<std::size_t>(r)] = new Tekstveld(Pic_Behoefte);
        Pic_gt[static_cast<std::size_t>(r)]->setObjectName(QStringLiteral("Pic_gt(%1)").arg(r));
    }

    // The top five.
    Pic_top5 = platform::Maak<QWidget>(inhoud, QStringLiteral("Pic_top5"));
    Pic_legenda = platform::Maak<QWidget>(Pic_top5, QStringLiteral("Pic_legenda"));
    lbl_soort = platform::Maak<QLabel>(Pic_legenda, QStringLiteral("lbl_soort"));
    lbl_soort->setWordWrap(true);
    QFont vet = lbl_soort->font();
    vet.setBold(true);
    lbl_soort->setFont(vet);
    for (std::size_t k = 0; k < 6; ++k) {
        lbl_piecolor[k] = platform::Maak<QLabel>(Pic_legenda, QStringLiteral("lbl_piecolor(%1)").arg(k));
        lbl_piecolor[k]->setFrameShape(QFrame::Box);
        lbl_piecolor[k]->setAutoFillBackground(true);
        lbl_piename[k] = platform::Maak<QLabel>(Pic_legenda, QStringLiteral("lbl_piename(%1)").arg(k));
        lbl_piename[k]->setText(QStringLiteral(": -"));
        lbl_piename[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Graph_pie = new Taartvlak(Pic_top5);
    Graph_pie->setObjectName(QStringLiteral("Graph_pie"));
    lbl_leeg = platform::Maak<QLabel>(Graph_pie, QStringLiteral("lbl_leeg"));
    lbl_leeg->setAlignment(Qt::AlignCenter);
    lbl_leeg->setWordWrap(true);
    lbl_leeg->hide();

    // The consumption list.
    Pic_uittreksel = platform::Maak<QWidget>(inhoud, QStringLiteral("Pic_uittreksel"));
    LV_uittreksel = platform::Maak<QTreeWidget>(Pic_uittreksel, QStringLiteral("LV_uittreksel"));
    LV_uittreksel->setRootIsDecorated(false);
    LV_uittreksel->setFrameShape(QFrame::NoFrame);
    LV_uittreksel->setColumnCount(0);
    LV_uittreksel->header()->setSectionsClickable(true);
    LV_uittreksel->header()->setStretchLastSection(false);
    connect(LV_uittreksel->header(), &QHeaderView::sectionClicked, this,
            [this](int kolom) { LV_uittreksel_ColumnClick(kolom); });

    Pic_Behoefte->hide();
    Pic_top5->hide();
    Pic_uittreksel->hide();
    setWidget(inhoud);
    Set_Taal();
}

void DV_tb_meerdaags::Form_Load()
{
    Vang(QStringLiteral("#F12-0"), [this] {
        Interface_Draw();
        Set_Taal();
        Top5_Menukeuze = 0;
        Tijdlijn_Modus = 0;
        Zet_Menus(0);
        Lees_Dagbestanden();
        Refresh_Meerdaagsuittreksel();
    });
}

void DV_tb_meerdaags::Form_Unload() {}

bool DV_tb_meerdaags::eventFilter(QObject* object, QEvent* event)
{
    if (object == inhoud && event->type() == QEvent::Resize && !tekenen_ && Open_Meerdaags == 1) {
        Vang(QStringLiteral("#F12-13"), [this] {
            Interface_Draw();
            Set_Kolombreedtes();
            Genereer_Voedingsbehoefte();
            Maak_Top5();
            Teken_Trendgrafiek();
        });
    }
    return Toolvenster::eventFilter(object, event);
}

// ---- Reading ----------------------------------------------------------------

void DV_tb_meerdaags::Lees_Dagbestanden()
{
    Vang(QStringLiteral("#F12-15"), [this] {
        Check_Decimaal_Gewijzigd();
        meerdaags::Lezing l;
        {
            platform::Zandloper zandloper;
            setWindowTitle(T()[148]);
            l = meerdaags::Lees_Periode(Dag_Map);
        }
        periode_ = std::move(l.periode);
        if (l.uitkomst == meerdaags::Leesuitkomst::TeWeinig)
            platform::Melding(T()[145] + u'\n' + T()[146] + QStringLiteral("\n\n") + T()[147], platform::Knoppen::Ok,
                              platform::Icoon::Uitroep);
    });
}

void DV_tb_meerdaags::Zet_Standaardwaarden()
{
    Vang(QStringLiteral("#F12-1"), [] {
        Meerdaags_Keuze.Leeftijdsgroep = 6;
        if (DV_data.L_gegevens.value(Daggegevens::Age).isEmpty()) return;
        const int g = meerdaags::Geslacht_Van(DV_data.L_gegevens.value(Daggegevens::Gender));
        if (g >= 0) Meerdaags_Keuze.Geslacht = static_cast<float>(g);
    });
}

void DV_tb_meerdaags::Refresh_Meerdaagsuittreksel()
{
    Vang(QStringLiteral("#F12-2"), [this] {
        Zet_Standaardwaarden();
        Maak_Consumptielijst();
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
        for (std::size_t i = 0; i < 8; ++i) vakjes[i] = Teken_lijn[i]->isChecked();
        meerdaags::Grafiek g = meerdaags::Teken_Trendgrafiek(periode_, naarTwips(Pic_Grafiek->width()),
                                                             naarTwips(Pic_Grafiek->height()), Tijdlijn_Modus, vakjes,
                                                             Teken_dag->isChecked());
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
        if (gemiddeld) Maak_Voedingsbehoefte(*gemiddeld);
    });
}

void DV_tb_meerdaags::Maak_Voedingsbehoefte(const Voedingsvector& gemiddeld)
{
    Vang(QStringLiteral("#F12-9"), [&] {
        if (Meerdaags_Keuze.Geslacht == 0) Laad_Voedingsbehoefte_Man(Meerdaags_Keuze);
        else if (Meerdaags_Keuze.Geslacht == 1) Laad_Voedingsbehoefte_Vrouw(Meerdaags_Keuze);
        static const uittreksel::Balktaal Taal{&Taal_Meerdaags, 63, {64, 65, 66, 67, 68, 69, 70}, 71,
                                               {78, 79, 80, 81, 82, 83, 84}, 85, {86, 87, 88, 89, 90, 91, 92}, 93};
        const auto teksten = uittreksel::Teken_Balken(balken_, naarTwips(Pic_Behoefte->width()),
                                                      Meerdaags_Keuze.Aanbevolen, gemiddeld, Taal);
        for (std::size_t r = 0; r < 7; ++r) {
            const uittreksel::Balkrij& rij = balken_.rij[r];
            const Vlak vlakken[6] = {rij.nl, rij.n, rij.nr, rij.gl, rij.g, rij.gr};
            for (std::size_t s = 0; s < 6; ++s) Zet(stukken[r][s], vlakken[s]);
            Pic_nt[r]->Zet_Tekst(teksten[r].aanbevolen, 7);
            Pic_gt[r]->Zet_Tekst(teksten[r].gebruikt, 7);
            Pic_nt[r]->Plaats(rij.nt);
            Pic_gt[r]->Plaats(rij.gt);
            stukken[r][1]->setToolTip(teksten[r].tipAanbevolen);
            stukken[r][4]->setToolTip(teksten[r].tipGebruikt);
        }
        for (auto& rij : stukken)
            for (auto* stuk : rij) stuk->show();
        Zet_Statusteksten();
    });
}

void DV_tb_meerdaags::Plaats_Balken()
{
    Vang(QStringLiteral("#F12-14"), [this] {
        balken_ = uittreksel::Plaats_Behoefte_Balken(naarTwips(Pic_Behoefte->width()),
                                                     naarTwips(Pic_Behoefte->height()), false, 2500);
        Pic_Behoefte->bijschriften.clear();
        for (std::size_t r = 0; r < 7; ++r) {
            const uittreksel::Balkrij& rij = balken_.rij[r];
            const Vlak vlakken[6] = {rij.nl, rij.n, rij.nr, rij.gl, rij.g, rij.gr};
            for (std::size_t s = 0; s < 6; ++s) {
                stukken[r][s]->hide();
                Zet(stukken[r][s], vlakken[s]);
            }
            Pic_nt[r]->Plaats(rij.nt);
            Pic_gt[r]->Plaats(rij.gt);
            Pic_Behoefte->bijschriften.emplace_back(T()[137 + static_cast<int>(r)], rij.bijschriftY);
        }
        Pic_Behoefte->update();
    });
}

// ---- The consumption list ------------------------------------------------------

void DV_tb_meerdaags::Maak_Consumptielijst()
{
    if (periode_.leeg() || periode_.lst_totaal.isEmpty()) return;
    platform::Zandloper zandloper;
    Vang(QStringLiteral("#F12-10"), [this] {
        setWindowTitle(T()[112] + QStringLiteral(" (1/3)"));
        Panelen[2]->setText(windowTitle());
        LV_uittreksel->clear();
        QStringList koppen{QStringLiteral("#")};
        for (int i = 101; i <= 111; ++i) koppen.append(T()[i]);
        LV_uittreksel->setSortingEnabled(false);
        LV_uittreksel->setColumnCount(12);
        LV_uittreksel->setHeaderLabels(koppen);
        const auto rijen =
            meerdaags::Consumptielijst(periode_.lst_totaal, Lees_Getal(Settings[SettingsLid::Gewichtseenheid]) == 1);
        setWindowTitle(T()[113] + QStringLiteral(" (2/3)"));
        Panelen[2]->setText(windowTitle());
        QList<QTreeWidgetItem*> items;
        const auto uitlijning = [](int c) {
            return (c == 2 || c >= 4) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        };
        for (const QStringList& cellen : rijen) {
            auto* rij = new QTreeWidgetItem(cellen);
            for (int c = 0; c < 12; ++c) rij->setTextAlignment(c, uitlijning(c));
            items.append(rij);
        }
        LV_uittreksel->addTopLevelItems(items);
        for (int c = 0; c < 12; ++c) LV_uittreksel->headerItem()->setTextAlignment(c, uitlijning(c));
        Set_Kolombreedtes();
        Zet_Statusteksten();
    });
    setWindowTitle(T()[0]);
}

void DV_tb_meerdaags::Set_Kolombreedtes()
{
    if (LV_uittreksel->columnCount() < 1) return;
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
    if (periode_.leeg()) return;
    // The progress caption stands only while the pie is built.
    struct Titel {
        DV_tb_meerdaags* v;
        ~Titel() { v->setWindowTitle(Taal_Meerdaags[0]); }
    } titel{this};
    Vang(QStringLiteral("#F12-11"), [this] {
        setWindowTitle(T()[115] + QStringLiteral(" (3/3)"));
        Panelen[2]->setText(windowTitle());
        const int code = std::clamp(static_cast<int>(Top5_Voedingsstof), 0, 6);
        if (!top5_gevuld_ || Top5_Menukeuze != 0) {
            const int kolom = uittreksel::Top5_Kolom(code) - 1;
            std::vector<std::pair<QString, QString>> rijen;
            for (int i = 0; i < LV_uittreksel->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* rij = LV_uittreksel->topLevelItem(i);
                rijen.emplace_back(rij->text(1), rij->text(kolom));
            }
            static const uittreksel::Top5_Taal Taal{&Taal_Meerdaags, 116, {123, 124, 125, 126, 127, 128, 129}, 130, 135};
            top5_ = uittreksel::Bereken_Top5(rijen, code, Taal);
            lbl_soort->setText(top5_.titel);
            top5_gevuld_ = top5_.genoeg;
            if (!top5_.genoeg) {
                lbl_leeg->setText(top5_.leeg);
                lbl_leeg->show();
                Graph_pie->Wis();
                for (std::size_t k = 0; k < 6; ++k) lbl_piename[k]->setText(top5_.legenda[k]);
                return;
            }
            lbl_leeg->hide();
        }
        for (std::size_t k = 0; k < 6; ++k) lbl_piename[k]->setText(top5_.legenda[k]);
        Graph_pie->Wis();
        Top5_Menukeuze = 0;
        for (std::size_t k = 0; k < 6; ++k) {
            Graph_pie->Teken(top5_.punten[k]);
            QPalette palet = lbl_piecolor[k]->palette();
            palet.setColor(QPalette::Window, top5_.punten[k].kleur);
            lbl_piecolor[k]->setPalette(palet);
        }
        Zet_Statusteksten();
    });
}

// ---- Frame: toolbar, status bar, layout, texts ---------------------------------------

void DV_tb_meerdaags::Zet_Menus(int knop)
{
    for (int m = 0; m < 3; ++m)
        for (QAction* a : items[static_cast<std::size_t>(m)]) a->setEnabled(knop == m + 1);
}

void DV_tb_meerdaags::Toolbar_ButtonClick(int knop)
{
    Vang(QStringLiteral("#F12-6"), [&] {
        if (knop >= 1 && knop <= 4) {
            ingedrukt_ = knop;
            Pic_grafiekbox->setVisible(knop == 1);
            Pic_Behoefte->setVisible(knop == 2);
            Pic_uittreksel->setVisible(knop == 4);
            Pic_top5->setVisible(knop == 3);
            for (int k = 1; k <= 4; ++k) knoppen[static_cast<std::size_t>(k - 1)]->setChecked(k == knop);
            Zet_Menus(knop);
            static constexpr int Status1[4] = {57, 59, 60, 61};
            Panelen[0]->setText(T()[Status1[knop - 1]]);
        }
        Zet_Statusteksten();
    });
}

void DV_tb_meerdaags::Toolbar_ButtonMenuClick(int index)
{
    Vang(QStringLiteral("#F12-7"), [&] {
        if (ingedrukt_ == 3 && index >= 1 && index <= 7) Top5_Voedingsstof = static_cast<float>(index - 1);
        if (ingedrukt_ == 2) {
            if (index == 1 || index == 2) Meerdaags_Keuze.Geslacht = static_cast<float>(index - 1);
            else if (index >= 4 && index <= 9) Meerdaags_Keuze.Leeftijdsgroep = static_cast<float>(index - 4);
            else if (index == 11) Meerdaags_Keuze.Leeftijdsgroep = 6;
        }
        if (ingedrukt_ == 1 && (index == 1 || index == 2)) Tijdlijn_Modus = index - 1;
        if (ingedrukt_ == 1) Teken_Trendgrafiek();
        if (ingedrukt_ == 2) Genereer_Voedingsbehoefte();
        if (ingedrukt_ == 3) {
            Top5_Menukeuze = 1;
            Maak_Top5();
        }
    });
}

void DV_tb_meerdaags::Zet_Statusteksten()
{
    Vang(QStringLiteral("#F12-5"), [this] {
        if (ingedrukt_ == 1) Panelen[1]->setText(T()[154] + u' ' + Gebruiker);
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
        setMinimumSize(naarPixels(9200), naarPixels(5500));
        setMaximumSize(naarPixels(11400), naarPixels(11900));
        const auto [W, H] = meerdaags::Begrens_Venster(naarTwips(width()), naarTwips(height()));
        if (naarPixels(W) != width() || naarPixels(H) != height()) {
            tekenen_ = true;
            resize(naarPixels(W), naarPixels(H));
            tekenen_ = false;
        }
        const int binnenB = inhoud->width(), binnenH = inhoud->height();
        const int balk = StatusBar->sizeHint().height();
        StatusBar->setGeometry(0, binnenH - balk, binnenB, balk);
        Toolbar->setGeometry(0, 0, binnenB, Px(Toolbar_Hoogte) - 2);
        Panelen[0]->setMinimumWidth(Px(1500));
        Panelen[2]->setFixedWidth(Px(2300));

        // The views fill the inside between toolbar and status bar.
        const double b = naarTwips(binnenB), h = std::max(0, naarTwips(binnenH - balk) - Toolbar_Hoogte);
        const Vlak paneel{0, Toolbar_Hoogte, b, h};
        Zet(Pic_grafiekbox, paneel);
        const Vlak frame{0, 0, b, std::max(0.0, h - Strook_Hoogte)};
        Zet(Pic_grafiekFrame, frame);
        const Vlak top{500, 0, std::max(0.0, b - 560), 200};
        Zet(Pic_Grafiek_top, top);
        Zet(Pic_Grafiek, {500, 200, top.width, std::max(0.0, frame.height - 200)});
        Zet(Pic_txt_top, {0, 0, 520, 200});
        Zet(Pic_txt, {0, 200, 520, std::max(0.0, frame.height - 200)});
        const double strook = (b - 120) / 3;
        for (std::size_t s = 0; s < 3; ++s) {
            Zet(Pic_trendlijnen[s], {60 + static_cast<double>(s) * strook, frame.height, strook, Strook_Hoogte});
            // The three boxes of a strip in one row each, as their texts need.
            for (int r = 0; r < 3; ++r) {
                const int i = static_cast<int>(s) * 3 + r;
                QCheckBox* vakje = i < 8 ? Teken_lijn[static_cast<std::size_t>(i)] : Teken_dag;
                vakje->setGeometry(0, r * Px(Strook_Hoogte) / 3, Px(strook), Px(Strook_Hoogte) / 3);
            }
        }
        Zet(Pic_Behoefte, paneel);
        Plaats_Balken();
        Zet(Pic_uittreksel, paneel);
        Zet(LV_uittreksel, {0, 0, b - 60, h - 60});
        Zet(Pic_top5, paneel);
        Zet(Pic_legenda, {0, 0, Legenda_Breedte + 600, h});
        const double legenda = Legenda_Breedte + 600;
        const Vlak pie{legenda + 20, 0, std::max(0.0, b - legenda - 20), h};
        Zet(Graph_pie, pie);
        Zet(lbl_leeg, {pie.width / 2 - 1900, pie.height / 2 - 600, 4000, 1200});
        lbl_soort->setGeometry(Px(60), Px(60), Px(legenda - 120), Px(480));
        for (std::size_t k = 0; k < 6; ++k) {
            const int t = Px(600 + static_cast<double>(k) * 660);
            lbl_piecolor[k]->setGeometry(Px(60), t + 2, Px(255), Px(255));
            lbl_piename[k]->setGeometry(Px(420), t, Px(legenda - 480), Px(600));
        }
        ProgressBar->hide();
    });
}

void DV_tb_meerdaags::Set_Taal()
{
    setWindowTitle(T()[0]);
    for (int i = 0; i < 4; ++i) {
        knoppen[static_cast<std::size_t>(i)]->setText(T()[1 + i].trimmed());
        knoppen[static_cast<std::size_t>(i)]->setToolTip(T()[22 + i]);
    }
    items[0][0]->setText(T()[155]);
    items[0][1]->setText(T()[156]);
    items[1][0]->setText(T()[5]);
    items[1][1]->setText(T()[6]);
    for (int i = 0; i < 6; ++i) items[1][static_cast<std::size_t>(3 + i)]->setText(T()[7 + i]);
    items[1][10]->setText(T()[13]);
    for (int i = 0; i < 7; ++i) items[2][static_cast<std::size_t>(i)]->setText(T()[14 + i]);
    static constexpr int Vakjes[8] = {26, 27, 34, 29, 30, 31, 32, 33};
    for (std::size_t i = 0; i < 8; ++i) Teken_lijn[i]->setText(T()[Vakjes[i]]);
    Teken_dag->setText(T()[157]);
}

} // namespace dv
