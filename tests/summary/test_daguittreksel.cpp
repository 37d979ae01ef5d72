// The day summary window, real and headless: opening and the limits of both
// layouts, the view buttons with their menus and status texts, the bars drawn
// from the day's totals, the merged list and its sorts, the pie chart, the
// BMI panel, the layout switch and the language.

#include "tests/support/Toolvensterhouder.h"
#include "summary/DV_tb_daguittreksel.h"
#include "summary/Registreer.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/Daglijsttoetsen.h"
#include "tests/support/Kopklik.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/Grensdag.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tipvraag.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv {
namespace {

using platform::naarPixels;
using test::Regel;

// A meal entry of one portion: name, unit, grams, kJ, kcal, protein, fat(u), fat(s), carbs, sodium.
QString Portie(const char* naam, const char* kj, const char* gram = "100", const char* carbs = "0")
{
    return Regel({naam, "piece", gram, kj, "10", "1", "2", "1", carbs, "0.5", "0", ""});
}

class DaguittrekselTest : public testing::Test, public test::Toolvensterhouder<DV_tb_daguittreksel, VensterId::Daguittreksel> {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        Decimaal_Teken_Start = ".";
        Zet_Omrekenfactoren();
        Settings[SettingsLid::Maatsysteem] = "0";
        Settings[SettingsLid::Gewichtseenheid] = "0";
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 740);
        gebied.show();
        Indeling(Scherm::Daguittreksel) = {9000, 6000, 300, 300};
        DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
        DV_data.L_gegevens[Daggegevens::Date] = "13-12-06";
        DV_data.L_gegevens[Daggegevens::Weekdag] = "Wednesday";
        Registreer_Summary();
    }

    void TearDown() override
    {
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
    }

    QString Paneel(int n) const { return Kind<QLabel>(QStringLiteral("StatusBar_Panel(%1)").arg(n))->text(); }
    QString Tekst(const QString& naam) const { return Kind<QLabel>(naam)->text(); }
    QString Veldtekst(const QString& naam) const
    {
        return static_cast<uittreksel::Tekstveld*>(Kind(naam))->Tekst();
    }
    // The colour at the centre of a child widget, as drawn on its panel.
    QColor Kleur_In(QWidget* paneel, QWidget* kind, QPoint verschuiving = {}) const
    {
        const QImage beeld = paneel->grab().toImage();
        const QPoint p = kind->mapTo(paneel, kind->rect().center()) + verschuiving;
        return beeld.pixelColor(p);
    }
    // The menu items of view button 1 (11) or 2 (7) that are enabled.
    int Ingeschakeld(int knop) const
    {
        int n = 0;
        for (QAction* a : Kind<QToolButton>(QStringLiteral("Toolbar_%1").arg(knop))->menu()->actions())
            n += a->isEnabled();
        return n;
    }

    QMdiArea gebied;
};

TEST_F(DaguittrekselTest, OpenenEnDeGrenzenVanBeideIndelingen)
{
    Indeling(Scherm::Daguittreksel) = {7000, 4800, 300, 300};
    test::FakeCore core;
    Open();
    EXPECT_EQ(Open_Daguittreksel, 1);
    EXPECT_TRUE(core.knoppen_ingedrukt[13]);
    EXPECT_EQ(venster->width(), naarPixels(8500));
    EXPECT_EQ(venster->height(), naarPixels(4800));
    EXPECT_EQ(venster->windowTitle(), "Summary of Wednesday 13-12-06");
    EXPECT_TRUE(Kind(QStringLiteral("Pic_Behoefte"))->isVisible());
    EXPECT_FALSE(Kind(QStringLiteral("Pic_BMI"))->isVisible());
    EXPECT_TRUE(Kind<QToolButton>(QStringLiteral("Toolbar_1"))->isChecked());
    EXPECT_EQ(Paneel(1), ""); // panel 1 is written only by a switch of view
    EXPECT_EQ(Ingeschakeld(1) + Ingeschakeld(2), 0);

    venster->resize(naarPixels(12000), naarPixels(12500));
    EXPECT_EQ(venster->width(), naarPixels(11400));
    EXPECT_EQ(venster->height(), naarPixels(11900));

    venster->close();
    EXPECT_EQ(Open_Daguittreksel, 0);
    EXPECT_FALSE(core.knoppen_ingedrukt[13]);
    EXPECT_EQ(Indeling(Scherm::Daguittreksel).Width, 15 * naarPixels(11400));
}

TEST_F(DaguittrekselTest, KleineIndelingEnTerug)
{
    Open();
    venster->move(venster->x(), naarPixels(3000));
    const int top = venster->y();
    venster->Pic_rescale_Click();
    EXPECT_EQ(Daguittreksel_Klein, 1);
    EXPECT_EQ(venster->y(), top + naarPixels(2000));
    EXPECT_EQ(venster->height(), naarPixels(2400));
    EXPECT_FALSE(Kind(QStringLiteral("Toolbar"))->isVisible());
    EXPECT_FALSE(Kind(QStringLiteral("StatusBar"))->isVisible());
    EXPECT_FALSE(Kind<QToolButton>(QStringLiteral("Toolbar_2"))->isEnabled());
    EXPECT_EQ(platform::Tiptekst(Kind(QStringLiteral("Pic_rescale"))->toolTip()), "Normal window size");
    EXPECT_TRUE(Kind(QStringLiteral("pic_g(6)"))->isVisible()); // the bars are drawn again
    EXPECT_TRUE(static_cast<uittreksel::Behoeftepaneel*>(Kind(QStringLiteral("Pic_Behoefte")))->bijschriften.empty());

    venster->Pic_rescale_Click();
    EXPECT_EQ(Daguittreksel_Klein, 0);
    EXPECT_EQ(venster->y(), top);
    EXPECT_EQ(venster->height(), naarPixels(4400));
    EXPECT_TRUE(Kind<QToolButton>(QStringLiteral("Toolbar_2"))->isEnabled());
}

TEST_F(DaguittrekselTest, ViewknoppenMenusEnStatusteksten)
{
    for (int i = 0; i < 12; ++i) DV_data.L_ochtend.append(Portie(QByteArray::number(i).constData(), "100"));
    Open();
    venster->Toolbar_ButtonClick(1);
    EXPECT_EQ(Ingeschakeld(1), 11);
    EXPECT_EQ(Ingeschakeld(2), 0);
    // Items 3 and 10 are plain dividers, without a text beside the line.
    const QList<QAction*> aanbeveling = Kind<QToolButton>(QStringLiteral("Toolbar_1"))->menu()->actions();
    for (int i : {3, 10}) {
        EXPECT_TRUE(aanbeveling[i - 1]->isSeparator()) << i;
        EXPECT_TRUE(aanbeveling[i - 1]->text().isEmpty()) << i;
    }
    EXPECT_EQ(Paneel(1), "Rec. nutrition");
    EXPECT_EQ(Paneel(2), "Recommended nutrition's for man between 13 - 16");

    venster->Toolbar_ButtonClick(2);
    EXPECT_EQ(Ingeschakeld(1), 0);
    EXPECT_EQ(Ingeschakeld(2), 7);
    EXPECT_TRUE(Kind(QStringLiteral("Pic_top5"))->isVisible());
    EXPECT_EQ(Paneel(1), "Top 5");
    EXPECT_EQ(Paneel(2), "Top 5 diagram for energy in Kj");

    venster->Toolbar_ButtonClick(3);
    EXPECT_EQ(Ingeschakeld(1) + Ingeschakeld(2), 0);
    EXPECT_EQ(Paneel(1), "Summary of this day ");
    EXPECT_EQ(Paneel(2), "Food items: 12");
    // A panel widens beyond its design where its text needs it.
    auto* paneel1 = Kind<QLabel>(QStringLiteral("StatusBar_Panel(1)"));
    EXPECT_GE(paneel1->width(), paneel1->fontMetrics().horizontalAdvance(paneel1->text()));

    venster->Toolbar_ButtonClick(4);
    EXPECT_EQ(Paneel(1), "BMI");
    EXPECT_EQ(Paneel(2), "Body Mass index (BMI)");
    EXPECT_TRUE(Kind(QStringLiteral("Pic_BMI"))->isVisible());
    EXPECT_FALSE(Kind<QToolButton>(QStringLiteral("Toolbar_1"))->isChecked());
    EXPECT_TRUE(Kind<QToolButton>(QStringLiteral("Toolbar_4"))->isChecked());
}

TEST_F(DaguittrekselTest, BalkenVolgenDeDagEnDeKeuze)
{
    DV_data.L_ochtend = {Portie("Bread", "8500")};
    DV_data.L_gegevens[Daggegevens::Age] = "40";
    DV_data.L_gegevens[Daggegevens::Gender] = "Female";
    for (int i = 0; i < 7; ++i) Profiel[ProfielLid::Behoefte_Kj + i] = "10000";
    Open();
    EXPECT_EQ(Daguittreksel_Keuze.Leeftijdsgroep, 6);
    EXPECT_EQ(Daguittreksel_Keuze.Geslacht, 1);
    EXPECT_EQ(Veldtekst("Pic_nt(0)"), "Recommended:10000 Kj, 100%");
    EXPECT_EQ(Veldtekst("Pic_gt(0)"), "Used:8500 Kj, 85%");
    EXPECT_EQ(platform::Tiptekst(Kind(QStringLiteral("pic_g(0)"))->toolTip()), "Energy, Kj used: 8500 Kj, 85%");
    EXPECT_EQ(platform::Tiptekst(Kind(QStringLiteral("pic_n(0)"))->toolTip()), "Energy, Kj: 10000 Kj, 100%");

    // The used bar is drawn in its strong blue, the recommended in its pale one.
    QWidget* paneel = Kind(QStringLiteral("Pic_Behoefte"));
    EXPECT_EQ(Kleur_In(paneel, Kind(QStringLiteral("pic_g(0)"))), QColor(76, 76, 239));
    EXPECT_EQ(Kleur_In(paneel, Kind(QStringLiteral("pic_n(0)"))), QColor(171, 171, 249));
    EXPECT_EQ(Kleur_In(paneel, Kind(QStringLiteral("pic_n(3)"))), QColor(241, 108, 108));
    EXPECT_GT(Kind(QStringLiteral("pic_n(0)"))->width(), Kind(QStringLiteral("pic_g(0)"))->width());

    // "between 22 - 50" keeps the gender: the women's row 3.
    venster->Toolbar_ButtonClick(1);
    venster->Toolbar_ButtonMenuClick(7);
    EXPECT_EQ(Veldtekst("Pic_nt(0)"), "Recommended:8700 Kj, 100%");
    EXPECT_EQ(Veldtekst("Pic_nt(5)"), "Recommended:55 Gram, 100%");
    EXPECT_EQ(Paneel(2), "Recommended nutrition's for woman between 22 - 50");
    venster->Toolbar_ButtonMenuClick(1);
    EXPECT_EQ(Veldtekst("Pic_nt(0)"), "Recommended:11100 Kj, 100%");
    venster->Toolbar_ButtonMenuClick(3); // a separator changes nothing
    EXPECT_EQ(Veldtekst("Pic_nt(0)"), "Recommended:11100 Kj, 100%");

    // A meal change reaches the bars through the totals.
    DV_data.L_avond = {Portie("Soup", "2600")};
    Bereken_Totalen();
    EXPECT_EQ(Veldtekst("Pic_gt(0)"), "Used:11100 Kj, 100%");
}

TEST_F(DaguittrekselTest, EigenDoelVanNulGeeftLegeBalkenZonderFoutmelding)
{
    DV_data.L_ochtend = {Portie("Bread", "850")};
    DV_data.L_gegevens[Daggegevens::Age] = "40";
    DV_data.L_gegevens[Daggegevens::Gender] = "Male";
    Open(); // any error box fails the test
    EXPECT_EQ(Veldtekst("Pic_gt(0)"), "Used:850 Kj");
    EXPECT_EQ(Veldtekst("Pic_gt(6)"), "Used: Gram");
    EXPECT_EQ(Kind(QStringLiteral("pic_n(0)"))->width(), 0);
    EXPECT_EQ(Kind(QStringLiteral("pic_g(0)"))->width(), 0);
    EXPECT_TRUE(Kind(QStringLiteral("pic_gl(0)"))->isVisible());
}

// A day of large portions at the smallest and the largest width the window
// takes on a 1024 x 768 screen: no number of the list is cut, and the two
// foods whose names the column cuts alike show their whole names as the
// rows' tooltips.
TEST_F(DaguittrekselTest, GetallenNooitAfgekaptAfgekapteNamenAlsTip)
{
    const QString steak = QStringLiteral("APPLEBEE'S, 9 oz house sirloin steak, with garlic mashed potatoes and seasonal vegetables");
    const QString kip = QStringLiteral("APPLEBEE'S, chicken tenders platter, with honey mustard sauce and french fries, restaurant");
    QStringList dag;
    for (int i = 0; i < 40; ++i) {
        dag << Regel({"APPLEBEE'S, 9 oz house sirloin steak, with garlic mashed potatoes and seasonal vegetables", "steak", "255", "2480", "593", "62", "22", "10", "0", "1.12", "0", ""})
            << Regel({"APPLEBEE'S, chicken tenders platter, with honey mustard sauce and french fries, restaurant", "platter", "475", "5580", "1334", "75", "40", "15", "95", "3.97", "0", ""})
            << Regel({"Tea", "cup", "240", "8", "2", "0", "0", "0", "0", "0.007", "0", ""})
            << Regel({"Lard", "kg", "1000", "37000", "9020", "0", "550", "390", "0", "0.02", "0", ""});
    }
    DV_data.L_ochtend = dag;
    DV_data.L_middag = dag;
    DV_data.L_avond = dag;
    test::FakeCore core;
    for (int breedte : {8500, 11400}) {
        SCOPED_TRACE(breedte);
        Indeling(Scherm::Daguittreksel) = {breedte, 6000, 0, 0};
        Open();
        venster->Toolbar_ButtonClick(3);
        QCoreApplication::processEvents();
        auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
        ASSERT_EQ(lijst->topLevelItemCount(), 4); // the three meals merged
        EXPECT_EQ(lijst->topLevelItem(3)->text(5), "4440000");
        const QStringList afgekapt = test::Afgekapte_Cellen(lijst, {2, 4, 5, 6, 7, 8, 9, 10, 11});
        EXPECT_TRUE(afgekapt.isEmpty()) << afgekapt.join(u'\n').toStdString();
        EXPECT_TRUE(test::Naam_Afgekapt(lijst, 1));
        EXPECT_EQ(platform::Tiptekst(lijst->topLevelItem(0)->toolTip(1)), steak);
        EXPECT_EQ(platform::Tiptekst(lijst->topLevelItem(1)->toolTip(5)), kip);
        EXPECT_EQ(lijst->topLevelItem(2)->toolTip(1), "");
        const QStringList tips = test::Verkeerde_Naamtips(lijst, 1);
        EXPECT_TRUE(tips.isEmpty()) << tips.join(u'\n').toStdString();
        venster->close();
        venster = nullptr;
    }
}

// A unit that its column cuts shows whole as the tooltip of its own cell; the
// row's other cells have none while its name fits.
TEST_F(DaguittrekselTest, EenAfgekapteEenheidStaatHeelInHaarTip)
{
    const QString eenheid = QStringLiteral("cup of about two hundred and forty millilitres, brewed strong, <i>no</i> milk");
    DV_data.L_ochtend = {Regel({"Tea", "cup of about two hundred and forty millilitres, brewed strong, <i>no</i> milk",
                                "240", "8", "2", "0", "0", "0", "0", "0.007", "0", ""}),
                         Portie("Bread", "300")};
    Open();
    venster->Toolbar_ButtonClick(3);
    QCoreApplication::processEvents();
    auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
    ASSERT_EQ(lijst->topLevelItemCount(), 2);
    const QTreeWidgetItem* thee = lijst->topLevelItem(0)->text(1) == u"Tea" ? lijst->topLevelItem(0) : lijst->topLevelItem(1);
    ASSERT_GT(test::Celbreedte(lijst, eenheid), lijst->columnWidth(3)) << "the unit is cut";
    EXPECT_EQ(platform::Tiptekst(thee->toolTip(3)), eenheid);
    EXPECT_EQ(thee->toolTip(1), QString());
    EXPECT_EQ(thee->toolTip(5), QString());
}

TEST_F(DaguittrekselTest, LijstSorteertOpTekstEnGetal)
{
    DV_data.L_ochtend = {Portie("Bread", "300"), Portie("Apple", "900"), Portie("Cheese", "100")};
    DV_data.L_middag = {Portie("Bread", "300")};
    Open();
    auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
    const auto Namen = [lijst] {
        QStringList namen;
        for (int i = 0; i < lijst->topLevelItemCount(); ++i) namen.append(lijst->topLevelItem(i)->text(1));
        return namen;
    };
    ASSERT_EQ(lijst->columnCount(), 12);
    EXPECT_EQ(lijst->headerItem()->text(2), "X  ");
    EXPECT_EQ(Namen(), (QStringList{"Bread", "Apple", "Cheese"}));
    EXPECT_EQ(lijst->topLevelItem(0)->text(2), "2");
    EXPECT_EQ(lijst->topLevelItem(0)->text(5), "600");
    EXPECT_TRUE(lijst->isColumnHidden(0));

    venster->LV_uittreksel_ColumnClick(5); // "Kj ": largest first
    EXPECT_EQ(Namen(), (QStringList{"Apple", "Bread", "Cheese"}));
    venster->LV_uittreksel_ColumnClick(6); // "Kcal": now ascending
    EXPECT_EQ(Namen().first(), "Cheese");
    venster->LV_uittreksel_ColumnClick(1); // name: Z to A
    EXPECT_EQ(Namen(), (QStringList{"Cheese", "Bread", "Apple"}));
    venster->LV_uittreksel_ColumnClick(1); // A to Z
    EXPECT_EQ(Namen(), (QStringList{"Apple", "Bread", "Cheese"}));
    // A rebuild after a text sort keeps that sort.
    DV_data.L_avond = {Portie("Banana", "50")};
    venster->Refresh_Daguittreksel();
    EXPECT_EQ(Namen(), (QStringList{"Apple", "Banana", "Bread", "Cheese"}));
}

// With lines and none selected, the merged list's first Down, Up or Space
// selects its first line, also when it is the only one; the next Down goes on.
TEST_F(DaguittrekselTest, TheFirstKeyOnTheListSelectsItsFirstLine)
{
    test::ScriptedMeldingen meldingen;
    for (const bool een : {false, true}) {
        DV_data.L_ochtend = een ? QStringList{Portie("Bread", "300")}
                                : QStringList{Portie("Bread", "300"), Portie("Apple", "900"), Portie("Cheese", "100")};
        for (const Qt::Key toets : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}) {
            SCOPED_TRACE(std::string(een ? "one line, " : "three lines, ") +
                         (toets == Qt::Key_Down ? "Down" : toets == Qt::Key_Up ? "Up" : "Space"));
            Open();
            venster->Toolbar_ButtonClick(3);
            auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
            ASSERT_EQ(lijst->topLevelItemCount(), een ? 1 : 3);
            test::Eerste_Toets_Kiest_Eerste_Rij(lijst, toets);
            venster->close();
            venster = nullptr;
        }
    }
    EXPECT_TRUE(meldingen.boxen().empty());
}

// The same sorts through mouse clicks on the header: the header keeps taking
// clicks after a numeric sort and after a rebuild, and each click gives the
// order its column names (the header's own turn of the order plays no part).
TEST_F(DaguittrekselTest, HeaderClicksSortEveryTime)
{
    DV_data.L_ochtend = {Portie("Bread", "900"), Portie("Apple", "300"), Portie("Cheese", "100")};
    Laatste_Tekstkolom = 0;
    Numeriek_Aflopend = false;
    Open();
    venster->Toolbar_ButtonClick(3);
    QCoreApplication::processEvents();
    auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
    ASSERT_TRUE(lijst->isVisible());
    const auto Namen = [lijst] {
        QStringList namen;
        for (int i = 0; i < lijst->topLevelItemCount(); ++i) namen.append(lijst->topLevelItem(i)->text(1));
        return namen;
    };
    const QStringList az{"Apple", "Bread", "Cheese"}, za{"Cheese", "Bread", "Apple"};
    const QStringList kj_af{"Bread", "Apple", "Cheese"}, kj_op{"Cheese", "Apple", "Bread"};
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), za);
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), az);
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), za);
    test::Klik_Kop(lijst, 5); // numeric: the largest first
    EXPECT_EQ(Namen(), kj_af);
    test::Klik_Kop(lijst, 5);
    EXPECT_EQ(Namen(), kj_op);
    // After a numeric sort the name column sorts the other way round from its
    // last text sort's order, which the numeric sort left at descending.
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), az);
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), za);
    // A rebuild keeps the text sort and the header's clicks.
    DV_data.L_avond = {Portie("Banana", "50")};
    venster->Refresh_Daguittreksel();
    EXPECT_EQ(Namen(), (QStringList{"Cheese", "Bread", "Banana", "Apple"}));
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), (QStringList{"Apple", "Banana", "Bread", "Cheese"}));
    test::Klik_Kop(lijst, 5);
    EXPECT_EQ(Namen(), (QStringList{"Bread", "Apple", "Cheese", "Banana"}));
    test::Klik_Kop(lijst, 5);
    EXPECT_EQ(Namen(), (QStringList{"Banana", "Cheese", "Apple", "Bread"}));
}

TEST_F(DaguittrekselTest, TaartMetKleurenEnDeLegeDag)
{
    const char* namen[] = {"A", "B", "C", "D", "E", "F"};
    const char* kj[] = {"500", "400", "300", "200", "100", "100"};
    for (int i = 0; i < 6; ++i) DV_data.L_ochtend.append(Portie(namen[i], kj[i]));
    Open();
    venster->Toolbar_ButtonClick(2);
    EXPECT_FALSE(Kind(QStringLiteral("lbl_leeg"))->isVisible());
    EXPECT_EQ(Tekst(QStringLiteral("lbl_piename(0)")), "A\n[31%, 500 Kj ]");
    EXPECT_EQ(Tekst(QStringLiteral("lbl_soort")), "Pie chart for: (Energy, Kj)");
    EXPECT_EQ(Kind(QStringLiteral("lbl_piecolor(0)"))->palette().color(QPalette::Window), QColor(0, 56, 140));
    // Slice 1 starts at 3 o'clock and runs counterclockwise: just above the
    // centre line, right of the centre.
    auto* taart = Kind(QStringLiteral("Graph_pie"));
    const QImage beeld = taart->grab().toImage();
    const int straal = std::min(taart->width(), taart->height()) / 2 - 9;
    const QPoint midden(taart->width() / 2, taart->height() / 2);
    EXPECT_EQ(beeld.pixelColor(midden + QPoint(straal / 2, -straal / 4)), QColor(0, 56, 140));
    EXPECT_EQ(beeld.pixelColor(midden + QPoint(straal / 2, straal / 8)), QColor(185, 213, 255));

    // Carbohydrates from the menu: every value 0, so six rows still draw.
    venster->Toolbar_ButtonMenuClick(7);
    EXPECT_EQ(Top5_Voedingsstof, 6);
    EXPECT_EQ(Paneel(2), "Top 5 diagram for carbohydrates");

    // An empty day shows the message, never the chart of before.
    DV_data.L_ochtend.clear();
    venster->Refresh_Daguittreksel();
    EXPECT_TRUE(Kind(QStringLiteral("lbl_leeg"))->isVisibleTo(venster));
    EXPECT_TRUE(Tekst(QStringLiteral("lbl_leeg")).contains("There are only 0 food items present."));
    EXPECT_EQ(Tekst(QStringLiteral("lbl_piename(0)")), ": -");
    EXPECT_TRUE(static_cast<uittreksel::Taartvlak*>(taart)->Punten().empty());
}

// A name the legend shows in part, cut at 30 characters or a word wider
// than the legend, comes up whole as the tooltip of its entry; a name shown
// whole, and the remainder, have none. In English and in Dutch, at the
// window's size on a 1024 x 768 screen.
TEST_F(DaguittrekselTest, EenDeelsGetoondeNaamInDeLegendaStaatHeelInZijnTip)
{
    const QString lang = QStringLiteral("Chicken breast fillet, grilled without its skin");
    const QString woord = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWW");
    DV_data.L_ochtend = {Portie("Chicken breast fillet, grilled without its skin", "600"),
                         Portie("WWWWWWWWWWWWWWWWWWWWWWWWW", "500"), Portie("Cheese", "400")};
    for (const char* n : {"D", "E", "F"}) DV_data.L_ochtend.append(Portie(n, "100"));
    test::FakeCore core;
    for (const bool nederlands : {false, true}) {
        SCOPED_TRACE(nederlands ? "Dutch" : "English");
        if (nederlands) Vul_Nederlandse_Teksten();
        Indeling(Scherm::Daguittreksel) = {8500, 4800, 0, 0};
        Open();
        venster->Toolbar_ButtonClick(2);
        QCoreApplication::processEvents();
        const auto legenda = [&](int k) { return Kind<QLabel>(QStringLiteral("lbl_piename(%1)").arg(k)); };
        EXPECT_TRUE(legenda(0)->text().startsWith(lang.left(30) + u'\n')) << legenda(0)->text().toStdString();
        EXPECT_EQ(test::Tip_Op(legenda(0)), lang);
        // Shown whole in the text, but wider than the legend.
        ASSERT_TRUE(legenda(1)->text().startsWith(woord + u'\n'));
        ASSERT_GT(legenda(1)->fontMetrics().horizontalAdvance(woord), legenda(1)->contentsRect().width());
        EXPECT_EQ(test::Tip_Op(legenda(1)), woord);
        EXPECT_EQ(test::Tip_Op(legenda(2)), QString());
        EXPECT_EQ(test::Tip_Op(legenda(5)), QString());
        // A day of short names takes the tips away.
        DV_data.L_ochtend[0] = Portie("Bread", "600");
        DV_data.L_ochtend[1] = Portie("Milk", "500");
        venster->Refresh_Daguittreksel();
        EXPECT_EQ(test::Tip_Op(legenda(0)), QString());
        EXPECT_EQ(test::Tip_Op(legenda(1)), QString());
        DV_data.L_ochtend[0] = Portie("Chicken breast fillet, grilled without its skin", "600");
        DV_data.L_ochtend[1] = Portie("WWWWWWWWWWWWWWWWWWWWWWWWW", "500");
        venster->close();
        venster = nullptr;
    }
}

TEST_F(DaguittrekselTest, OpenenNeemtDeKeuzesUitProfielEnDag)
{
    struct Geval {
        const char* prioriteit;
        const char* leeftijd;
        const char* geslacht;
        float top5, groep, man_of_vrouw;
    };
    // Before each opening: nutrient 2, group 3, a woman.
    const Geval gevallen[] = {
        {"4", "", "Male", 6, 3, 1},    // no age: group and gender stay
        {"5", "30", "Male", 4, 6, 0},
        {"", "30", "Vrouw", 2, 6, 1},  // another language's word leaves the gender
        {"0", "30", "Female", 0, 6, 1},
    };
    for (const Geval& g : gevallen) {
        Top5_Voedingsstof = 2;
        Daguittreksel_Keuze = {1, 3, {}};
        Profiel[ProfielLid::Priority] = g.prioriteit;
        DV_data.L_gegevens[Daggegevens::Age] = g.leeftijd;
        DV_data.L_gegevens[Daggegevens::Gender] = g.geslacht;
        Open();
        EXPECT_EQ(Top5_Voedingsstof, g.top5) << g.prioriteit;
        EXPECT_EQ(Daguittreksel_Keuze.Leeftijdsgroep, g.groep) << g.prioriteit;
        EXPECT_EQ(Daguittreksel_Keuze.Geslacht, g.man_of_vrouw) << g.prioriteit;
        venster->close();
    }
}

TEST_F(DaguittrekselTest, TaartTekenenLaatGeenAndereGebeurtenissenToe)
{
    for (const char* naam : {"A", "B", "C", "D", "E", "F", "G"}) DV_data.L_ochtend.append(Portie(naam, "100"));
    Open();
    bool gelopen = false;
    QMetaObject::invokeMethod(&gebied, [&gelopen] { gelopen = true; }, Qt::QueuedConnection);
    venster->Refresh_Daguittreksel();
    venster->Toolbar_ButtonClick(2);
    venster->Toolbar_ButtonMenuClick(2);
    EXPECT_FALSE(gelopen);
    EXPECT_EQ(static_cast<uittreksel::Taartvlak*>(Kind(QStringLiteral("Graph_pie")))->Punten().size(), 6u);
}

TEST_F(DaguittrekselTest, BMIPaneelEnPijl)
{
    DV_data.L_gegevens[Daggegevens::HeightMeter] = "1,75";
    DV_data.L_gegevens[Daggegevens::WeightKG] = "70";
    Open();
    venster->Toolbar_ButtonClick(4);
    EXPECT_EQ(Tekst(QStringLiteral("lbl_bmiscore")), ": 22.86");
    EXPECT_EQ(Tekst(QStringLiteral("lbl_ideaalmax")), ": 76.56 kilogram");
    EXPECT_EQ(Tekst(QStringLiteral("txt_0")), "Body Mass Index [BMI] :");
    const QRect band = Kind(QStringLiteral("lbl_bmi(5)"))->geometry();
    const QRect pijl = Kind(QStringLiteral("pic_pijl"))->geometry();
    EXPECT_NEAR(pijl.center().y(), band.center().y(), 1);
    EXPECT_LT(pijl.right(), band.left());
    // The arrow is drawn green over the strip beside the scale.
    auto* bmi = Kind(QStringLiteral("Pic_BMI"));
    EXPECT_GT(Kleur_In(bmi, Kind(QStringLiteral("pic_pijl"))).green(), 150);
    // Beside the band's centred text, at its middle whatever its height.
    EXPECT_EQ(Kleur_In(bmi, Kind(QStringLiteral("lbl_bmi(7)")), QPoint(40, 0)), QColor(31, 163, 1));

    // An empty weight has no figure: no weight, no index and no arrow; the
    // height and the ideal weights stand.
    DV_data.L_gegevens[Daggegevens::WeightKG] = "";
    venster->Refresh_Daguittreksel();
    EXPECT_EQ(Tekst(QStringLiteral("lbl_bmiscore")), ": -");
    EXPECT_EQ(Tekst(QStringLiteral("lbl_gewicht")), ": -");
    EXPECT_EQ(Tekst(QStringLiteral("lbl_ideaalmin")), ": 56.65 kilogram");
    EXPECT_FALSE(Kind(QStringLiteral("pic_pijl"))->isVisibleTo(bmi));

    // A larger window lays the scale out again; the arrow stays on its band.
    DV_data.L_gegevens[Daggegevens::WeightKG] = "70";
    venster->resize(naarPixels(11000), naarPixels(9000));
    EXPECT_NEAR(Kind(QStringLiteral("pic_pijl"))->geometry().center().y(),
                Kind(QStringLiteral("lbl_bmi(5)"))->geometry().center().y(), 1);
}

// A day whose weight or height cannot be used (a weight typed by hand far
// beyond any weight, past the number range, negative; a height of 0), in
// every unit system: the window opens without a box, the rows that need the
// value show no figure (": -", no arrow), also where they showed another
// day's; a height that can be used shows in metres and in feet and inches,
// with its ideal weights, whatever the weight. Once the day has a weight that can be used (as the
// day dialog's save gives it) the figures follow.
TEST_F(DaguittrekselTest, EenOnbruikbaarGewichtOfLengteGeeftGeenCijfersEnGeenMelding)
{
    const char* lengterijen[] = {"lbl_lengte", "lbl_lengte_feet"};
    const char* gewichtrijen[] = {"lbl_gewicht", "lbl_gewicht_lbs"};
    const char* ideaalrijen[] = {"lbl_ideaalmin", "lbl_ideaalmin_lbs", "lbl_ideaalmax", "lbl_ideaalmax_lbs"};
    // Without a usable weight the weight rows and the index show none; the
    // height rows and the ideal weights show whenever the height can be used
    // (and the weight rows whenever the weight can).
    const auto geen_cijfers = [&](bool met_lengte) {
        EXPECT_EQ(Tekst(QStringLiteral("lbl_lengte")), met_lengte ? ": 1.80 meter" : ": -");
        EXPECT_EQ(Tekst(QStringLiteral("lbl_lengte_feet")), met_lengte ? ": 5'11'' Feet, inch" : ": -");
        for (const char* naam : gewichtrijen) EXPECT_EQ(Tekst(QString::fromLatin1(naam)) == ": -", met_lengte) << naam;
        for (const char* naam : ideaalrijen) EXPECT_EQ(Tekst(QString::fromLatin1(naam)) != ": -", met_lengte) << naam;
        EXPECT_EQ(Tekst(QStringLiteral("lbl_bmiscore")), ": -");
        EXPECT_FALSE(Kind(QStringLiteral("pic_pijl"))->isVisibleTo(Kind(QStringLiteral("Pic_BMI"))));
    };
    const auto dag = [](const QString& lengte, const QString& gewicht) {
        DV_data.L_gegevens[Daggegevens::HeightMeter] = lengte;
        DV_data.L_gegevens[Daggegevens::WeightKG] = gewicht;
    };
    dag("1.80", "1e300");
    Open(); // any box fails the test
    venster->Toolbar_ButtonClick(4);
    geen_cijfers(true);

    for (const test::Onbruikbare_Maat& m : test::Onbruikbare_Maten()) {
        SCOPED_TRACE(m.Naam());
        Settings[SettingsLid::Maatsysteem] = m.systeem;
        dag("1.80", "72");
        venster->Refresh_Daguittreksel();
        EXPECT_EQ(Tekst(QStringLiteral("lbl_bmiscore")), ": 22.22");
        EXPECT_EQ(Tekst(QStringLiteral("lbl_gewicht")), m.systeem == u"0" ? ": 72.00 kilogram" : ": 158.73 Lbs");
        for (const char* naam : lengterijen) EXPECT_NE(Tekst(QString::fromLatin1(naam)), ": -") << naam;
        EXPECT_TRUE(Kind(QStringLiteral("pic_pijl"))->isVisibleTo(Kind(QStringLiteral("Pic_BMI"))));
        dag(m.lengte, m.gewicht);
        venster->Refresh_Daguittreksel();
        geen_cijfers(m.Zonder_Gewicht());
    }
}

TEST_F(DaguittrekselTest, TitelsVanDeTaartPassenInBeideTalen)
{
    Open();
    venster->Toolbar_ButtonClick(2);
    auto* soort = Kind<QLabel>(QStringLiteral("lbl_soort"));
    for (bool nederlands : {false, true}) {
        if (nederlands) Vul_Nederlandse_Teksten();
        for (int positie = 1; positie <= 7; ++positie) {
            venster->Toolbar_ButtonMenuClick(positie);
            // The title may take two lines; the legend's entries stay below it.
            const QRect nodig = soort->fontMetrics().boundingRect(QRect(0, 0, soort->width(), 1000), Qt::TextWordWrap,
                                                                  soort->text());
            EXPECT_LE(nodig.width(), soort->width()) << soort->text().toStdString();
            EXPECT_LE(nodig.height(), soort->height());
            EXPECT_GT(Kind(QStringLiteral("lbl_piename(0)"))->y(), soort->geometry().bottom());
            auto* paneel2 = Kind<QLabel>(QStringLiteral("StatusBar_Panel(2)"));
            EXPECT_LE(paneel2->fontMetrics().horizontalAdvance(paneel2->text()), paneel2->width());
        }
    }
}

TEST_F(DaguittrekselTest, TaalWisselt)
{
    Open();
    EXPECT_EQ(Paneel(1), QString()) << "opening writes no view name";
    Vul_Nederlandse_Teksten();
    venster->Set_Taal();
    EXPECT_EQ(Kind<QToolButton>(QStringLiteral("Toolbar_1"))->text(), Taal_Daguittreksel[15]);
    EXPECT_EQ(Tekst(QStringLiteral("txt_2")), Taal_Daguittreksel[9]);
    EXPECT_TRUE(venster->windowTitle().startsWith(Taal_Daguittreksel[0] + " "));
    EXPECT_NE(Taal_Daguittreksel[15], "Rec. nutrition  ");
    EXPECT_EQ(Paneel(1), QString());

    // The captions printed over the bars and the status bar of the view shown
    // follow at once, in every view.
    const QString engels[4] = {"Rec. nutrition", "Top 5", "Summary of this day ", "BMI"};
    for (int knop = 1; knop <= 4; ++knop) {
        Vul_Engelse_Teksten();
        venster->Set_Taal();
        venster->Toolbar_ButtonClick(knop);
        ASSERT_EQ(Paneel(1), engels[knop - 1]);
        const QString tweede = Paneel(2);
        Vul_Nederlandse_Teksten();
        venster->Set_Taal();
        static constexpr int Status1[4] = {23, 44, 45, 46};
        EXPECT_EQ(Paneel(1), Taal_Daguittreksel[Status1[knop - 1]]) << knop;
        EXPECT_NE(Paneel(2), tweede) << knop;
    }
    const auto& bijschriften = static_cast<uittreksel::Behoeftepaneel*>(Kind(QStringLiteral("Pic_Behoefte")))->bijschriften;
    ASSERT_EQ(bijschriften.size(), 7u);
    for (std::size_t r = 0; r < 7; ++r) EXPECT_EQ(bijschriften[r].first, Taal_Daguittreksel[100 + int(r)]);
    EXPECT_NE(Taal_Daguittreksel[100], "Energy, Kj");
}

// A food's name is shown as it is written, never as markup: in the legend
// of the top five, line break included, and in every other label.
TEST_F(DaguittrekselTest, NamenStaanErZoalsZeGeschrevenZijn)
{
    const QString naam = QStringLiteral("<b>Evil</b> & \"Co\"");
    DV_data.L_ochtend.append(Portie("<b>Evil</b> & \"Co\"", "600"));
    for (const char* n : {"B", "C", "D", "E", "F"}) DV_data.L_ochtend.append(Portie(n, "100"));
    Open();
    venster->Toolbar_ButtonClick(2);
    EXPECT_TRUE(Tekst(QStringLiteral("lbl_piename(0)")).startsWith(naam + "\n[")) << Tekst(QStringLiteral("lbl_piename(0)")).toStdString();
    EXPECT_EQ(Kind<QLabel>(QStringLiteral("lbl_piename(0)"))->textFormat(), Qt::PlainText);
    const QStringList opmaak = test::Opmaaklabels(*venster);
    EXPECT_TRUE(opmaak.isEmpty()) << opmaak.join(u'\n').toStdString();
}

} // namespace
} // namespace dv
