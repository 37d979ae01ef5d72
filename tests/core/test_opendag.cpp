// Operations on the open day: emptying it, moving meal entries, adding
// favourites, categories and finishing the opening of a day.

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

using namespace dv;
using test::Volgvenster;
using test::Regel;
using test::FakeCore;
using test::FakeVenster;
using test::ScriptedMeldingen;

namespace {



class OpenDag : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        Decimaal_Teken_Start = platform::systeem().decimaalTeken();
        Schermindeling_Herstellen();
    }
    void TearDown() override { Schermindeling_Herstellen(); }
};

// ---- Verplaats_Consumptie ---------------------------------------------------

struct Verplaatsing {
    const char* naam;
    QStringList ochtend, middag, avond; // before
    const char* bron;
    QString sleutel;
    const char* doel;
    QStringList ochtendNa, middagNa, avondNa; // after
};
void PrintTo(const Verplaatsing& d, std::ostream* os) { *os << d.naam; }

const QString A1 = Regel({"Apple", "1"});
const QString B2 = Regel({"Bread", "2"});
const QString A3 = Regel({"Apple", "3"});
const QString Taart = Regel({"Apple pie", "4"});
const QString Appel = QStringLiteral("Apple") + Veld_Einde;

class VerplaatsConsumptie : public OpenDag, public testing::WithParamInterface<Verplaatsing> {};

TEST_P(VerplaatsConsumptie, MovesTheLastMatchingLineOnly)
{
    const Verplaatsing& g = GetParam();
    DV_data.L_ochtend = g.ochtend;
    DV_data.L_middag = g.middag;
    DV_data.L_avond = g.avond;
    Dag_Gewijzigd = 0;

    Verplaats_Consumptie(QString::fromLatin1(g.bron), g.sleutel, QString::fromLatin1(g.doel));

    EXPECT_EQ(DV_data.L_ochtend, g.ochtendNa);
    EXPECT_EQ(DV_data.L_middag, g.middagNa);
    EXPECT_EQ(DV_data.L_avond, g.avondNa);
    EXPECT_EQ(Dag_Gewijzigd, 0) << "the callers set the flag";
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VerplaatsConsumptie,
    testing::Values(
        Verplaatsing{"DeleteTakesTheLastMatch", {}, {A1, B2, A3}, {}, "2", Appel, "0", {}, {A1, B2}, {}},
        Verplaatsing{"MoveToEvening", {}, {A1, B2, A3}, {B2}, "2", Appel, "3", {}, {A1, B2}, {B2, A3}},
        Verplaatsing{"SameMealMovesToTheEnd", {A1, A3, B2}, {}, {}, "1", Appel, "1", {A1, B2, A3}, {}, {}},
        Verplaatsing{"NoLineBeginsWithTheKey", {A1}, {B2}, {}, "2", Appel, "1", {A1}, {B2}, {}},
        Verplaatsing{"NameKeyNeverTakesALongerName", {}, {Taart}, {}, "2", Appel, "0", {}, {Taart}, {}},
        Verplaatsing{"UnknownTarget", {}, {A1}, {}, "2", Appel, "4", {}, {A1}, {}},
        Verplaatsing{"UnknownSource", {A1}, {A1}, {A1}, "0", Appel, "1", {A1}, {A1}, {A1}},
        Verplaatsing{"CodesAreTexts", {A1}, {}, {}, "01", Appel, "2", {A1}, {}, {}},
        Verplaatsing{"KeyIsCaseSensitive", {A1}, {}, {}, "1", QStringLiteral("apple½"), "0", {A1}, {}, {}},
        Verplaatsing{"WholeLineAsKey", {A1, A3}, {}, {}, "1", A1, "3", {A3}, {}, {A1}},
        // An empty key begins every line; it must take none.
        Verplaatsing{"EmptyKeyTakesNothing", {A1, B2}, {}, {}, "1", QString(), "0", {A1, B2}, {}, {}}),
    [](const testing::TestParamInfo<Verplaatsing>& info) { return std::string(info.param.naam); });

// ---- Voeg_Toe_Aan_Favo --------------------------------------------------------

class VoegToeAanFavo : public OpenDag {
protected:
    void SetUp() override
    {
        OpenDag::SetUp();
        Gebruikers_Map = thuis.path() + QStringLiteral("/users/");
        Gebruiker = QStringLiteral("Jan");
        ASSERT_TRUE(QDir().mkpath(Gebruikers_Map + QStringLiteral("Jan/Databases")));
        DV_data.Default_list = {Standaard_Appel, Regel({"Bread", "slice", "35"}) + QStringLiteral("Basis.dat½")};
        DV_data.Custom_list = {Eigen_Appel, Eigen_Soep};
    }
    QString pad() const { return Gebruikers_Map + QStringLiteral("Jan/Databases/Favorites.dat"); }
    QStringList opgeslagen() const
    {
        const RecordLezing lezing = Lees_Record(pad(), 1);
        if (lezing.status != LeesStatus::Ok) return {QStringLiteral("<no file>")};
        QStringList lijst;
        Lijst_Splitsen(lezing.leden[0], lijst);
        return lijst;
    }

    QTemporaryDir thuis;
    const QString Standaard_Appel = Regel({"Apple", "piece", "120"}) + QStringLiteral("Fruit.dat½");
    const QString Eigen_Appel = Regel({"Apple", "piece", "150"});
    const QString Eigen_Soep = Regel({"Soup", "bowl", "250"});
};

TEST_F(VoegToeAanFavo, TheStandardItemWinsItIsSavedShownAndConfirmed)
{
    test::FakeLijsten lijsten;
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Voeg_Toe_Aan_Favo(Appel);

    EXPECT_EQ(DV_data.Favorites_list, QStringList{Standaard_Appel});
    EXPECT_EQ(opgeslagen(), QStringList{Standaard_Appel});
    EXPECT_EQ(lijsten.populate_favo, 1);
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].icoon, platform::Icoon::Informatie);
    EXPECT_EQ(boxen.boxen()[0].titel, platform::Standaard_Titel());
    EXPECT_EQ(boxen.boxen()[0].tekst, QStringLiteral("The food item has been added to the favourites list."));
}

TEST_F(VoegToeAanFavo, AnOwnItemIsFoundWhenNoStandardItemMatches)
{
    ScriptedMeldingen boxen;
    boxen.verwacht();
    DV_data.Favorites_list = {Standaard_Appel};
    Voeg_Toe_Aan_Favo(Eigen_Soep);
    EXPECT_EQ(DV_data.Favorites_list, (QStringList{Standaard_Appel, Eigen_Soep}));
    EXPECT_EQ(opgeslagen(), (QStringList{Standaard_Appel, Eigen_Soep}));
}

TEST_F(VoegToeAanFavo, ADuplicateIsRefusedWithTheTwoLineWarningAndNoFile)
{
    test::FakeLijsten lijsten;
    DV_data.Favorites_list = {Standaard_Appel};
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Voeg_Toe_Aan_Favo(Appel);

    EXPECT_EQ(DV_data.Favorites_list, QStringList{Standaard_Appel});
    EXPECT_FALSE(QFile::exists(pad()));
    EXPECT_EQ(lijsten.populate_favo, 0);
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].icoon, platform::Icoon::Uitroep);
    EXPECT_EQ(boxen.boxen()[0].tekst, QStringLiteral("This food item already exists in the favourites list.\r\n"
                                                     "A food item can be only used once in the favourites list."));
}

TEST_F(VoegToeAanFavo, TheSameFoodWithOtherValuesIsNoDuplicate)
{
    ScriptedMeldingen boxen;
    boxen.verwacht();
    DV_data.Default_list.clear();
    DV_data.Favorites_list = {Regel({"Apple", "piece", "140"})};
    Voeg_Toe_Aan_Favo(Appel);
    EXPECT_EQ(DV_data.Favorites_list.size(), 2);
    EXPECT_EQ(DV_data.Favorites_list[1], Eigen_Appel);
}

TEST_F(VoegToeAanFavo, NoMatchingLineOrAnEmptyKeyChangesNothing)
{
    test::FakeLijsten lijsten;
    for (const QString& sleutel : {QStringLiteral("Pear½"), QStringLiteral("apple½"), QString()}) {
        Voeg_Toe_Aan_Favo(sleutel); // any box fails the test
        EXPECT_TRUE(DV_data.Favorites_list.isEmpty()) << sleutel.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pad()));
    EXPECT_EQ(lijsten.populate_favo, 0);
}

TEST_F(VoegToeAanFavo, AFailedSaveIsReportedAndNeverConfirmed)
{
    // The user's Databases folder is missing: the file cannot be written.
    ASSERT_TRUE(QDir(Gebruikers_Map + QStringLiteral("Jan/Databases")).removeRecursively());
    test::FakeLijsten lijsten;
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Voeg_Toe_Aan_Favo(Appel);

    ASSERT_EQ(boxen.boxen().size(), 1u) << "only the writer's error report";
    EXPECT_TRUE(boxen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-4")))
        << boxen.boxen()[0].tekst.toStdString();
    EXPECT_TRUE(DV_data.Favorites_list.isEmpty()) << "the table is what the file holds: nothing";
    EXPECT_GE(lijsten.populate_favo, 1);
}

TEST_F(VoegToeAanFavo, AFailedSaveKeepsTheOldFileWholeAndIsNotConfirmed)
{
    DV_data.Favorites_list = {Eigen_Soep};
    {
        ScriptedMeldingen boxen;
        boxen.verwacht();
        Voeg_Toe_Aan_Favo(Appel);
    }
    const QStringList voor = opgeslagen();
    ASSERT_EQ(voor, (QStringList{Eigen_Soep, Standaard_Appel}));

    // An item that makes the file's text longer than a record may hold.
    const QString lang = Regel({"Long", "x"}) + QString(70000, u'a') + Veld_Einde;
    DV_data.Custom_list.append(lang);
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Voeg_Toe_Aan_Favo(QStringLiteral("Long½"));

    ASSERT_EQ(boxen.boxen().size(), 1u) << "only the writer's error report";
    EXPECT_TRUE(boxen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-4")));
    EXPECT_EQ(opgeslagen(), voor);
    EXPECT_EQ(DV_data.Favorites_list, voor) << "the table is what the file holds";
}

// ---- Categorie_Bestaat --------------------------------------------------------

TEST_F(OpenDag, CategorieBestaatComparesWholeNamesCaseSensitively)
{
    EXPECT_FALSE(Categorie_Bestaat(QStringLiteral("Fruit.dat")));
    DV_data.lst_categorien = {QStringLiteral("Fruit.dat"), QStringLiteral("Vegetables.dat")};
    EXPECT_TRUE(Categorie_Bestaat(QStringLiteral("Fruit.dat")));
    EXPECT_TRUE(Categorie_Bestaat(QStringLiteral("Vegetables.dat")));
    EXPECT_FALSE(Categorie_Bestaat(QStringLiteral("fruit.dat")));
    EXPECT_FALSE(Categorie_Bestaat(QStringLiteral("Fruit")));
    EXPECT_FALSE(Categorie_Bestaat(QString()));
}

// ---- Nieuwe_Dag -----------------------------------------------------------------

TEST_F(OpenDag, NieuweDagEmptiesTheDayAndClosesItsWindowsInOrder)
{
    FakeCore core;
    core.knoppen[4] = true;
    std::vector<VensterId> gesloten;
    const std::pair<VensterId, float*> vensterlijst[] = {
        {VensterId::Vavond, &Open_Vavond},         {VensterId::Weegschaal, &Open_Weegschaal},
        {VensterId::Vmiddag, &Open_Vmiddag},       {VensterId::Vochtend, &Open_Vochtend},
        {VensterId::Notities, &Open_Notities},     {VensterId::Meerdaags, &Open_Meerdaags},
        {VensterId::Daguittreksel, &Open_Daguittreksel}, {VensterId::Lijsten, &Open_Lijsten},
    };
    std::vector<std::unique_ptr<Volgvenster>> open;
    for (const auto& [id, vlag] : vensterlijst) open.push_back(std::make_unique<Volgvenster>(id, vlag, gesloten));

    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QStringLiteral("x"));
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = {A1};
    DV_data.temp_filter = DV_data.var_filter = DV_data.Dupe_list = DV_data.Dupe_list_teller = {A1};
    DV_data.txt_trenddata = DV_data.txt_notities = QStringLiteral("x");
    DV_data.DV_bestand = QStringLiteral("202403151230.dvf");
    DV_data.Default_list = DV_data.Custom_list = DV_data.Favorites_list = {A1};
    DV_data.lst_categorien = {QStringLiteral("Fruit.dat")};
    Bestand_Modus = 1;
    Selectie_Ochtend = Selectie_Middag = Selectie_Avond = QStringLiteral("Apple");
    Dag_Gewijzigd = 1;
    Gebruiker = QStringLiteral("Jan");

    Nieuwe_Dag();

    for (const QStringList* lijst : {&DV_data.L_gegevens, &DV_data.L_ochtend, &DV_data.L_middag, &DV_data.L_avond,
                                     &DV_data.temp_filter, &DV_data.var_filter, &DV_data.Dupe_list,
                                     &DV_data.Dupe_list_teller})
        EXPECT_TRUE(lijst->isEmpty());
    EXPECT_TRUE(DV_data.txt_trenddata.isEmpty());
    EXPECT_TRUE(DV_data.txt_notities.isEmpty());
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
    EXPECT_EQ(Bestand_Modus, 0);
    EXPECT_TRUE(Selectie_Ochtend.isEmpty() && Selectie_Middag.isEmpty() && Selectie_Avond.isEmpty());
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen[4]);
    EXPECT_EQ(gesloten, (std::vector<VensterId>{VensterId::Lijsten, VensterId::Daguittreksel, VensterId::Meerdaags,
                                                VensterId::Notities, VensterId::Vochtend, VensterId::Vmiddag,
                                                VensterId::Vavond}));
    EXPECT_EQ(Open_Weegschaal, 1) << "the comparison stays open";
    // The food lists, the categories and the user stay.
    EXPECT_EQ(DV_data.Default_list, QStringList{A1});
    EXPECT_EQ(DV_data.Custom_list, QStringList{A1});
    EXPECT_EQ(DV_data.Favorites_list, QStringList{A1});
    EXPECT_EQ(DV_data.lst_categorien, QStringList{QStringLiteral("Fruit.dat")});
    EXPECT_EQ(Gebruiker, QStringLiteral("Jan"));
}

// ---- Na_Openen_Dag ----------------------------------------------------------------

class NaOpenenDag : public OpenDag {
protected:
    void SetUp() override
    {
        OpenDag::SetUp();
        core.buitenbreedte = 12100;
        core.buitenhoogte = 9000;
        core.snelbalk_top = 600;
        Gebruiker = QStringLiteral("Jan");
        DV_data.DV_bestand = QStringLiteral("202403151230.dvf");
        DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
        DV_data.L_ochtend = {Regel({"Apple", "piece", "120", "210", "50"})};
        Dag_Gewijzigd = 1;
        browser = std::make_unique<Volgvenster>(VensterId::Browsefiles, &Open_Browsefiles, gesloten);
        for (VensterId id : {VensterId::Core, VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond,
                             VensterId::Lijsten, VensterId::Daguittreksel})
            vensters().zet_opener(id, [this, id](Toon) { getoond.push_back(id); });
    }

    FakeCore core;
    std::unique_ptr<Volgvenster> browser;
    std::vector<VensterId> gesloten;
    std::vector<VensterId> getoond;
};

TEST_F(NaOpenenDag, AllWindowsTotalsAndSaveDisabled)
{
    Open_Browsefiles = 0; // closed without testing its flag
    Settings[SettingsLid::Alle_Schermen] = QStringLiteral("1");
    Na_Openen_Dag();

    EXPECT_EQ(gesloten, std::vector<VensterId>{VensterId::Browsefiles});
    EXPECT_EQ(getoond, (std::vector<VensterId>{VensterId::Core, VensterId::Vochtend, VensterId::Vmiddag,
                                               VensterId::Vavond, VensterId::Lijsten, VensterId::Daguittreksel}));
    EXPECT_EQ(Daguittreksel_Klein, 1);
    EXPECT_FALSE(DV_data.txt_trenddata.isEmpty()) << "the totals were computed";
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen.at(4)) << "Save disabled after the menus enabled it";
    EXPECT_TRUE(core.knoppen.at(13)) << "the day's other commands are enabled";
    EXPECT_TRUE(core.menus.at(QStringLiteral("mnu_bestand_opslaan")));
}

TEST_F(NaOpenenDag, FourWindowsOrNoneByTheSetting)
{
    Settings[SettingsLid::Alle_Schermen] = QStringLiteral("0");
    Na_Openen_Dag();
    EXPECT_EQ(getoond, (std::vector<VensterId>{VensterId::Core, VensterId::Vochtend, VensterId::Vmiddag,
                                               VensterId::Vavond, VensterId::Lijsten}));
    EXPECT_EQ(Daguittreksel_Klein, 0);

    getoond.clear();
    Dag_Gewijzigd = 1;
    Settings[SettingsLid::Alle_Schermen] = QStringLiteral("2");
    Na_Openen_Dag();
    EXPECT_TRUE(getoond.empty());
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen.at(4));
}

TEST_F(NaOpenenDag, ASettingThatIsNoNumberIsReportedAndEndsIt)
{
    Settings[SettingsLid::Alle_Schermen] = QStringLiteral("yes");
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Na_Openen_Dag();
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Taal_Meldingen[0] + QStringLiteral("\r\n\r\nType mismatch\r\nTessvik CODE:#FF8-17"));
    EXPECT_EQ(gesloten, std::vector<VensterId>{VensterId::Browsefiles}) << "what was done stays done";
    EXPECT_TRUE(getoond.empty());
    EXPECT_TRUE(DV_data.txt_trenddata.isEmpty());
    EXPECT_EQ(Dag_Gewijzigd, 1);
}

} // namespace
