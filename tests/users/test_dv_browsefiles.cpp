// The day browser driven through its widgets: users and switching, the
// profile pane in the three unit systems, the day list's order and cells,
// damaged day files left out and reported, the keys of the list, sorting by
// a column, opening and deleting a day, and each cell's text measured once.

#include "Tekstmetingen.h"
#include "UsersTest.h"

#include "tests/support/Daglijsttoetsen.h"
#include "tests/support/Grensdag.h"
#include "tests/support/Kopklik.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/Maattabel.h"

#include "core/Declarations_language_vars.h"
#include "platform/ui/Lijstkolommen.h"
#include "users/Gebruikers.h"
#include "tests/support/Schermteksten.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>

#include <functional>
#include <ostream>

namespace dv {
namespace {

using platform::Antwoord;
using test::Daggegevens_Voor;
using test::Maak_Dag;
using test::Maak_Gebruiker;
using test::Profielleden;
using test::Standaardprofiel;

template <class T>
T* Ctl(const char* naam)
{
    T* w = test::Kind<T>(VensterId::Browsefiles, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}
QTreeWidget* Dagen() { return Ctl<QTreeWidget>("LV_browse_files"); }
QString Label(const char* naam) { return Ctl<QLabel>(naam)->text(); }

// Column `kolom` of every row, top to bottom.
QStringList Kolom(int kolom)
{
    QStringList uit;
    for (int i = 0; i < Dagen()->topLevelItemCount(); ++i) uit << Dagen()->topLevelItem(i)->text(kolom);
    return uit;
}

void Kies_Rij(const QString& bestand)
{
    for (int i = 0; i < Dagen()->topLevelItemCount(); ++i)
        if (Dagen()->topLevelItem(i)->text(2) == bestand) Dagen()->setCurrentItem(Dagen()->topLevelItem(i));
}

class DV_browsefilesTest : public test::UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        Profielleden anna = Standaardprofiel(QStringLiteral("Anna"));
        anna[ProfielLid::Priority] = QStringLiteral("0");
        Maak_Gebruiker(QStringLiteral("Anna"), anna);
        Maak_Dag("Anna", "a.dvf", Daggegevens_Voor("Anna", "03-05-07", "80"), "8400");
        Maak_Dag("Anna", "b.dvf", Daggegevens_Voor("Anna", "12-11-06", "70,5"), "7300.6");
        Maak_Dag("Anna", "c.dvf", Daggegevens_Voor("Anna", "01-01-99", "90"), "9100");
        Maak_Dag("Anna", "d.dvf", Daggegevens_Voor("Anna", "03-05-07", "60"), "6000");
        Maak_Gebruiker(QStringLiteral("Bert"), Standaardprofiel(QStringLiteral("Bert")));
        Maak_Dag("Bert", "x.dvf", Daggegevens_Voor("Bert", "01-02-24", "95"));
        Kies_Als_Gebruiker(QStringLiteral("Anna"));
    }

    static void Kies_Als_Gebruiker(const QString& naam)
    {
        Gebruiker = naam;
        Dag_Map = Gebruikers_Map + naam + QStringLiteral("/Files/");
        Laad_Profiel(Gebruikers_Map + naam + QStringLiteral("/Profile/Profile.usr"));
    }

    static void Open(const std::function<void()>& script)
    {
        EXPECT_TRUE(test::Modaal(VensterId::Browsefiles, [&](QWidget&) { script(); }));
    }
};

TEST_F(DV_browsefilesTest, DaysNewestFirstByTheTwoDigitYear)
{
    Open([] {
        EXPECT_EQ(Ctl<QListWidget>("lst_users")->currentItem()->text(), u"Anna");
        EXPECT_EQ(Kolom(2), QStringList({"c.dvf", "a.dvf", "d.dvf", "b.dvf"}));
        EXPECT_EQ(Kolom(0), QStringList({"0", "1", "2", "3"}));
        EXPECT_EQ(Kolom(1).first(), Gebruikers_Map + "Anna/Files/c.dvf");
        EXPECT_EQ(Kolom(3), QStringList({"01-01-99", "03-05-07", "03-05-07", "12-11-06"}));
        EXPECT_EQ(Kolom(4), QStringList({"Friday", "Friday", "Friday", "Friday"}));
        EXPECT_EQ(Kolom(5), QStringList({"90.00", "80.00", "60.00", "70.50"}));
        EXPECT_EQ(Kolom(6), QStringList({"27.78", "24.69", "18.52", "21.76"}));
        EXPECT_EQ(Kolom(7), QStringList({"9100", "8400", "6000", "7301"}));
        EXPECT_EQ(Dagen()->headerItem()->text(7), u"Kj ");
        // The data columns only are shown.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Dagen()->columnWidth(k), 0) << k;
        EXPECT_EQ(Dagen()->columnWidth(3), platform::naarPixels(1020));
        EXPECT_TRUE(Dagen()->selectedItems().isEmpty());
        EXPECT_FALSE(Ctl<QPushButton>("cmd_openen")->isEnabled());
        EXPECT_EQ(Ctl<QGroupBox>("Frame_1")->title(), u"Profile of Anna:");
        EXPECT_EQ(Ctl<QGroupBox>("Frame_2")->title(), u"Files of Anna (4):");
    });
}

// A number is never cut: the day total of a full day at the bound of a
// dropped value, and a large weight, show whole in their columns; the weight
// column gives up the room the total takes, and keeps what its own numbers
// need.
TEST_F(DV_browsefilesTest, LargeTotalsAndWeightsShowWhole)
{
    Maak_Dag("Anna", "e.dvf", Daggegevens_Voor("Anna", "04-05-07", "999999"), "1770001000000");
    Maak_Dag("Anna", "f.dvf", Daggegevens_Voor("Anna", "05-05-07", "80"), "-1770001000000");
    Open([] {
        const platform::Celmaat maat(Dagen());
        for (int k : {3, 5, 6, 7})
            for (const QString& cel : Kolom(k)) EXPECT_FALSE(maat.Afgekapt(cel, Dagen()->columnWidth(k))) << k << cel.toStdString();
        EXPECT_TRUE(Kolom(7).contains(u"1770001000000"));
        EXPECT_TRUE(Kolom(7).contains(u"-1770001000000"));
        EXPECT_TRUE(Kolom(5).contains(u"999999.00"));
        // The columns of the design where the numbers fit.
        EXPECT_EQ(Dagen()->columnWidth(3), platform::naarPixels(1020));
        EXPECT_EQ(Dagen()->columnWidth(6), platform::naarPixels(900));
    });
}

// The list measures each text of its cells once: a month of days with the
// same total, too wide for its designed column, and the same weight costs one
// measurement of each, as the columns are found and as they are laid out.
TEST_F(DV_browsefilesTest, EachCellsTextIsMeasuredOnce)
{
    const QString breed = QStringLiteral("-1770001000000");
    for (int d = 1; d <= 30; ++d)
        Maak_Dag("Anna", QStringLiteral("juni%1.dvf").arg(d),
                 Daggegevens_Voor("Anna", QStringLiteral("%1-06-07").arg(d, 2, 10, QChar(u'0')), "999999"), breed);
    Open([&] {
        test::Tekstmetingen metingen;
        vensters().browsefiles()->Refresh_Files();
        ASSERT_EQ(Dagen()->topLevelItemCount(), 34);
        ASSERT_TRUE(Kolom(7).contains(breed));
        EXPECT_EQ(metingen[breed], 1);
        QSet<QString> cellen;
        for (int k = 3; k < Dagen()->columnCount(); ++k)
            for (const QString& cel : Kolom(k)) cellen.insert(cel);
        for (const QString& cel : cellen) EXPECT_LE(metingen[cel], 1) << cel.toStdString();
    });
}

// Day totals wider than their column, with weights of every day: the total
// takes its room from the weight column, so that the columns together still
// end within the list and every number shows whole, with and without the
// profile pane (a list of another width).
TEST_F(DV_browsefilesTest, AWideTotalTakesItsRoomFromTheWeightColumn)
{
    Maak_Dag("Anna", "e.dvf", Daggegevens_Voor("Anna", "04-05-07", "75"), "1770001000000");
    Maak_Dag("Anna", "f.dvf", Daggegevens_Voor("Anna", "05-05-07", "80"), "-1770001000000");
    for (const char* toon : {"1", "0"}) {
        SCOPED_TRACE(std::string("profile pane ") + toon);
        Settings[SettingsLid::Toon_Profiel] = QString::fromLatin1(toon);
        Open([] {
            EXPECT_TRUE(Kolom(7).contains(u"-1770001000000"));
            const QStringList afgekapt = test::Afgekapte_Cellen(Dagen(), {3, 5, 6, 7});
            EXPECT_TRUE(afgekapt.isEmpty()) << afgekapt.join(u'\n').toStdString();
            EXPECT_LE(Dagen()->header()->length(), Dagen()->viewport()->width());
            EXPECT_EQ(Dagen()->horizontalScrollBar()->maximum(), 0);
            // The total's column is wider than designed, the weight's
            // narrower than the rest the design leaves it.
            EXPECT_GT(Dagen()->columnWidth(7), platform::naarPixels(900));
            EXPECT_LT(Dagen()->columnWidth(5),
                      platform::naarPixels(platform::naarTwips(Dagen()->width()) - 1020 - 1260 - 900 - 900 - 360));
        });
    }
}

// More than sixteen days of one date (below which any sort keeps them as
// they come) stand in the order of their file names.
TEST_F(DV_browsefilesTest, ManyDaysOfOneDateStandInTheOrderOfTheirNames)
{
    QStringList namen;
    for (int i = 0; i < 40; ++i) {
        // Weights that a sort by them would shuffle.
        namen << QStringLiteral("n%1.dvf").arg(i, 2, 10, QChar(u'0'));
        Maak_Dag("Bert", namen.back(), Daggegevens_Voor("Bert", "05-05-07", QString::number(60 + (i * 17) % 40)));
    }
    Kies_Als_Gebruiker(QStringLiteral("Bert"));
    Open([&] { EXPECT_EQ(Kolom(2), QStringList{"x.dvf"} + namen); });
}

// Reached with Tab, the list has no row with the focus, and shows its focus
// all the same: the first Down, Up or Space chooses the first day, in a list
// of several days and in a list of one, and the row with the focus shows its
// mark; Enter then opens the chosen day.
TEST_F(DV_browsefilesTest, TheFirstArrowKeyChoosesTheFirstDay)
{
    for (const char* gebruiker : {"Anna", "Bert"})
        for (Qt::Key pijl : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}) {
            SCOPED_TRACE(std::string(gebruiker) + (pijl == Qt::Key_Down ? " Down" : pijl == Qt::Key_Up ? " Up" : " Space"));
            Kies_Als_Gebruiker(QString::fromLatin1(gebruiker));
            Open([&] {
                ASSERT_TRUE(test::Tab_Naar(Dagen()));
                EXPECT_EQ(Dagen()->currentItem(), nullptr);
                EXPECT_TRUE(test::Focus_Getoond(Dagen())); // without a current row
                QTest::keyClick(Dagen(), pijl);
                EXPECT_EQ(test::Gekozen_Rijen(Dagen()), QList<int>{0});
                EXPECT_EQ(Dagen()->currentItem(), Dagen()->topLevelItem(0));
                EXPECT_TRUE(Ctl<QPushButton>("cmd_openen")->isEnabled());
                EXPECT_TRUE(test::Focus_Zichtbaar(Dagen()));
                QTest::keyClick(Dagen(), Qt::Key_Down);
                EXPECT_EQ(test::Gekozen_Rijen(Dagen()), QList<int>{Dagen()->topLevelItemCount() > 1 ? 1 : 0});
            });
        }
    // Enter opens the day with the focus.
    Kies_Als_Gebruiker(QStringLiteral("Anna"));
    Open([] {
        ASSERT_TRUE(test::Tab_Naar(Dagen()));
        QTest::keyClick(Dagen(), Qt::Key_Down);
        QTest::keyClick(Dagen(), Qt::Key_Down);
        QTest::keyClick(Dagen(), Qt::Key_Return);
    });
    EXPECT_EQ(DV_data.DV_bestand, u"a.dvf");
}

// A day cut short, a file that holds no day, a text file and a day whose
// date is none, among good days: the good days are all listed and can be
// opened, the others are named in one report.
TEST_F(DV_browsefilesTest, DamagedDayFilesAreLeftOutAndNamedInOneReport)
{
    const QString map = Gebruikers_Map + "Anna/Files/";
    Maak_Dag("Anna", "f.dvf", Daggegevens_Voor("Anna", "04-05-07", "70"));
    QFile kort(map + "f.dvf");
    ASSERT_TRUE(kort.resize(kort.size() - 3));
    Schrijf_Bestand(map + "g.dvf", QByteArray("\x00\x00\x00\x00", 4));
    Schrijf_Bestand(map + "h.dvf", "Dear diary, today I ate well.\n");
    Maak_Dag("Anna", "i.dvf", Daggegevens_Voor("Anna", "zz-05-07", "70"));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([] {
        EXPECT_EQ(Kolom(2), QStringList({"c.dvf", "a.dvf", "d.dvf", "b.dvf"}));
        EXPECT_EQ(Ctl<QGroupBox>("Frame_2")->title(), u"Files of Anna (4):");
        Kies_Rij(QStringLiteral("d.dvf"));
        Ctl<QPushButton>("cmd_openen")->click();
    });
    EXPECT_EQ(DV_data.DV_bestand, u"d.dvf");
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
              u"f.dvf: Input past end of file\r\ng.dvf: Bad record number\r\nh.dvf: Input past end of file\r\n"
              u"i.dvf: Type mismatch\r\nTessvik CODE:#F3-5");
}

// The report names the days in the order of their names: those whose index
// cannot be worked out (found as the rows are made, newest day first) among
// those that cannot be read (found before), so that neither order shows.
TEST_F(DV_browsefilesTest, TheReportOfDaysNamesThemInTheOrderOfTheirNames)
{
    const QString map = Gebruikers_Map + "Anna/Files/";
    Maak_Dag("Anna", "u.dvf", Daggegevens_Voor("Anna", "01-01-05", "1e300"));
    Maak_Dag("Anna", "w.dvf", Daggegevens_Voor("Anna", "04-05-07", "1e300"));
    for (const char* naam : {"g.dvf", "z.dvf"}) Schrijf_Bestand(map + naam, QByteArray("\x00\x00\x00\x00", 4));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([] {
        const QStringList namen = Kolom(2);
        ASSERT_LT(namen.indexOf(u"w.dvf"), namen.indexOf(u"u.dvf")); // newest first
        EXPECT_NE(Kolom(6).value(namen.indexOf(u"a.dvf")), QString()) << "the other days keep their index";
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
              u"g.dvf: Bad record number\r\nu.dvf: Overflow\r\nw.dvf: Overflow\r\nz.dvf: Bad record number\r\n"
              u"Tessvik CODE:#F3-5");
}

// A stored weight or height that a figure cannot be worked out from (typed
// by hand far beyond any weight, past the number range, a height of 0), in
// every unit system: the day keeps its row, its date, its weekday and its
// nutrient; the figures of that value stay empty (the weight in every unit,
// the index), and the day is named once with the days that cannot be read,
// with no box of its own. The profile pane shows no figure of it either, and
// no unit word without one.
TEST_F(DV_browsefilesTest, AStoredValueThatCannotBeUsedHasNoFigureAndIsNamedOnceInEveryUnitSystem)
{
    for (const test::Onbruikbare_Maat& m : test::Onbruikbare_Maten()) {
        SCOPED_TRACE(m.Naam());
        Settings[SettingsLid::Maatsysteem] = m.systeem;
        Profielleden anna = Standaardprofiel(QStringLiteral("Anna"));
        anna[ProfielLid::Priority] = QStringLiteral("0");
        anna[ProfielLid::WeightKG] = m.gewicht;
        // The value that cannot be used stored as the profile's height too.
        anna[ProfielLid::HeightMeter] = m.Zonder_Gewicht() ? m.gewicht : m.lengte;
        Maak_Gebruiker(QStringLiteral("Anna"), anna);
        Kies_Als_Gebruiker(QStringLiteral("Anna"));
        QStringList dag = Daggegevens_Voor("Anna", "04-05-07", m.gewicht);
        dag[Daggegevens::HeightMeter] = m.lengte;
        Maak_Dag("Anna", "w.dvf", dag, QStringLiteral("7700"));
        const QString gewichtCel = m.Zonder_Gewicht() ? QString()
                                   : m.systeem == u"0"  ? QStringLiteral("80.00")
                                   : m.systeem == u"1"  ? QStringLiteral("176.37")
                                                        : QStringLiteral("12.6");
        const QString profielgewicht = m.Zonder_Gewicht() ? QStringLiteral(":-")
                                       : m.systeem == u"0"  ? QStringLiteral(": 80 Kg ")
                                       : m.systeem == u"1"  ? QStringLiteral(": 176.37 Lbs")
                                                            : QStringLiteral(": 12.6 Stones");
        const QString profiellengte = QStringLiteral(":-");
        test::ScriptedMeldingen meldingen;
        meldingen.antwoordAltijd(Antwoord::Ok);
        Open([&] {
            const QStringList namen = Kolom(2);
            const qsizetype rij = namen.indexOf(u"w.dvf");
            ASSERT_GE(rij, 0);
            EXPECT_EQ(Ctl<QGroupBox>("Frame_2")->title(), u"Files of Anna (5):");
            EXPECT_EQ(Kolom(3).value(rij), m.systeem == u"1" ? u"05-04-07" : u"04-05-07");
            EXPECT_EQ(Kolom(4).value(rij), u"Friday");
            EXPECT_EQ(Kolom(5).value(rij), gewichtCel);
            EXPECT_EQ(Kolom(6).value(rij), QString());
            EXPECT_EQ(Kolom(7).value(rij), u"7700");
            EXPECT_EQ(Kolom(6).value(namen.indexOf(u"a.dvf")), u"24.69") << "the other days keep their figures";
            EXPECT_EQ(Label("lbl_pr_1"), profielgewicht);
            EXPECT_EQ(Label("lbl_pr_3"), profiellengte);
        });
        // Every row is tried, whatever an earlier one gave.
        EXPECT_EQ(meldingen.boxen().size(), 1u);
        if (meldingen.boxen().size() == 1) {
            EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
                      QStringLiteral("w.dvf: ") + m.Reden() + QStringLiteral("\r\nTessvik CODE:#F3-5"));
        }
    }
}

// The day list and the profile pane over the table of stored measures, in
// every unit system: a weight or height without a figure leaves the cells
// and the pane's rows that need it without one (the pane's ":-"), with no
// unit word; a day whose measure is beyond what can be used is named once
// with the days that cannot be read, one whose measure holds no number is not
// named at all.
TEST_F(DV_browsefilesTest, EveryStoredMeasureReadsByOneRuleInTheListAndThePane)
{
    const auto bestand = test::Maatbestand;
    for (int systeem : {0, 1, 2}) {
        SCOPED_TRACE("system " + std::to_string(systeem));
        Settings[SettingsLid::Maatsysteem] = QString::number(systeem);
        const std::vector<test::Maatgeval> tabel = test::Maattabel(systeem);
        Maak_Gebruiker(QStringLiteral("Cas"), Standaardprofiel(QStringLiteral("Cas")));
        QString genoemd;
        for (std::size_t i = 0; i < tabel.size(); ++i) {
            const test::Maatgeval& g = tabel[i];
            QStringList dag = Daggegevens_Voor("Cas", "04-05-07", g.gewicht);
            dag[Daggegevens::HeightMeter] = g.lengte;
            Maak_Dag("Cas", bestand(i), dag);
            if (g.Gewicht_Te_Groot()) genoemd += bestand(i) + QStringLiteral(": Overflow\r\n");
            else if (g.Met_Gewicht() && g.lengte == u"0") genoemd += bestand(i) + QStringLiteral(": Division by zero\r\n");
            else if (g.Met_Gewicht() && g.lengte == u"1e300") genoemd += bestand(i) + QStringLiteral(": Overflow\r\n");
        }
        Kies_Als_Gebruiker(QStringLiteral("Cas"));
        test::ScriptedMeldingen meldingen;
        meldingen.antwoordAltijd(Antwoord::Ok);
        Open([&] {
            const QStringList namen = Kolom(2), gewichten = Kolom(5), indexen = Kolom(6);
            for (std::size_t i = 0; i < tabel.size(); ++i) {
                const test::Maatgeval& g = tabel[i];
                SCOPED_TRACE(g.Naam());
                const qsizetype rij = namen.indexOf(bestand(i));
                ASSERT_GE(rij, 0);
                EXPECT_EQ(gewichten[rij], g.Gewichtsfiguur());
                const QString index = !g.Met_Gewicht() || !g.Met_Lengte() ? QString()
                                      : g.gewicht == u"0"                ? QStringLiteral(".00")
                                                                         : QStringLiteral("24.69");
                EXPECT_EQ(indexen[rij], index);
            }
            ASSERT_EQ(meldingen.boxen().size(), 1u);
            EXPECT_EQ(meldingen.boxen()[0].tekst.section(QStringLiteral("\r\n"), 2),
                      genoemd + QStringLiteral("Tessvik CODE:#F3-5"));

            // The pane shows the current profile's measures.
            const char* eenheid[] = {" Kg ", " Lbs", " Stones"};
            for (const test::Maatgeval& g : tabel) {
                SCOPED_TRACE("pane, " + g.Naam());
                Profiel[ProfielLid::WeightKG] = g.gewicht;
                Profiel[ProfielLid::GoalWeightKG] = g.gewicht;
                Profiel[ProfielLid::HeightMeter] = g.lengte;
                vensters().browsefiles()->Refresh_Files();
                // The kilograms as stored, the pounds and the stones as converted.
                const QString gewicht = !g.Met_Gewicht() ? QStringLiteral(":-")
                                        : systeem == 0   ? ": " + g.gewicht + eenheid[0]
                                                         : ": " + g.Gewichtsfiguur() + eenheid[systeem];
                EXPECT_EQ(Label("lbl_pr_1"), gewicht);
                EXPECT_EQ(Label("lbl_pr_2"), gewicht);
                const QString lengte = !g.Met_Lengte() ? QStringLiteral(":-")
                                       : systeem == 0  ? QStringLiteral(": 1.80 Meter")
                                                       : QStringLiteral(": 5'11''");
                EXPECT_EQ(Label("lbl_pr_3"), lengte);
            }
        });
    }
}

// What a group box shows of its title: "&&" shows "&", a single "&" marks
// the shortcut key and does not show.
QString Getoonde_Titel(QString titel)
{
    titel.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    titel.remove(u'&');
    return titel.replace(u'\x01', u'&');
}

// A name from a profile shows as written: never as markup, "&" included.
TEST_F(DV_browsefilesTest, TheProfilesNameShowsAsItIsWritten)
{
    const QString naam = QStringLiteral("<i>Evil & \"Co\"");
    Profielleden cas = Standaardprofiel(naam);
    Maak_Gebruiker(QStringLiteral("Cas"), cas);
    Maak_Dag("Cas", "a.dvf", Daggegevens_Voor("Cas", "03-05-07", "80"), "8400");
    Kies_Als_Gebruiker(QStringLiteral("Cas"));
    Open([&] {
        EXPECT_EQ(Getoonde_Titel(Ctl<QGroupBox>("Frame_1")->title()), "Profile of " + naam + ":");
        EXPECT_EQ(Getoonde_Titel(Ctl<QGroupBox>("Frame_2")->title()), "Files of " + naam + " (1):");
        const QStringList opmaak = test::Opmaaklabels(*test::Widget_Van(VensterId::Browsefiles));
        EXPECT_TRUE(opmaak.isEmpty()) << opmaak.join(u'\n').toStdString();
    });
}

TEST_F(DV_browsefilesTest, ManyDaysReadTogetherEachKeepTheirOwnRow)
{
    // Enough days for the files to be read by several threads.
    const QDate begin(2023, 1, 1);
    for (int d = 0; d < 300; ++d) {
        const QDate dag = begin.addDays(d);
        Maak_Dag("Bert", dag.toString("yyyyMMdd") + ".dvf",
                 Daggegevens_Voor("Bert", dag.toString("dd-MM-yy"), QString::number(60 + d % 40)));
    }
    Kies_Als_Gebruiker(QStringLiteral("Bert"));
    Open([&] {
        ASSERT_EQ(Dagen()->topLevelItemCount(), 301);
        EXPECT_EQ(Kolom(2).first(), u"x.dvf"); // 01-02-24
        for (int i = 1; i < 301; ++i) {
            const QDate dag = begin.addDays(300 - i);
            const QTreeWidgetItem* rij = Dagen()->topLevelItem(i);
            EXPECT_EQ(rij->text(2), dag.toString("yyyyMMdd") + ".dvf");
            EXPECT_EQ(rij->text(3), dag.toString("dd-MM-yy"));
            EXPECT_EQ(rij->text(5), QString::number(60 + (300 - i) % 40) + ".00");
        }
    });
}

TEST_F(DV_browsefilesTest, WithoutAUserNothingIsChosenOrListed)
{
    Gebruiker.clear();
    Dag_Map.clear();
    Open([] {
        EXPECT_EQ(Ctl<QListWidget>("lst_users")->count(), 2);
        EXPECT_EQ(Ctl<QListWidget>("lst_users")->currentItem(), nullptr);
        EXPECT_EQ(Dagen()->topLevelItemCount(), 0);
        for (int k = 0; k < Dagen()->columnCount(); ++k) EXPECT_EQ(Dagen()->columnWidth(k), 0) << k;
        EXPECT_EQ(Label("lbl_pr_0"), u":-");
        EXPECT_EQ(Ctl<QGroupBox>("Frame_1")->title(), u"Profile:");
        EXPECT_EQ(Ctl<QGroupBox>("Frame_2")->title(), u"Files:");
    });
}

// Opened without a current user, with several users and with one: the list
// takes the focus as the dialog opens, and Tab goes round and back into it,
// and none of this picks a user (no profile, no days). A click, or the first
// Down, Up, Space, Return or keypad Enter, picks the first user and lists
// their days; the next Down picks the next user.
TEST_F(DV_browsefilesTest, WithoutAUserOnlyAClickOrAKeyPicksOne)
{
    struct Keuze {
        const char* naam;
        std::function<void(QListWidget*)> doe;
    };
    const auto toets = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](QListWidget* lijst) { QTest::keyClick(lijst, k, m); };
    };
    const Keuze keuzes[] = {
        {"click",
         [](QListWidget* lijst) {
             QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualItemRect(lijst->item(0)).center());
         }},
        {"Down", toets(Qt::Key_Down)},
        {"Up", toets(Qt::Key_Up)},
        {"Space", toets(Qt::Key_Space)},
        {"Return", toets(Qt::Key_Return)},
        {"keypad Enter", toets(Qt::Key_Enter, Qt::KeypadModifier)},
    };
    const auto niemand = [] {
        EXPECT_TRUE(Gebruiker.isEmpty());
        EXPECT_TRUE(Dag_Map.isEmpty());
        EXPECT_EQ(Ctl<QListWidget>("lst_users")->currentItem(), nullptr);
        EXPECT_TRUE(Ctl<QListWidget>("lst_users")->selectedItems().isEmpty());
        EXPECT_EQ(Dagen()->topLevelItemCount(), 0);
        EXPECT_EQ(Label("lbl_pr_0"), u":-");
        EXPECT_EQ(Ctl<QGroupBox>("Frame_1")->title(), u"Profile:");
    };
    for (const int gebruikers : {2, 1}) {
        if (gebruikers == 1) {
            ASSERT_TRUE(QDir(Gebruikers_Map + "Bert").removeRecursively());
        }
        for (const Keuze& keuze : keuzes) {
            SCOPED_TRACE(std::to_string(gebruikers) + " users, " + keuze.naam);
            Vergeet_Gebruiker();
            Open([&] {
                auto* lijst = Ctl<QListWidget>("lst_users");
                ASSERT_EQ(lijst->count(), gebruikers);
                // Opening: the dialog becomes active and its first control, the list, takes the focus.
                QApplication::setActiveWindow(lijst->window());
                QDeadlineTimer grens(30'000);
                while (QApplication::focusWidget() != lijst && !grens.hasExpired())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                ASSERT_EQ(QApplication::focusWidget(), lijst);
                niemand();
                int stops = 0;
                test::Tab_Rond(lijst->window(), [&](QWidget*) {
                    ++stops;
                    niemand();
                });
                EXPECT_GT(stops, 1);
                ASSERT_TRUE(test::Tab_Naar(lijst));
                EXPECT_TRUE(test::Focus_Getoond(lijst)); // without a current row
                niemand();

                keuze.doe(lijst);
                EXPECT_EQ(Gebruiker, u"Anna");
                EXPECT_EQ(lijst->selectedItems(), QList<QListWidgetItem*>{lijst->item(0)});
                EXPECT_EQ(Kolom(2), QStringList({"c.dvf", "a.dvf", "d.dvf", "b.dvf"}));
                EXPECT_EQ(Label("lbl_pr_0"), u": R-1");
                EXPECT_EQ(Ctl<QGroupBox>("Frame_1")->title(), u"Profile of Anna:");
                QTest::keyClick(lijst, Qt::Key_Down);
                EXPECT_EQ(Gebruiker, gebruikers == 1 ? u"Anna" : u"Bert");
            });
        }
    }
}

struct Systeemgeval {
    const char* systeem;
    QString gewichtCel, laatsteGewicht, lengte;
};
void PrintTo(const Systeemgeval& g, std::ostream* uit) { *uit << "system " << g.systeem; }

class Systemen : public DV_browsefilesTest, public testing::WithParamInterface<Systeemgeval> {};

TEST_P(Systemen, WeightsAndHeightInTheUnitSystem)
{
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(GetParam().systeem);
    Open([] {
        EXPECT_EQ(Kolom(5)[1], GetParam().gewichtCel);
        EXPECT_EQ(Label("lbl_pr_1"), GetParam().laatsteGewicht);
        EXPECT_EQ(Label("lbl_pr_3"), GetParam().lengte);
        EXPECT_EQ(Label("lbl_pr_0") + Label("lbl_pr_4") + Label("lbl_pr_5"), u": R-1: Male: 40");
    });
}

INSTANTIATE_TEST_SUITE_P(Browser, Systemen,
                         testing::Values(Systeemgeval{"0", "80.00", ": 80 Kg ", ": 1.80 Meter"},
                                         Systeemgeval{"1", "176.37", ": 176.37 Lbs", ": 5'11''"},
                                         Systeemgeval{"2", "12.6", ": 12.6 Stones", ": 5'11''"}));

// Clicked with the mouse on the header, which keeps taking clicks after a
// sort.
TEST_F(DV_browsefilesTest, WeightSortsHeaviestFirstThenLightestTheDateNot)
{
    Open([] {
        test::Klik_Kop(Dagen(), 3);
        EXPECT_EQ(Kolom(2), QStringList({"c.dvf", "a.dvf", "d.dvf", "b.dvf"}));
        test::Klik_Kop(Dagen(), 5);
        EXPECT_EQ(Kolom(2), QStringList({"c.dvf", "a.dvf", "b.dvf", "d.dvf"}));
        EXPECT_EQ(Kolom(1)[0], Gebruikers_Map + "Anna/Files/c.dvf"); // the path moves with its row
        test::Klik_Kop(Dagen(), 5);
        EXPECT_EQ(Kolom(2), QStringList({"d.dvf", "b.dvf", "a.dvf", "c.dvf"}));
        test::Klik_Kop(Dagen(), 5);
        EXPECT_EQ(Kolom(2), QStringList({"c.dvf", "a.dvf", "b.dvf", "d.dvf"}));
    });
}

TEST_F(DV_browsefilesTest, OpenLoadsTheChosenDayAndCloses)
{
    Open([] {
        Kies_Rij(QStringLiteral("b.dvf"));
        ASSERT_TRUE(Ctl<QPushButton>("cmd_openen")->isEnabled());
        Ctl<QPushButton>("cmd_openen")->click();
        EXPECT_EQ(Open_Browsefiles, 0);
    });
    EXPECT_EQ(DV_data.DV_bestand, u"b.dvf");
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Date), u"12-11-06");
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

TEST_F(DV_browsefilesTest, NoToTheUnsavedDayKeepsItAndTheBrowser)
{
    DV_data.L_gegevens = Daggegevens_Voor("Anna", "15-03-24", "81");
    DV_data.DV_bestand = QStringLiteral("open.dvf");
    Dag_Gewijzigd = 1;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Nee);
    Open([] {
        Kies_Rij(QStringLiteral("a.dvf"));
        Ctl<QAction>("mnu_open")->trigger();
        EXPECT_EQ(Open_Browsefiles, 1);
    });
    EXPECT_EQ(DV_data.DV_bestand, u"open.dvf");
    EXPECT_EQ(Dag_Gewijzigd, 1);
}

TEST_F(DV_browsefilesTest, DeleteAsksAndRemovesOnlyTheChosenFile)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Nee).verwacht(Antwoord::Ja).verwacht(Antwoord::Ja);
    Open([] {
        const auto Delete = [] {
            QKeyEvent toets(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(Dagen(), &toets);
        };
        Delete(); // no row chosen: nothing
        Kies_Rij(QStringLiteral("a.dvf"));
        Delete(); // No
        EXPECT_EQ(Dagen()->topLevelItemCount(), 4);
        Delete(); // Yes
        EXPECT_EQ(Kolom(2), QStringList({"c.dvf", "d.dvf", "b.dvf"}));
        EXPECT_FALSE(Ctl<QPushButton>("cmd_openen")->isEnabled());
        Kies_Rij(QStringLiteral("b.dvf"));
        Ctl<QAction>("mnu_del_dag")->trigger();
        EXPECT_EQ(Dagen()->topLevelItemCount(), 2);
    });
    ASSERT_EQ(meldingen.boxen().size(), 3u);
    EXPECT_EQ(meldingen.boxen()[0].titel, u"Delete selected file?");
    EXPECT_EQ(meldingen.boxen()[0].tekst, u"Are you sure that you want to delete the file 03-05-07  ? \r\n\r\nPress YES "
                                          u"to delete,\r\nPress NO to cancel.");
    EXPECT_FALSE(QFile::exists(Gebruikers_Map + "Anna/Files/a.dvf"));
    EXPECT_FALSE(QFile::exists(Gebruikers_Map + "Anna/Files/b.dvf"));
    EXPECT_TRUE(QFile::exists(Gebruikers_Map + "Anna/Files/d.dvf"));
}

TEST_F(DV_browsefilesTest, SwitchingUserWithADayOpenAsksFirst)
{
    DV_data.L_gegevens = Daggegevens_Voor("Anna", "15-03-24", "81");
    DV_data.DV_bestand = QStringLiteral("open.dvf");
    Schrijf_Record(Gebruikers_Map + "Bert/Databases/Custom.dat", {test::Regel({"Appel", "stuk"}) + Item_Einde});
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Nee).verwacht(Antwoord::Ja);
    Open([] {
        auto* lijst = Ctl<QListWidget>("lst_users");
        lijst->setCurrentRow(1); // No
        EXPECT_EQ(Gebruiker, u"Anna");
        EXPECT_EQ(lijst->currentRow(), 0);
        EXPECT_EQ(DV_data.DV_bestand, u"open.dvf");
        lijst->setCurrentRow(1); // Yes
        EXPECT_EQ(Gebruiker, u"Bert");
        EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
        EXPECT_EQ(Kolom(2), QStringList({"x.dvf"}));
        EXPECT_EQ(Ctl<QGroupBox>("Frame_1")->title(), u"Profile of Bert:");
        // Without an open day the switch asks nothing.
        lijst->setCurrentRow(0);
        EXPECT_EQ(Gebruiker, u"Anna");
    });
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[0].titel, u"Switch to another user.");
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());
    EXPECT_EQ(Dag_Map, Gebruikers_Map + "Anna/Files/");
}

TEST_F(DV_browsefilesTest, ChoosingAUserLoadsTheProfileOfItsFolderOrReportsIt)
{
    // Bob's folder was renamed to Bob2: his profile still stores "Bob".
    Profielleden bob = Standaardprofiel(QStringLiteral("Bob"));
    bob[ProfielLid::WeightKG] = QStringLiteral("99");
    bob[ProfielLid::ReferenceID] = QStringLiteral("R-Bob");
    Maak_Gebruiker(QStringLiteral("Bob2"), bob);
    Maak_Dag("Bob2", "y.dvf", Daggegevens_Voor("Bob", "02-02-24", "99"));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open([] {
        auto* lijst = Ctl<QListWidget>("lst_users");
        ASSERT_EQ(lijst->count(), 3);
        EXPECT_EQ(lijst->item(2)->text(), u"Bob2");
        lijst->setCurrentRow(2);
        EXPECT_EQ(Gebruiker, u"Bob2");
        EXPECT_EQ(Profiel[ProfielLid::ReferenceID], u"R-Bob");
        EXPECT_EQ(Profiel[ProfielLid::Name], u"Bob2");
        EXPECT_EQ(Label("lbl_pr_1"), u": 99 Kg ");
        EXPECT_EQ(Kolom(2), QStringList({"y.dvf"}));
        EXPECT_EQ(lijst->currentRow(), 2);

        // A profile gone since the list was built: reported, and no user
        // is left chosen, least of all the one before.
        QFile::remove(Gebruikers_Map + "Bert/Profile/Profile.usr");
        lijst->setCurrentRow(1);
        EXPECT_TRUE(Gebruiker.isEmpty());
        EXPECT_TRUE(Dag_Map.isEmpty());
        for (const QString& veld : Profiel) EXPECT_TRUE(veld.isEmpty());
        EXPECT_EQ(lijst->currentItem(), nullptr);
        EXPECT_EQ(Dagen()->topLevelItemCount(), 0);
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(u"Tessvik CODE:#F3-2")) << meldingen.boxen()[0].tekst.toStdString();
}

TEST_F(DV_browsefilesTest, HidingTheProfilePaneIsSavedAtOnce)
{
    Open([] {
        ASSERT_TRUE(Ctl<QCheckBox>("chk_profiel")->isChecked());
        Ctl<QCheckBox>("chk_profiel")->click();
        EXPECT_FALSE(Ctl<QGroupBox>("Frame_1")->isVisible());
        EXPECT_EQ(Ctl<QGroupBox>("Frame_2")->y(), platform::naarPixels(960));
        EXPECT_EQ(Dagen()->height(), platform::naarPixels(3960));
    });
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden.value(SettingsLid::Toon_Profiel), u"0");
}

} // namespace
} // namespace dv
