// The multi-day summary window, real and headless: opening on a user's saved
// days, the views with their menus and status texts, the bars against the
// period's average, the consumption list, the top five, too few days and the
// window's limits.

#include "tests/support/Toolvensterhouder.h"
#include "trends/DV_tb_meerdaags.h"
#include "trends/Registreer.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "platform/Foutrapport.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/Kopklik.h"
#include "tests/trends/Meerdaags_Omgeving.h"
#include "tests/support/Daglijsttoetsen.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tipvraag.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPaintEvent>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace dv {
namespace {

using platform::naarPixels;

using test::Velden;

QString Portie(const QString& naam, const QString& kj, const QString& sodium = "0.5")
{
    return Velden({naam, "piece", "100", kj, "10", "1", "2", "1", "5", sodium, "0", ""});
}

class MeerdaagsTest : public testing::Test, public test::Toolvensterhouder<DV_tb_meerdaags, VensterId::Meerdaags> {
protected:
    void SetUp() override { test::Zet_Meerdaagse_Omgeving(gebied, map.path(), false); }
    void TearDown() override
    {
        if (venster) venster->close();
        test::Herstel_Meerdaagse_Omgeving();
    }
    void Dag(const QString& naam, const QString& datum, const QString& kj, const QStringList& ochtend)
    {
        QStringList details(15);
        details[9] = datum;
        Schrijf_Record(map.filePath(naam), {Velden({"500", kj, "2000", "60", "20", "250", "80", "2", "70"}), "",
                                            Lijst_Tekst(details), Lijst_Tekst(ochtend), "", ""});
    }
    // Five days of seven food items.
    void Vijf_Dagen()
    {
        const QStringList eten{Portie("Brood", "300"), Portie("Kaas", "500"), Portie("Melk", "200"),
                               Portie("Appel", "100"), Portie("Thee", "5"),  Portie("Soep", "250"),
                               Portie("Rijst", "600")};
        Dag("5.dvf", "05-01-07", "8000", eten);
        Dag("1.dvf", "01-01-07", "9000", eten.mid(0, 3));
        Dag("3.dvf", "03-01-07", "10000", eten.mid(3));
        Dag("2.dvf", "02-01-07", "7000", {Portie("Kaas", "500")});
        Dag("4.dvf", "04-01-07", "6000", {});
    }
    QString Paneel(int n) const { return Kind<QLabel>(QStringLiteral("StatusBar_Panel(%1)").arg(n))->text(); }
    QAction* Item(int knop, int i) const { return Kind<QAction>(QStringLiteral("menu_%1(%2)").arg(knop).arg(i)); }
    int Ingeschakeld(int knop) const
    {
        int n = 0;
        for (QAction* a : Kind<QToolButton>(QStringLiteral("Toolbar_%1").arg(knop))->menu()->actions())
            n += a->isEnabled();
        return n;
    }

    QTemporaryDir map;
    QMdiArea gebied;
};

TEST_F(MeerdaagsTest, OpensOnTheTrendChartOfTheSavedDays)
{
    Vijf_Dagen();
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    Open();
    EXPECT_EQ(Open_Meerdaags, 1);
    EXPECT_TRUE(core.knoppen_ingedrukt[14]);
    // The progress captions of the builds do not outlast them.
    EXPECT_EQ(venster->windowTitle(), "Trend");
    EXPECT_TRUE(meldingen.boxen().empty());
    EXPECT_EQ(venster->Periode().lst_files_sorted, QStringList({"1.dvf", "2.dvf", "3.dvf", "4.dvf", "5.dvf"}));
    EXPECT_TRUE(Kind(QStringLiteral("Pic_grafiekbox"))->isVisible());
    EXPECT_FALSE(Kind(QStringLiteral("Pic_Behoefte"))->isVisible());
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Kind<QToolButton>(QStringLiteral("Toolbar_%1").arg(k))->isChecked());
    EXPECT_EQ(Paneel(1), "Dorvane");
    EXPECT_EQ(Ingeschakeld(1) + Ingeschakeld(2) + Ingeschakeld(3), 0);

    // Grid, labels, and three series with their four time lines each.
    auto* grafiek = Kind<meerdaags::Tekenvlak>(QStringLiteral("Pic_Grafiek"));
    EXPECT_EQ(grafiek->Lijnen().size(), 10u + 3 * (4 + 4));
    EXPECT_EQ(Kind<meerdaags::Tekenvlak>(QStringLiteral("Pic_txt"))->Labels().size(), 9u);
    // Taking a series away redraws without it.
    Kind<QCheckBox>(QStringLiteral("Teken_lijn(0)"))->click();
    EXPECT_EQ(grafiek->Lijnen().size(), 10u + 2 * (4 + 4));

    venster->resize(naarPixels(5000), naarPixels(20000));
    EXPECT_EQ(venster->width(), naarPixels(9200));
    EXPECT_EQ(venster->height(), naarPixels(11900));
    EXPECT_EQ(venster->windowTitle(), "Trend");
    venster->close();
    venster = nullptr;
    EXPECT_EQ(Open_Meerdaags, 0);
    EXPECT_FALSE(core.knoppen_ingedrukt[14]);
}

// A day cut short, a text file and a day whose date is none, among good
// days: the period holds the good days, the chart draws them, and one report
// names the others.
TEST_F(MeerdaagsTest, DamagedDayFilesAreLeftOutOfThePeriodAndNamedInOneReport)
{
    Vijf_Dagen();
    Dag("6.dvf", "06-01-07", "5000", {Portie("Kort", "1")});
    ASSERT_TRUE(QFile::resize(map.filePath("6.dvf"), QFileInfo(map.filePath("6.dvf")).size() - 3));
    {
        QFile tekst(map.filePath("7.dvf"));
        ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
        tekst.write("Dear diary, today I ate well.\n");
    }
    Dag("8.dvf", "zz-01-07", "5000", {Portie("Datumloos", "1")});
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst.section("\r\n", 2),
              "6.dvf: Input past end of file\r\n7.dvf: Input past end of file\r\n8.dvf: Type mismatch\r\n"
              "Tessvik CODE:#F12-15");
    EXPECT_EQ(venster->Periode().lst_files_sorted, QStringList({"1.dvf", "2.dvf", "3.dvf", "4.dvf", "5.dvf"}));
    EXPECT_EQ(Kind<meerdaags::Tekenvlak>(QStringLiteral("Pic_Grafiek"))->Lijnen().size(), 10u + 3 * (4 + 4));
    EXPECT_EQ(venster->windowTitle(), "Trend");
}

// A hundred years of days, more than the chart's 16-bit count of days: one
// report of that count ("Overflow") an opening, and the chart keeps to its
// grid, without a box, whatever the user does with it after: every series
// box and the time lines ticked and cleared, either time line, a resize.
TEST_F(MeerdaagsTest, APeriodTooLongForTheChartIsReportedOnceAnOpening)
{
    Dag("1.dvf", "01-01-00", "9000", {Portie("Brood", "300")});
    Dag("2.dvf", "15-06-50", "8000", {Portie("Kaas", "500")});
    Dag("3.dvf", "31-12-99", "7000", {Portie("Melk", "200")});
    test::FakeCore core;
    const QString rapport =
        platform::foutrapportTekst(Taal_Meldingen[0], QStringLiteral("Overflow"), QStringLiteral("#FF11-9"));
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Open();
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst, rapport);
        EXPECT_EQ(venster->Periode().lst_files_sorted, QStringList({"1.dvf", "2.dvf", "3.dvf"}));
        auto* grafiek = Kind<meerdaags::Tekenvlak>(QStringLiteral("Pic_Grafiek"));
        EXPECT_EQ(grafiek->Lijnen().size(), 10u);

        venster->Toolbar_ButtonClick(1);
        for (int keer = 0; keer < 2; ++keer) {
            for (int i = 0; i < 8; ++i) Kind<QCheckBox>(QStringLiteral("Teken_lijn(%1)").arg(i))->click();
            Kind<QCheckBox>(QStringLiteral("Teken_dag"))->click();
            Item(1, 2 - keer)->trigger();
        }
        venster->resize(venster->width() + naarPixels(600), venster->height() + naarPixels(600));
        EXPECT_EQ(grafiek->Lijnen().size(), 10u);
        EXPECT_EQ(meldingen.boxen().size(), 1u);
        venster->close();
        venster = nullptr;
    }
}

TEST_F(MeerdaagsTest, ViewsMenusAndStatusTexts)
{
    Vijf_Dagen();
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    Open();
    venster->Toolbar_ButtonClick(1);
    EXPECT_EQ(Paneel(1), "Trend line");
    EXPECT_EQ(Paneel(2), "Trend line of Anna");
    EXPECT_EQ(Ingeschakeld(1), 2);

    // The open day's English gender word counts; the own targets are empty,
    // and the bars are drawn without an error box.
    venster->Toolbar_ButtonClick(2);
    EXPECT_TRUE(Kind(QStringLiteral("Pic_Behoefte"))->isVisible());
    // Items 3 and 10 are plain dividers, without a text beside the line.
    for (int i : {3, 10}) {
        EXPECT_TRUE(Item(2, i)->isSeparator()) << i;
        EXPECT_TRUE(Item(2, i)->text().isEmpty()) << i;
    }
    EXPECT_EQ(Paneel(2), "Recommended nutrition's  with changed nutrition");
    Item(2, 2)->trigger();
    Item(2, 7)->trigger();
    EXPECT_EQ(Paneel(2), "Recommended nutrition's for woman between 22 - 50");
    EXPECT_TRUE(Kind(QStringLiteral("pic_g(0)"))->isVisible());
    EXPECT_EQ(static_cast<uittreksel::Tekstveld*>(Kind(QStringLiteral("Pic_gt(0)")))->Tekst().left(10), "Used:8000 ");

    venster->Toolbar_ButtonClick(4);
    EXPECT_EQ(Paneel(2), "Food items: 7");
    auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
    EXPECT_EQ(lijst->topLevelItem(1)->text(1), "Kaas");
    EXPECT_EQ(lijst->topLevelItem(1)->text(2), "3");

    venster->Toolbar_ButtonClick(3);
    EXPECT_EQ(Paneel(2), "Top 5 diagram for energy in Kj");
    EXPECT_TRUE(Kind<QLabel>(QStringLiteral("lbl_piename(0)"))->text().startsWith("Kaas\n[34%, 1500 Kj ]"))
        << Kind<QLabel>(QStringLiteral("lbl_piename(0)"))->text().toStdString();
    Item(3, 6)->trigger();
    EXPECT_EQ(Top5_Voedingsstof, 5);
    EXPECT_EQ(Paneel(2), "Top 5 diagram for Sodium");
    EXPECT_EQ(Kind<QLabel>(QStringLiteral("lbl_soort"))->text(), "Pie chart for: (Sodium)");
    Top5_Voedingsstof = 0;
    EXPECT_TRUE(meldingen.boxen().empty());
}

// Names from the day files and the user's name are shown as written, never
// as markup: the top five's legend (its line break kept) and the status bar.
TEST_F(MeerdaagsTest, NamesShowAsTheyAreWritten)
{
    const QString naam = QStringLiteral("<b>Evil</b> & \"Co\"");
    Gebruiker = QStringLiteral("<i>Anna & \"Co\"");
    // Nearly every standard name holds commas, and a unit may too; their
    // numbers are written with the decimal comma.
    const QString vis = QStringLiteral("Fish, salmon, Atlantic, farmed");
    const QStringList eten{Portie(naam, "900"), Portie("Kaas", "500"), Portie("Melk", "200"), Portie("Appel", "100"),
                           Portie("Thee", "5"), Portie("Soep", "250"),
                           Velden({vis, "fillet, raw", "12,5", "850,5", "10", "1", "2", "1", "5", "0,25", "0", ""})};
    for (const char* d : {"1", "2", "3"}) Dag(QString::fromLatin1(d) + ".dvf", QStringLiteral("0%1-01-07").arg(d), "8000", eten);
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    Open();
    venster->Toolbar_ButtonClick(1);
    EXPECT_EQ(Paneel(2), "Trend line of " + Gebruiker);
    venster->Toolbar_ButtonClick(3);
    EXPECT_TRUE(Kind<QLabel>(QStringLiteral("lbl_piename(0)"))->text().startsWith(naam + "\n["))
        << Kind<QLabel>(QStringLiteral("lbl_piename(0)"))->text().toStdString();
    EXPECT_TRUE(Kind<QLabel>(QStringLiteral("lbl_piename(1)"))->text().startsWith(vis + "\n["));
    venster->Toolbar_ButtonClick(4);
    const QTreeWidgetItem* rij = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"))->topLevelItem(6);
    ASSERT_NE(rij, nullptr);
    EXPECT_EQ(rij->text(1), vis);
    EXPECT_EQ(rij->text(3), "fillet, raw");
    EXPECT_EQ(rij->text(4), "38");    // 3 x 12.5 grams
    EXPECT_EQ(rij->text(5), "2552");  // 3 x 850.5 kJ
    EXPECT_EQ(rij->text(10), "0.750"); // 3 x 0.25 grams of sodium
    const QStringList opmaak = test::Opmaaklabels(*venster);
    EXPECT_TRUE(opmaak.isEmpty()) << opmaak.join(u'\n').toStdString();
}

// Two years of days of large portions: at the smallest and the largest
// width the window takes on a 1024 x 768 screen, no number of the list is
// cut; a name that is cut shows whole as its row's tooltip.
TEST_F(MeerdaagsTest, NumbersAreNeverCutAndCutNamesShowWholeAsTooltip)
{
    const QString zalm = QStringLiteral("Fish, salmon, Atlantic, farmed, cooked, dry heat");
    const QString wild = QStringLiteral("Fish, salmon, Atlantic, wild, raw");
    const QStringList eten{
        Velden({"Oil, olive, salad or cooking", "tablespoon", "100", "3700", "884", "0", "86", "14", "0", "0,002", "0", ""}),
        Velden({zalm, "fillet", "250", "2100", "500", "55", "20", "5", "0", "0,15", "0", ""}),
        Velden({wild, "fillet", "250", "1500", "355", "50", "10", "2", "0", "0,11", "0", ""}),
        Velden({"Salt, table", "teaspoon", "6", "0", "0", "0", "0", "0", "0", "2,3", "0", ""}),
        Velden({"Rice, white, long-grain, cooked", "cup", "1580", "9000", "2150", "40", "5", "1", "450", "0,5", "0", ""}),
        Velden({"Tea", "cup", "240", "8", "2", "0", "0", "0", "0", "0,007", "0", ""})};
    const QDate begin(2005, 1, 1);
    for (int d = 0; d < 730; ++d)
        Dag(QStringLiteral("%1.dvf").arg(d, 3, 10, QChar(u'0')), begin.addDays(d).toString(QStringLiteral("dd-MM-yy")),
            "9000", eten + eten + eten);
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    for (int breedte : {9200, 11400}) {
        SCOPED_TRACE(breedte);
        Indeling(Scherm::Meerdaags) = {breedte, 6500, 0, 0};
        Open();
        venster->Toolbar_ButtonClick(4);
        QCoreApplication::processEvents();
        auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
        ASSERT_EQ(lijst->topLevelItemCount(), 6);
        EXPECT_EQ(lijst->topLevelItem(0)->text(2), "2190");
        EXPECT_EQ(lijst->topLevelItem(0)->text(6), "1935960");
        const QStringList afgekapt = test::Afgekapte_Cellen(lijst, {2, 4, 5, 6, 7, 8, 9, 10, 11});
        EXPECT_TRUE(afgekapt.isEmpty()) << afgekapt.join(u'\n').toStdString();
        // The name column gave up room, but stays.
        EXPECT_GT(lijst->columnWidth(1), 0);
        if (breedte == 9200) {
            EXPECT_TRUE(test::Naam_Afgekapt(lijst, 1));
            EXPECT_EQ(platform::Tiptekst(lijst->topLevelItem(1)->toolTip(1)), zalm);
        }
        const QStringList tips = test::Verkeerde_Naamtips(lijst, 1);
        EXPECT_TRUE(tips.isEmpty()) << tips.join(u'\n').toStdString();
        // A resize lays the columns out anew, numbers whole.
        venster->resize(venster->width() + 40, venster->height());
        QCoreApplication::processEvents();
        EXPECT_TRUE(test::Afgekapte_Cellen(lijst, {2, 4, 5, 6, 7, 8, 9, 10, 11}).isEmpty());
        EXPECT_TRUE(test::Verkeerde_Naamtips(lijst, 1).isEmpty());
        venster->close();
        venster = nullptr;
    }
    EXPECT_TRUE(meldingen.boxen().empty());
}

// At the window's size on a 1024 x 768 screen, in English and in Dutch: each
// number column is exactly as wide as its widest value or its header needs,
// and the name column takes the rest of the designed width, so that a
// name of some thirty characters reads whole. A name still too long shows
// whole in the tooltip that comes up over any cell of its row.
TEST_F(MeerdaagsTest, TheNameColumnTakesTheRoomTheNumbersDoNotNeed)
{
    const QString rijst = QStringLiteral("Rice, white, long-grain, cooked");
    const QString zalm = QStringLiteral("Fish, salmon, Atlantic, farmed, cooked, dry heat, with the skin on");
    const QStringList eten{Velden({rijst, "cup", "158", "900", "215", "4", "0,5", "0,1", "45", "0,002", "0", ""}),
                           Velden({zalm, "fillet", "250", "2100", "500", "55", "20", "5", "0", "0,15", "0", ""}),
                           Velden({"Tea", "cup", "240", "8", "2", "0", "0", "0", "0", "0,007", "0", ""})};
    const QDate begin(2005, 1, 1);
    for (int d = 0; d < 30; ++d)
        Dag(QStringLiteral("%1.dvf").arg(d, 2, 10, QChar(u'0')), begin.addDays(d).toString(QStringLiteral("dd-MM-yy")),
            "9000", eten + eten);
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    for (const bool nederlands : {false, true}) {
        SCOPED_TRACE(nederlands ? "Dutch" : "English");
        test::Zet_Meerdaagse_Omgeving(gebied, map.path(), nederlands);
        Open();
        venster->Toolbar_ButtonClick(4);
        QCoreApplication::processEvents();
        auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
        ASSERT_EQ(lijst->topLevelItemCount(), 3);
        int ontwerp = 0, samen = 0;
        for (int c = 1; c < 12; ++c) {
            ontwerp += static_cast<int>(std::lround(uittreksel::Kolombreedtes[c] * lijst->width()));
            samen += lijst->columnWidth(c);
        }
        for (int c : {2, 4, 5, 6, 7, 8, 9, 10, 11}) {
            int nodig = lijst->header()->sectionSizeHint(c);
            for (int i = 0; i < lijst->topLevelItemCount(); ++i)
                nodig = std::max(nodig, test::Celbreedte(lijst, lijst->topLevelItem(i)->text(c)));
            EXPECT_EQ(lijst->columnWidth(c), nodig) << "column " << c;
        }
        EXPECT_EQ(samen, ontwerp);
        EXPECT_FALSE(lijst->isColumnHidden(1));

        // What a user reads where the pointer rests on a cell.
        QWidget* vlak = lijst->viewport();
        const auto tip = [&](int rij, int kolom) {
            const QTreeWidgetItem* item = lijst->topLevelItem(rij);
            EXPECT_EQ(item->text(1), rij == 0 ? rijst : rij == 1 ? zalm : QStringLiteral("Tea"));
            return test::Tip_Op(vlak, QPoint(lijst->header()->sectionViewportPosition(kolom) + 3,
                                             lijst->visualItemRect(item).center().y()));
        };
        EXPECT_LE(test::Celbreedte(lijst, rijst), lijst->columnWidth(1));
        EXPECT_EQ(tip(0, 1), QString());
        EXPECT_GT(test::Celbreedte(lijst, zalm), lijst->columnWidth(1));
        EXPECT_EQ(tip(1, 1), zalm);
        EXPECT_EQ(tip(1, 6), zalm);
        EXPECT_EQ(tip(2, 1), QString());
        venster->close();
        venster = nullptr;
    }
    EXPECT_TRUE(meldingen.boxen().empty());
}

// Mouse clicks on the list's header sort it, after every build and after a
// numeric sort; a second click on a text column turns its order round.
TEST_F(MeerdaagsTest, HeaderClicksSortTheListEveryTime)
{
    Vijf_Dagen();
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    Tekst_Sorteerkolom = 0;
    Meerdaags_Numeriek_Aflopend = false;
    Open();
    venster->Toolbar_ButtonClick(4);
    QCoreApplication::processEvents();
    auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
    const auto Namen = [lijst] {
        QStringList namen;
        for (int i = 0; i < lijst->topLevelItemCount(); ++i) namen.append(lijst->topLevelItem(i)->text(1));
        return namen;
    };
    const QStringList az{"Appel", "Brood", "Kaas", "Melk", "Rijst", "Soep", "Thee"};
    QStringList za = az;
    std::reverse(za.begin(), za.end());
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), za);
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), az);
    test::Klik_Kop(lijst, 2); // portions: the most eaten first
    EXPECT_EQ(Namen().first(), "Kaas");
    test::Klik_Kop(lijst, 5); // then ascending, whichever numeric column
    EXPECT_EQ(Namen(), (QStringList{"Thee", "Appel", "Melk", "Soep", "Brood", "Rijst", "Kaas"}));
    // A build shows the list in the order of first occurrence; the header
    // still sorts it.
    venster->Refresh_Meerdaagsuittreksel();
    EXPECT_EQ(Namen().first(), "Brood");
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), az);
    test::Klik_Kop(lijst, 1);
    EXPECT_EQ(Namen(), za);
    EXPECT_TRUE(meldingen.boxen().empty());
}

// With lines and none selected, the list answers its first key: Down, Up or
// Space selects the first line, also the only one, and the next Down goes on
// to the second.
TEST_F(MeerdaagsTest, TheFirstKeyOnTheConsumptionListSelectsItsFirstLine)
{
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    for (const bool een : {false, true}) {
        if (een) {
            QDir dagen(map.path());
            for (const QString& naam : dagen.entryList(QDir::Files)) ASSERT_TRUE(dagen.remove(naam));
            for (const char* dag : {"01", "02", "03"})
                Dag(QString::fromLatin1(dag) + ".dvf", QString::fromLatin1(dag) + "-01-07", "9000",
                    {Portie("Kaas", "500")});
        } else {
            Vijf_Dagen();
        }
        for (const Qt::Key toets : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}) {
            SCOPED_TRACE(std::string(een ? "one line, " : "seven lines, ") +
                         (toets == Qt::Key_Down ? "Down" : toets == Qt::Key_Up ? "Up" : "Space"));
            Open();
            venster->Toolbar_ButtonClick(4);
            auto* lijst = Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"));
            ASSERT_EQ(lijst->topLevelItemCount(), een ? 1 : 7);
            test::Eerste_Toets_Kiest_Eerste_Rij(lijst, toets);
            venster->close();
            venster = nullptr;
        }
    }
    EXPECT_TRUE(meldingen.boxen().empty());
}

TEST_F(MeerdaagsTest, TooFewDaysWarnsAndLeavesTheViewsEmpty)
{
    Dag("1.dvf", "01-01-07", "9000", {Portie("Brood", "300")});
    {
        QFile kapot(map.filePath("2.dvf"));
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
        kapot.write("xx");
    }
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    Open();
    // The file that holds no day is named first, then the one day is too few.
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith("\r\n\r\n2.dvf: Bad record number\r\nTessvik CODE:#F12-15"));
    EXPECT_EQ(meldingen.boxen()[1].icoon, platform::Icoon::Uitroep);
    EXPECT_TRUE(meldingen.boxen()[1].tekst.startsWith("There are not enough days (files) filled in to make a summary.\n"));
    EXPECT_TRUE(venster->Periode().leeg());
    EXPECT_TRUE(Kind<meerdaags::Tekenvlak>(QStringLiteral("Pic_Grafiek"))->Lijnen().empty());
    EXPECT_EQ(Kind<QTreeWidget>(QStringLiteral("LV_uittreksel"))->columnCount(), 0);
    venster->Toolbar_ButtonClick(4);
    EXPECT_EQ(Paneel(2), "Food items: 0");
}

} // namespace
} // namespace dv

namespace dv {
namespace {

// Records what the progress bar showed each time it was painted.
class Voortgangsmeter : public QObject {
public:
    struct Stand {
        int waarde, maximum;
        QRect plaats;
    };
    std::vector<Stand> standen;
    QStringList titels; // the window's caption at each paint of its title bar
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        if (auto* balk = qobject_cast<QProgressBar*>(object))
            standen.push_back({balk->value(), balk->maximum(), balk->geometry()});
        else if (auto* w = qobject_cast<QWidget*>(object)) {
            QStyleOptionTitleBar optie;
            optie.initFrom(w);
            const QRect titelbalk(0, 0, w->width(), w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &optie, w));
            const bool titel = static_cast<QPaintEvent*>(event)->region().intersects(titelbalk);
            if (titel && (titels.isEmpty() || titels.back() != w->windowTitle())) titels.append(w->windowTitle());
        }
        return false;
    }
};

// The builds of the consumption list and the top five show their progress on
// the bar over status panel 2, painted while they run, and let no other
// window event run meanwhile; the bar is hidden again after them.
TEST_F(MeerdaagsTest, TheBuildsPaintTheProgressBarWithoutRunningWindowEvents)
{
    Vijf_Dagen();
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    Open();
    QCoreApplication::processEvents();
    auto* balk = Kind<QProgressBar>(QStringLiteral("ProgressBar"));
    Voortgangsmeter meter;
    balk->installEventFilter(&meter);
    venster->installEventFilter(&meter);
    bool gelopen = false;
    QMetaObject::invokeMethod(&gebied, [&gelopen] { gelopen = true; }, Qt::QueuedConnection);
    venster->Refresh_Meerdaagsuittreksel();
    EXPECT_FALSE(gelopen);
    EXPECT_TRUE(balk->isHidden());
    ASSERT_FALSE(meter.standen.empty());
    // The fold over the 15 entries of the period, the 7 rows, the sort of the
    // 7 rows (0 to 6), each run to its end.
    std::vector<int> maxima;
    for (const auto& s : meter.standen)
        if (maxima.empty() || maxima.back() != s.maximum) maxima.push_back(s.maximum);
    EXPECT_EQ(maxima, std::vector<int>({15, 7, 6}));
    EXPECT_EQ(meter.standen.back().waarde, 6);
    // The bar over panel 2, within its width.
    const QRect paneel = Kind<QLabel>(QStringLiteral("StatusBar_Panel(2)"))->geometry();
    const QRect derde = Kind<QLabel>(QStringLiteral("StatusBar_Panel(3)"))->geometry();
    // The three panels side by side within the status bar, the third 2300
    // twips wide.
    EXPECT_TRUE(Kind(QStringLiteral("StatusBar_Panel(3)"))->isVisible());
    EXPECT_EQ(derde.width(), naarPixels(2300));
    EXPECT_LT(paneel.right(), derde.left());
    EXPECT_LE(derde.right(), Kind(QStringLiteral("StatusBar"))->width());
    EXPECT_GE(meter.standen.back().plaats.left(), paneel.left());
    EXPECT_LE(meter.standen.back().plaats.right(), paneel.right());
    // Each step's caption is painted while its build runs (the title bar
    // paints itself on a change of the title).
    for (const char* stap : {"Building summary (1/3)", "Filling summary (2/3)", "Building top 5 diagram (3/3)"})
        EXPECT_TRUE(meter.titels.contains(QString::fromLatin1(stap))) << stap << ": " << meter.titels.join(u'|').toStdString();
    venster->removeEventFilter(&meter);
    balk->removeEventFilter(&meter);
}

// While the days are read the caption shows each step, painted as it
// begins: reading, sorting, reading the files, the percentages.
class Leescaptions : public MeerdaagsTest, public testing::WithParamInterface<bool> {};

TEST_P(Leescaptions, ReadingTheDaysPaintsTheCaptionOfEachStep)
{
    const bool nederlands = GetParam();
    if (nederlands) Vul_Nederlandse_Teksten();
    Vijf_Dagen();
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    struct Titels : QObject {
        QStringList gezien;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            auto* venster = qobject_cast<DV_tb_meerdaags*>(object);
            if (venster && event->type() == QEvent::Paint &&
                (gezien.isEmpty() || gezien.back() != venster->windowTitle()))
                gezien.append(venster->windowTitle());
            return false;
        }
    } titels;
    gebied.show();
    QCoreApplication::processEvents();
    QCoreApplication::instance()->installEventFilter(&titels);
    Open();
    QCoreApplication::instance()->removeEventFilter(&titels);
    const QStringList stappen =
        nederlands ? QStringList{"Gegevens lezen ...", "Gegevens sorteren ...", "Bestanden lezen ...",
                                 "Percentages omrekenen ..."}
                   : QStringList{"Reading data ...", "Sorting data ...", "Reading files ...",
                                 "Converting percentages ..."};
    qsizetype vorige = -1;
    for (const QString& stap : stappen) {
        const qsizetype plaats = titels.gezien.indexOf(stap);
        EXPECT_GT(plaats, vorige) << stap.toStdString() << ": " << titels.gezien.join(u'|').toStdString();
        vorige = plaats;
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, Leescaptions, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dutch" : "English"; });

// The legend stands as designed, 2895 twips wide at the left of the view, the
// pie beside it; its entries keep their order, each swatch beside its text.
TEST_F(MeerdaagsTest, TheLegendAndThePieStandAsDesigned)
{
    Vijf_Dagen();
    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
    Open();
    venster->Toolbar_ButtonClick(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Kind(QStringLiteral("Pic_legenda"))->geometry(),
              QRect(0, 0, naarPixels(2895), Kind(QStringLiteral("Pic_top5"))->height()));
    EXPECT_EQ(Kind(QStringLiteral("Graph_pie"))->x(), naarPixels(2915));
    int vorige = Kind(QStringLiteral("lbl_soort"))->geometry().bottom();
    for (int k = 0; k < 6; ++k) {
        const QRect tekst = Kind(QStringLiteral("lbl_piename(%1)").arg(k))->geometry();
        const QRect staal = Kind(QStringLiteral("lbl_piecolor(%1)").arg(k))->geometry();
        EXPECT_GT(tekst.top(), vorige) << k;
        EXPECT_LT(staal.right(), tekst.left()) << k;
        EXPECT_LT(staal.top(), tekst.top() + tekst.height() / 2) << k;
        vorige = tekst.bottom();
    }
    EXPECT_LE(vorige, Kind(QStringLiteral("Pic_legenda"))->height());
}

} // namespace
} // namespace dv
