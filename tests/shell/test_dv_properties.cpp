// The settings dialog: what it shows for a settings record, what Save writes
// back and refreshes, its refusals, the folder choice, the language and
// printer lists, the live language switch and the controls that act at once.

#include "shell/Dialogen.h"
#include "shell/QtVertaling.h"
#include "ShellTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/RecordBestand.h"
#include "core/Shell.h"
#include "platform/Dialogen.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Icoon;

template <class T>
T* Ctl(const char* naam)
{
    // test::Kind looks the named child up in the window registered as VensterId::Properties.
    // EXPECT_NE records a non-fatal failure that names a missing child, and the pointer is still
    // returned as found.
    T* w = test::Kind<T>(VensterId::Properties, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

// Three shorthands over Ctl for check boxes, radio buttons and push buttons. Klik presses through
// QAbstractButton::click(), which emits clicked as a user click would.
QCheckBox* Vak(const char* naam) { return Ctl<QCheckBox>(naam); }
QRadioButton* Optie(const char* naam) { return Ctl<QRadioButton>(naam); }
void Klik(const char* naam) { Ctl<QPushButton>(naam)->click(); }

// The index of the checked option of a group, -1 when none is.
int Gekozen(const char* groep, int aantal)
{
    // Option names are built as group(index). Gekozen("opt_system", 3) thus checks opt_system(0)
    // to opt_system(2) and returns the first checked index, and the row values_matching_no_case
    // expects -1 for opt_server.
    for (int i = 0; i < aantal; ++i)
        if (Optie(QStringLiteral("%1(%2)").arg(QLatin1String(groep)).arg(i).toLatin1().constData())->isChecked())
            return i;
    return -1;
}

// A wizard as the settings dialog sees it.
class FakeWizard final : public test::FakeVenster<Venster>, public WizzardVenster {
public:
    // The fake registers under VensterId::Wizzard with Open_Wizzard as its open flag, so the
    // dialog finds it as the open wizard.
    FakeWizard() : FakeVenster(VensterId::Wizzard, &Open_Wizzard) {}
    // Each call is appended in order, so spiegel holds every value the dialog passed to the
    // wizard, including the one sent while the dialog opened.
    void Zet_Chk_Wiz(bool aan) override { spiegel.push_back(aan); }
    std::vector<bool> spiegel;
};

class DV_propertiesTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Registreer_Shell_Dialogen();
        // The installed printers are replaced by two fixed queue names. This makes the printer
        // box's entries known: an empty entry, these two, and the PDF file entry.
        platform::geinstalleerdePrinters() = [] { return QStringList{QStringLiteral("HP LaserJet"), QStringLiteral("PDF")}; };
        // The version check stands in: it records that it ran and, as the
        // real one does, closes the settings dialog as it opens.
        vensters().zet_opener(VensterId::Internet_Update, [this](Toon) {
            ++versiecontroles;
            Versiecontrole_Gedaan = 1;
            vensters().sluit(VensterId::Properties);
        });
    }

    // An empty printer list is put back so the two names do not reach later tests.
    void TearDown() override { platform::geinstalleerdePrinters() = [] { return QStringList(); }; }

    std::optional<QStringList> Bestand()
    {
        // The settings file is read as Settings_Leden members. Any status other than Ok yields
        // nullopt, so a test can compare the file member by member or see that it was not
        // readable.
        const RecordLezing lezing = Lees_Record(Settings_Pad, Settings_Leden);
        if (lezing.status != LeesStatus::Ok) return std::nullopt;
        return lezing.leden;
    }

    int versiecontroles = 0;
};

// Fields follow the aggregate order used in the rows below. systeem, gramoz and server are option
// indexes as Gekozen returns them (-1 for none). addinternetAan is the enabled state that
// chk_addinternet and opt_server(0) share.
struct Vensterstand {
    bool wiz, profiel;
    int systeem;
    QString printer;
    bool map;
    int gramoz;
    QString txtMap;
    int server;
    bool apply, exporteer, alle, internet, addinternet, addinternetAan, help;
};

struct OpeningGeval {
    const char* naam;
    std::map<int, QString> leden;       // members set before opening
    Vensterstand stand;                 // what the controls show
    std::map<int, QString> opgeslagen;  // members after Save (the others unchanged)
};

// Test names show the case by its name.
void PrintTo(const OpeningGeval& g, std::ostream* uit) { *uit << g.naam; }

class Opening : public DV_propertiesTest, public testing::WithParamInterface<OpeningGeval> {};

TEST_P(Opening, ShowsEachMemberAndSaveWritesTheControlsBack)
{
    const OpeningGeval& g = GetParam();
    for (const auto& [k, waarde] : g.leden) Settings[k] = waarde;
    // Members the dialog never shows.
    Settings[5] = QStringLiteral("gereserveerd");
    Settings[Startups] = QStringLiteral("12");
    Settings[Opdrachten] = QStringLiteral("7");
    Settings[40] = QStringLiteral("van een ander programma");
    // verwacht is the settings as set before opening, with opgeslagen laid over them. Every member
    // not listed in opgeslagen, the four set above included, must come back from Save exactly as
    // it went in.
    auto verwacht = Settings;
    for (const auto& [k, waarde] : g.opgeslagen) verwacht[k] = waarde;

    // test::Modaal opens the dialog modally and runs the lambda while it is open. gedraaid tells
    // whether the lambda ran, so a dialog that never opened fails the ASSERT below instead of
    // passing with no checks.
    const bool gedraaid = test::Modaal(VensterId::Properties, [&](QWidget&) {
        const Vensterstand& s = g.stand;
        // Whatever the row, the language box shows the stored file name.
        EXPECT_EQ(Ctl<QComboBox>("Combo_taal")->currentText(), Settings[Taalbestand]);
        EXPECT_EQ(Vak("chk_wiz")->isChecked(), s.wiz);
        EXPECT_EQ(Vak("chk_profiel")->isChecked(), s.profiel);
        EXPECT_EQ(Gekozen("opt_system", 3), s.systeem);
        EXPECT_EQ(Ctl<QComboBox>("combo_printer")->currentText(), s.printer);
        EXPECT_EQ(Vak("chk_map")->isChecked(), s.map);
        EXPECT_EQ(Ctl<QPushButton>("cmd_browse")->isEnabled(), s.map);
        EXPECT_EQ(Gekozen("opt_gramoz", 2), s.gramoz);
        EXPECT_EQ(Ctl<QLineEdit>("txt_map")->text(), s.txtMap);
        EXPECT_EQ(Gekozen("opt_server", 2), s.server);
        EXPECT_EQ(Vak("chk_apply")->isChecked(), s.apply);
        EXPECT_EQ(Vak("chk_export")->isChecked(), s.exporteer);
        EXPECT_EQ(Vak("chk_all_screens")->isChecked(), s.alle);
        EXPECT_EQ(Vak("chk_internet")->isChecked(), s.internet);
        EXPECT_EQ(Vak("chk_addinternet")->isChecked(), s.addinternet);
        EXPECT_EQ(Vak("chk_addinternet")->isEnabled(), s.addinternetAan);
        EXPECT_EQ(Optie("opt_server(0)")->isEnabled(), s.addinternetAan);
        EXPECT_EQ(Vak("chk_help")->isChecked(), s.help);
        Klik("cmd_opslaan");
        EXPECT_EQ(test::Widget_Van(VensterId::Properties), nullptr) << "Save closes the dialog";
    });
    ASSERT_TRUE(gedraaid);
    // Save also clears the dialog's open flag.
    EXPECT_EQ(Open_Properties, 0);
    for (int k = 0; k < Settings_Leden; ++k) EXPECT_EQ(Settings[k], verwacht[k]) << "member " << k;
    const auto bestand = Bestand();
    ASSERT_TRUE(bestand.has_value());
    // The file is compared as one list, so a member written in the wrong place, or not written,
    // fails here even when memory holds the right values.
    EXPECT_EQ(*bestand, QStringList(verwacht.begin(), verwacht.end()));
}

// Each row gives the members set before opening, the expected controls in Vensterstand order, and
// the members Save changes. The last argument names each test after its row. In defaults, {true,
// true, 0, "", false, 0, …} reads wizard and profile checked, system option 0, no printer, own
// folder off, weight option 0.
INSTANTIATE_TEST_SUITE_P(
    Instellingen, Opening,
    testing::Values(
        OpeningGeval{"defaults", {},
                     {true, true, 0, "", false, 0, "", 0, true, true, false, true, true, true, true}, {}},
        OpeningGeval{"every_choice_turned",
                     {{Toon_Wizard, "0"}, {Toon_Profiel, "0"}, {Maatsysteem, "2"}, {Printer, "PDF"},
                      {Eigen_Map, "1"}, {Gewichtseenheid, "1"}, {Map_Pad, "/data/Mijn Gebruikers/"},
                      {Voedingsserver, "1"}, {Direct_Toepassen, "0"}, {Export_Sluiten, "0"}, {Alle_Schermen, "1"},
                      {Internet_Toevoegen, "0"}, {Toon_Help, "0"}},
                     {false, false, 2, "PDF", true, 1, "/data/Mijn Gebruikers/", 1, false, false, true, true, false,
                      true, false},
                     {}},
        // Values that match no case leave their own control as designed and
        // Save writes that control's value; Voedingsserver is left alone.
        OpeningGeval{"values_matching_no_case",
                     {{Toon_Wizard, "x"}, {Toon_Profiel, "x"}, {Maatsysteem, "3"}, {Voedingsserver, "7"},
                      {Toon_Help, "1.0"}, {Gewichtseenheid, " 1 "}},
                     {false, true, 0, "", false, 1, "", -1, true, true, false, true, true, true, true},
                     {{Toon_Wizard, "0"}, {Toon_Profiel, "1"}, {Maatsysteem, "0"}, {Toon_Help, "1"},
                      {Gewichtseenheid, "1"}}},
        // A member that is no number stops nothing: every later control is
        // filled from its member and Save keeps those members.
        OpeningGeval{"a_member_that_is_no_number",
                     {{Eigen_Map, "abc"}, {Gewichtseenheid, "1"}, {Map_Pad, "/elders/"}, {Voedingsserver, "1"},
                      {Direct_Toepassen, "0"}, {Export_Sluiten, "0"}, {Alle_Schermen, "1"},
                      {Internet_Toevoegen, "0"}, {Toon_Help, "0"}},
                     {true, true, 0, "", false, 1, "/elders/", 1, false, false, true, true, false, true, false},
                     {{Eigen_Map, "0"}}},
        // Without the internet, adding to it is cleared and disabled; Save
        // stores that.
        OpeningGeval{"internet_off",
                     {{Internet_Zoeken, "0"}, {Internet_Toevoegen, "1"}},
                     {true, true, 0, "", false, 0, "", 0, true, true, false, false, false, false, true},
                     {{Internet_Toevoegen, "0"}}}),
    [](const testing::TestParamInfo<OpeningGeval>& info) { return std::string(info.param.naam); });

TEST_F(DV_propertiesTest, InternetCheckBoxEnablesButDoesNotRecheckAdding)
{
    // With the internet off at opening, adding to it starts cleared and disabled.
    Settings[Internet_Zoeken] = QStringLiteral("0");
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        // Turning the internet on enables adding and opt_server(1), but leaves adding unchecked.
        Vak("chk_internet")->click();
        EXPECT_TRUE(Vak("chk_addinternet")->isEnabled());
        EXPECT_FALSE(Vak("chk_addinternet")->isChecked());
        EXPECT_TRUE(Optie("opt_server(1)")->isEnabled());
        Vak("chk_addinternet")->click();
        // Adding is checked by hand first, so turning the internet off is seen to clear it as well
        // as disable it.
        Vak("chk_internet")->click();
        EXPECT_FALSE(Vak("chk_addinternet")->isChecked());
        EXPECT_FALSE(Vak("chk_addinternet")->isEnabled());
        EXPECT_TRUE(Optie("opt_server(0)")->isChecked()) << "the server options keep their choice";
    });
}

TEST_F(DV_propertiesTest, TabsShowTheirOwnFrame)
{
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        EXPECT_TRUE(Ctl<QFrame>("ChoiceFrame(0)")->isVisible());
        EXPECT_FALSE(Ctl<QFrame>("ChoiceFrame(2)")->isVisible());
        // Setting the strip's index stands for a click on the third tab.
        Ctl<QTabBar>("TabStrip1")->setCurrentIndex(2);
        EXPECT_FALSE(Ctl<QFrame>("ChoiceFrame(0)")->isVisible());
        EXPECT_TRUE(Ctl<QFrame>("ChoiceFrame(2)")->isVisible());
        // The frames share one geometry, so each page takes the same place in the dialog.
        EXPECT_EQ(Ctl<QFrame>("ChoiceFrame(2)")->geometry(), Ctl<QFrame>("ChoiceFrame(0)")->geometry());
    });
}

TEST_F(DV_propertiesTest, SaveRefusesAnEmptyLanguageAndAnOwnFolderWithoutFolder)
{
    test::ScriptedMeldingen meldingen;
    // Two boxes are scripted, one for each refused Save.
    meldingen.verwacht().verwacht();
    Settings[Taalbestand] = QString();
    const auto voor = Settings;
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        // The wizard box is changed before the refused Save; the comparison after the dialog shows
        // the change was not stored.
        Vak("chk_wiz")->click();
        Klik("cmd_opslaan");
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Uitroep);
        EXPECT_EQ(meldingen.boxen()[0].knoppen, platform::Knoppen::Ok);
        EXPECT_EQ(meldingen.boxen()[0].titel, platform::Standaard_Titel());
        EXPECT_EQ(meldingen.boxen()[0].tekst, QStringLiteral("Select a language."));
        EXPECT_NE(test::Widget_Van(VensterId::Properties), nullptr) << "the dialog stays open";

        auto* taal = Ctl<QComboBox>("Combo_taal");
        // A real language is chosen so the language check passes and the folder check is the one
        // that refuses.
        taal->setCurrentIndex(taal->findText(QStringLiteral("English.dvt")));
        // Checking the own-folder box empties txt_map, so this Save has the option on with no
        // folder.
        Vak("chk_map")->click();
        Klik("cmd_opslaan");
        ASSERT_EQ(meldingen.boxen().size(), 2u);
        EXPECT_EQ(meldingen.boxen()[1].icoon, Icoon::Uitroep);
        EXPECT_EQ(meldingen.boxen()[1].knoppen, platform::Knoppen::Ok);
        EXPECT_EQ(meldingen.boxen()[1].titel, platform::Standaard_Titel());
        EXPECT_EQ(meldingen.boxen()[1].tekst,
                  QStringLiteral("Please select a folder (user data) in the first tab or disable this option.\r\n"
                                 "You did not select a (remote) folder to save all user data."));
        EXPECT_NE(test::Widget_Van(VensterId::Properties), nullptr);
    });
    EXPECT_EQ(Settings, voor) << "a refused Save changes nothing";
    // A refused Save writes no settings file, and the version check never runs.
    EXPECT_FALSE(QFile::exists(Settings_Pad));
    EXPECT_EQ(versiecontroles, 0);
}

TEST_F(DV_propertiesTest, ChosenFolderKeepsItsCaseAndGetsTheSeparator)
{
    test::ScriptedDialogen dialogen;
    const QString gekozen = QDir::homePath() + QStringLiteral("/Data/Food");
    // Three folder answers are scripted in order: a folder, an empty answer that stands for
    // Cancel, and the root. The first two go to the first dialog, the third to the second.
    dialogen.verwacht(gekozen).verwacht(QString()).verwacht(QStringLiteral("/"));
    Settings[Map_Pad] = QStringLiteral("/oud/");
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        auto* txtMap = Ctl<QLineEdit>("txt_map");
        EXPECT_TRUE(txtMap->isReadOnly());
        EXPECT_EQ(txtMap->text(), QStringLiteral("/oud/"));
        Vak("chk_map")->click();
        EXPECT_TRUE(Ctl<QPushButton>("cmd_browse")->isEnabled());
        EXPECT_EQ(txtMap->text(), QString()) << "checking the box empties the folder";
        Klik("cmd_browse");
        // Worked: the chosen "<home>/Data/Food" comes back as "<home>/Data/Food/", its case kept
        // and one separator added.
        EXPECT_EQ(txtMap->text(), gekozen + u'/');
        Klik("cmd_browse"); // cancelled
        EXPECT_EQ(txtMap->text(), gekozen + u'/');
        Klik("cmd_opslaan");
    });
    // Two questions were asked by the end of the first dialog; the cancelled one counts as well.
    ASSERT_EQ(dialogen.vragen().size(), 2u);
    EXPECT_EQ(dialogen.vragen()[0].titel,
              QStringLiteral("Please select the folder where you want to save all user data."));
    EXPECT_EQ(Settings[Eigen_Map], QStringLiteral("1"));
    EXPECT_EQ(Settings[Map_Pad], gekozen + u'/');
    // Save points the users folder at the saved path as well.
    EXPECT_EQ(Gebruikers_Map, gekozen + u'/');

    // The root stays itself; unchecking empties the box and Save goes back
    // to the standard users folder.
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        Klik("cmd_browse");
        // "/" already ends in the separator, so none is added.
        EXPECT_EQ(Ctl<QLineEdit>("txt_map")->text(), QStringLiteral("/"));
        Vak("chk_map")->click();
        EXPECT_EQ(Ctl<QLineEdit>("txt_map")->text(), QString());
        EXPECT_FALSE(Ctl<QPushButton>("cmd_browse")->isEnabled());
        Klik("cmd_opslaan");
    });
    EXPECT_EQ(Settings[Map_Pad], QString());
    // With Map_Pad empty, the users folder is the standard one derived from Documenten_Map.
    EXPECT_EQ(Gebruikers_Map, Documenten_Map + QStringLiteral("/Dorvane FOOD/My Users/"));
}

// Settings that cannot be written are not taken: the writer's report is the
// one box, the dialog stays open with the user's choices, and nothing of
// them is used (the users folder, the server, the version check).
TEST_F(DV_propertiesTest, ASaveThatCannotBeWrittenKeepsTheDialogAndTakesNothing)
{
    // With Versiecontrole_Gedaan at 0, a Save that went through would run the version check.
    // versiecontroles at the end therefore tells whether any part of the Save was taken.
    Versiecontrole_Gedaan = 0;
    Settings[Voedingsserver] = QStringLiteral("0");
    Settings[Maatsysteem] = QStringLiteral("0");
    // Set_Server_URLs and Bewaar_Settings make Zoek_URL and the file match server 0 before the
    // dialog opens, and the snapshots below are taken from that state.
    Set_Server_URLs();
    Bewaar_Settings();
    const auto voor = Settings;
    const QString map = Gebruikers_Map, zoeken = Zoek_URL;
    const std::optional<QStringList> bestand = Bestand();
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    test::Modaal(VensterId::Properties, [&](QWidget& v) {
        // Three controls are changed. Save would turn each into a member, and the server one also
        // into Zoek_URL.
        Vak("chk_export")->click();
        Optie("opt_system(2)")->click();
        Optie("opt_server(1)")->click();
        {
            // The Bestandsgrens lives only for this block, so only the Save click runs under it
            // and the reads after the dialog do not.
            const test::Bestandsgrens grens(50);
            Klik("cmd_opslaan");
        }
        EXPECT_TRUE(v.isVisible()) << "the dialog stays open";
        EXPECT_TRUE(Optie("opt_system(2)")->isChecked());
        EXPECT_TRUE(Optie("opt_server(1)")->isChecked());
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    // Only the end of the writer's report is compared.
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-0")));
    // Memory, file, users folder and search address all still equal their snapshots.
    EXPECT_EQ(Settings, voor);
    EXPECT_EQ(Bestand(), bestand);
    EXPECT_EQ(Gebruikers_Map, map);
    EXPECT_EQ(Zoek_URL, zoeken);
    EXPECT_EQ(versiecontroles, 0) << "nothing is sent";
}

TEST_F(DV_propertiesTest, StoredFolderWithoutSeparatorGetsItOnSave)
{
    Settings[Eigen_Map] = QStringLiteral("1");
    Settings[Map_Pad] = QStringLiteral("/data/dv");
    test::Modaal(VensterId::Properties, [&](QWidget&) { Klik("cmd_opslaan"); });
    // The stored path also gets its separator on Save, not only a path chosen with the browser:
    // "/data/dv" becomes "/data/dv/".
    EXPECT_EQ(Settings[Map_Pad], QStringLiteral("/data/dv/"));
    EXPECT_EQ(Gebruikers_Map, QStringLiteral("/data/dv/")) << "a user Jan lives in /data/dv/Jan, not /data/dvJan";
}

TEST_F(DV_propertiesTest, ListsTheLanguageFilesAndTheInstalledPrinters)
{
    // Two more language files, a file without .dvt and a directory named map.dvt are added. The
    // list expects only the .dvt files, ordered without regard to case: "abc.dvt" before
    // "default.dvt" before "English.dvt", and "Zulu.dvt" last.
    for (const char* naam : {"Zulu.dvt", "abc.dvt", "lees mij.txt"}) {
        QFile f(Taal_Map + QString::fromLatin1(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(Taal_Map).mkdir(QStringLiteral("map.dvt"));
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        auto* taal = Ctl<QComboBox>("Combo_taal");
        QStringList talen;
        for (int i = 0; i < taal->count(); ++i) talen << taal->itemText(i);
        EXPECT_EQ(talen, (QStringList{"abc.dvt", "default.dvt", "English.dvt", "Nederlands.dvt", "Zulu.dvt"}));
        EXPECT_TRUE(taal->lineEdit()->isReadOnly()) << "a language is only picked from the list";

        auto* printer = Ctl<QComboBox>("combo_printer");
        QStringList printers;
        for (int i = 0; i < printer->count(); ++i) printers << printer->itemText(i);
        // The printer entries are the empty entry, the installed queues in their given order, then
        // the PDF file entry.
        EXPECT_EQ(printers, (QStringList{"", "HP LaserJet", "PDF", "PDF file"}));
        // Typed by key, the beginning of a listed name stays as typed.
        QApplication::setActiveWindow(printer->window());
        printer->lineEdit()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(printer->lineEdit(), QStringLiteral("HP"));
        EXPECT_EQ(printer->currentText(), QStringLiteral("HP"));
        // setEditText stands for a name that is not in the list.
        printer->setEditText(QStringLiteral("Kantoor 2"));
        Klik("cmd_opslaan");
    });
    EXPECT_EQ(Settings[Printer], QStringLiteral("Kantoor 2")) << "a typed printer name is taken as it is";
}

// The printer box keeps what its keys let through by every route: no
// character the settings file cannot hold, and none of its separators.
TEST_F(DV_propertiesTest, ThePrinterBoxKeepsWhatItsKeysLetThroughByEveryRoute)
{
    test::FakeCore core;
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        QLineEdit* box = Ctl<QComboBox>("combo_printer")->lineEdit();
        // Elke_Route gets the box under the name combo_printer as a Veld. The finder returns the
        // box whatever name it is given, the next lambda empties the box, and the last does
        // nothing.
        test::Elke_Route(
            {{"combo_printer", test::Vaksoort::Veld}}, [&](const char*) -> QWidget* { return box; },
            [](QWidget* b) { qobject_cast<QLineEdit*>(b)->clear(); }, [](const char*, QWidget*) {});
    });
}

// The PDF file printer is always offered, named in the language in use, and
// stored as "#PDF", which no print queue's name can be; a queue of a like
// name stays that queue.
TEST_F(DV_propertiesTest, OffersThePdfFilePrinterInEitherLanguage)
{
    test::FakeCore core;
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        auto* printer = Ctl<QComboBox>("combo_printer");
        // Index 3 is the PDF file entry, after the empty entry and the two queues.
        ASSERT_EQ(printer->count(), 4);
        printer->setCurrentIndex(3);
        EXPECT_EQ(printer->currentText(), QStringLiteral("PDF file"));
        Klik("cmd_opslaan");
    });
    EXPECT_EQ(Settings[Printer], QStringLiteral("#PDF"));
    ASSERT_TRUE(Bestand().has_value());
    EXPECT_EQ((*Bestand())[Printer], QStringLiteral("#PDF"));

    test::Modaal(VensterId::Properties, [&](QWidget&) {
        auto* printer = Ctl<QComboBox>("combo_printer");
        // On reopening, the stored "#PDF" is shown as the PDF file entry in the language in use.
        EXPECT_EQ(printer->currentText(), QStringLiteral("PDF file"));
        auto* taal = Ctl<QComboBox>("Combo_taal");
        const int nl = taal->findText(QStringLiteral("Nederlands.dvt"));
        ASSERT_GE(nl, 0);
        taal->setCurrentIndex(nl);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is emitted here to stand for a pick.
        emit taal->activated(nl);
        // The entry is renamed in place in Dutch and stays selected, so Save still writes "#PDF".
        EXPECT_EQ(printer->itemText(3), QStringLiteral("PDF-bestand"));
        EXPECT_EQ(printer->currentText(), QStringLiteral("PDF-bestand"));
        Klik("cmd_opslaan");
    });
    EXPECT_EQ(Settings[Printer], QStringLiteral("#PDF"));

    // The queue named "PDF" is chosen by its name, and so is a typed name.
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        // Index 2 is the queue named "PDF", which is stored by its own name.
        Ctl<QComboBox>("combo_printer")->setCurrentIndex(2);
        Klik("cmd_opslaan");
    });
    EXPECT_EQ(Settings[Printer], QStringLiteral("PDF"));
}

TEST_F(DV_propertiesTest, PickingALanguageRetextsEveryOpenWindowAndCancelKeepsTheSetting)
{
    test::FakeCore core;
    test::FakeLijsten lijsten;
    test::FakeMaaltijd ochtend(VensterId::Vochtend);
    test::FakeMaaltijd avond(VensterId::Vavond);
    test::FakeMeerdaags meerdaags;
    test::FakeVenster<Venster> browser(VensterId::Browsefiles, &Open_Browsefiles);
    FakeWizard wizard;
    test::FakeDaguittreksel dag;
    Open_Daguittreksel = 0; // registered, but its flag says it is not open

    test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
        // The core's count is read before the pick, so only the call caused by the pick is
        // counted.
        const int coreVoor = core.set_taal;
        auto* taal = Ctl<QComboBox>("Combo_taal");
        const int nl = taal->findText(QStringLiteral("Nederlands.dvt"));
        ASSERT_GE(nl, 0);
        taal->setCurrentIndex(nl);
        emit taal->activated(nl);
        EXPECT_EQ(Taal_Properties[12], QStringLiteral("Opslaan"));
        EXPECT_EQ(Ctl<QPushButton>("cmd_opslaan")->text(), Taal_Properties[12]);
        EXPECT_EQ(dialoog.windowTitle(), Taal_Properties[0]);
        EXPECT_EQ(core.set_taal, coreVoor + 1);
        // Each fake whose open flag is set is retexted exactly once. The day extract, registered
        // but flagged closed, is skipped.
        for (int n : {lijsten.set_taal, ochtend.set_taal, avond.set_taal, meerdaags.set_taal, browser.set_taal,
                      wizard.set_taal})
            EXPECT_EQ(n, 1);
        EXPECT_EQ(dag.set_taal, 0);
        Klik("cmd_annuleer");
    });
    EXPECT_EQ(Open_Properties, 0);
    // Cancel leaves the stored language at default.dvt and writes no settings file.
    EXPECT_EQ(Settings[Taalbestand], QStringLiteral("default.dvt"));
    EXPECT_EQ(Taal_Properties[12], QStringLiteral("Opslaan")) << "the switched language stays for the run";
    EXPECT_FALSE(QFile::exists(Settings_Pad));
}

// ---- The language box with the keyboard and the mouse --------------------------

// A key to the widget that has the focus (in an open list, the list), as the
// keyboard sends it.
void Toets(Qt::Key toets, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    // While the list is open it is the active popup and takes keys through its focus widget, or
    // itself when it has none.
    if (QWidget* lijst = QApplication::activePopupWidget()) focus = lijst->focusWidget() ? lijst->focusWidget() : lijst;
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, toets, mod);
}

// The language box, with the focus in it as Tab puts it there.
QComboBox* Taalbox_Met_Focus()
{
    auto* taal = Ctl<QComboBox>("Combo_taal");
    QApplication::setActiveWindow(taal->window());
    taal->setFocus(Qt::TabFocusReason);
    // An editable box hands its focus to its line edit, so focus on either one counts.
    EXPECT_TRUE(taal->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == taal);
    return taal;
}

bool Lijst_Open(QComboBox* box) { return box->view()->isVisible(); }

// A click on the arrow of the box.
void Klik_Pijl(QComboBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2)); }

// The ways of going through the language box without picking from its list.
struct Zonder_Keuze {
    const char* naam;
    std::function<void(QComboBox*)> doe;
};

// Each route moves through the box, or opens and closes its list, without a pick. Alt+Down and F4
// each toggle the list, Escape closes it, and Enter on the closed box chooses nothing new.
const Zonder_Keuze Zonder_Keuzes[] = {
    {"Tab out", [](QComboBox*) { Toets(Qt::Key_Tab); }},
    {"Shift+Tab out", [](QComboBox*) { Toets(Qt::Key_Backtab, Qt::ShiftModifier); }},
    {"Enter", [](QComboBox*) { Toets(Qt::Key_Return); }},
    {"Alt+Down, Escape, Tab",
     [](QComboBox* box) {
         Toets(Qt::Key_Down, Qt::AltModifier);
         EXPECT_TRUE(Lijst_Open(box));
         Toets(Qt::Key_Escape);
         EXPECT_FALSE(Lijst_Open(box));
         Toets(Qt::Key_Tab);
     }},
    {"Alt+Down, Alt+Down, Tab",
     [](QComboBox* box) {
         Toets(Qt::Key_Down, Qt::AltModifier);
         EXPECT_TRUE(Lijst_Open(box));
         Toets(Qt::Key_Down, Qt::AltModifier);
         EXPECT_FALSE(Lijst_Open(box));
         Toets(Qt::Key_Tab);
     }},
    {"F4, F4",
     [](QComboBox* box) {
         Toets(Qt::Key_F4);
         EXPECT_TRUE(Lijst_Open(box));
         Toets(Qt::Key_F4);
         EXPECT_FALSE(Lijst_Open(box));
     }},
    {"a click on the arrow, Escape, Tab",
     [](QComboBox* box) {
         Klik_Pijl(box);
         EXPECT_TRUE(Lijst_Open(box));
         Toets(Qt::Key_Escape);
         EXPECT_FALSE(Lijst_Open(box));
         Toets(Qt::Key_Tab);
     }},
};

// The box shows the stored language; the language in use is that file or,
// after a Cancel that kept a picked one, another.
class Taalbox : public DV_propertiesTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DV_propertiesTest::SetUp();
        // default.dvt matches the stored language. Nederlands.dvt stands for a language kept in
        // use after a Cancel while default.dvt stays stored.
        Laad_Taalbestand(Taal_Map + QString::fromLatin1(GetParam()));
        ASSERT_EQ(Taalbestand_In_Gebruik, QString::fromLatin1(GetParam()));
        // The Save button text in the language in use is remembered, so any reload that changes it
        // shows up in Niets_Gewisseld.
        opslaan = Taal_Properties[12];
    }
    // Nothing was switched: the language in use and every window's texts
    // are as they were.
    void Niets_Gewisseld(const test::FakeLijsten& lijsten) const
    {
        EXPECT_EQ(Taalbestand_In_Gebruik, QString::fromLatin1(GetParam()));
        EXPECT_EQ(Taal_Properties[12], opslaan);
        EXPECT_EQ(lijsten.set_taal, 0) << "no window was switched";
        EXPECT_EQ(Settings[Taalbestand], QStringLiteral("default.dvt"));
    }
    QString opslaan;
};

TEST_P(Taalbox, OpeningClosingAndLeavingTheListWithoutAPickChangeNothing)
{
    // Each route runs in a dialog of its own with a fresh FakeLijsten, and SCOPED_TRACE names the
    // route when a check fails.
    for (const Zonder_Keuze& z : Zonder_Keuzes) {
        SCOPED_TRACE(z.naam);
        test::FakeLijsten lijsten;
        test::Modaal(VensterId::Properties, [&](QWidget&) {
            QComboBox* taal = Taalbox_Met_Focus();
            EXPECT_EQ(taal->currentText(), QStringLiteral("default.dvt")) << "the box shows the stored language";
            z.doe(taal);
            EXPECT_EQ(taal->currentText(), QStringLiteral("default.dvt"));
            Niets_Gewisseld(lijsten);
            Klik("cmd_annuleer");
        });
        // The same checks hold after Cancel, so closing the dialog loads nothing either.
        Niets_Gewisseld(lijsten);
    }
}

TEST_P(Taalbox, OnlyAPickLoadsALanguage)
{
    test::FakeLijsten lijsten;
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        QComboBox* taal = Taalbox_Met_Focus();
        // The list opens on the language shown: picking it loads it again.
        Toets(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(Lijst_Open(taal));
        Toets(Qt::Key_Return);
        EXPECT_FALSE(Lijst_Open(taal));
        // Picking the shown entry counts as a pick: the windows are retexted even though the file
        // is the same.
        EXPECT_EQ(lijsten.set_taal, 1);
        EXPECT_EQ(Taalbestand_In_Gebruik, QStringLiteral("default.dvt"));
        // With Nederlands.dvt in use, this pick turns the texts from "Opslaan" back to "Save".
        EXPECT_EQ(Taal_Properties[12], QStringLiteral("Save"));
        // Two entries further down: Nederlands.dvt.
        Klik_Pijl(taal);
        ASSERT_TRUE(Lijst_Open(taal));
        Toets(Qt::Key_Down);
        Toets(Qt::Key_Down);
        Toets(Qt::Key_Return);
        EXPECT_EQ(lijsten.set_taal, 2);
        EXPECT_EQ(Taalbestand_In_Gebruik, QStringLiteral("Nederlands.dvt"));
        EXPECT_EQ(Taal_Properties[12], QStringLiteral("Opslaan"));
        Toets(Qt::Key_Tab); // leaving the box after the pick loads nothing more
        EXPECT_EQ(lijsten.set_taal, 2);
        Klik("cmd_annuleer");
    });
    // Cancel keeps default.dvt stored while Nederlands.dvt stays in use.
    EXPECT_EQ(Settings[Taalbestand], QStringLiteral("default.dvt"));
}

INSTANTIATE_TEST_SUITE_P(InGebruik, Taalbox, testing::Values("default.dvt", "Nederlands.dvt"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Only default.dvt starts with 'd', so the first character is enough
                             // to name the two instances.
                             return std::string(info.param[0] == 'd' ? "TheStoredOne" : "AnotherOne");
                         });

// A stored language whose name differs from an entry only in its case (a
// settings file written elsewhere, a file renamed since) is shown as stored;
// leaving the box does not take the entry for it: nothing is loaded, and
// Save keeps the stored name.
TEST_F(DV_propertiesTest, AStoredLanguageInOtherCaseIsNoPickOfTheEntry)
{
    // The stored name is lower case while the list holds "Nederlands.dvt".
    Settings[Taalbestand] = QStringLiteral("nederlands.dvt");
    const QString inGebruik = Taalbestand_In_Gebruik;
    test::FakeLijsten lijsten;
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        QComboBox* taal = Taalbox_Met_Focus();
        ASSERT_GE(taal->findText(QStringLiteral("Nederlands.dvt")), 0);
        EXPECT_EQ(taal->currentText(), u"nederlands.dvt");
        Toets(Qt::Key_Tab);
        // The focus has left the box, so leaving it is what is being tested.
        EXPECT_FALSE(taal->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == taal);
        EXPECT_EQ(taal->currentText(), u"nederlands.dvt");
        EXPECT_EQ(lijsten.set_taal, 0) << "no language was loaded";
        EXPECT_EQ(Taalbestand_In_Gebruik, inGebruik);
        EXPECT_EQ(Taal_Properties[12], QStringLiteral("Save"));
        Klik("cmd_opslaan");
    });
    // Save keeps the stored name with its own case, and the language in use is untouched.
    EXPECT_EQ(Settings[Taalbestand], u"nederlands.dvt");
    EXPECT_EQ(Taalbestand_In_Gebruik, inGebruik);
}

// A Cancel keeps a picked language; Tab through the dialog the next time
// does not turn the program back to the stored one.
TEST_F(DV_propertiesTest, TabThroughTheDialogAfterACancelKeepsThePickedLanguage)
{
    test::FakeLijsten lijsten;
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        Taalbox_Met_Focus();
        // Alt+Down, Down, Down, Return picks the entry two below default.dvt, which is
        // Nederlands.dvt, and the Cancel that follows keeps it in use.
        Toets(Qt::Key_Down, Qt::AltModifier);
        Toets(Qt::Key_Down);
        Toets(Qt::Key_Down);
        Toets(Qt::Key_Return);
        Klik("cmd_annuleer");
    });
    ASSERT_EQ(Taalbestand_In_Gebruik, QStringLiteral("Nederlands.dvt"));
    ASSERT_EQ(lijsten.set_taal, 1);
    test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
        QApplication::setActiveWindow(&dialoog);
        // The forward run cycles the focus through the dialog. The focus is then put in the
        // language box, so the backward run starts by leaving it.
        for (int i = 0; i < 40; ++i) Toets(Qt::Key_Tab);
        Taalbox_Met_Focus();
        for (int i = 0; i < 40; ++i) Toets(Qt::Key_Backtab, Qt::ShiftModifier);
        Klik("cmd_annuleer");
    });
    EXPECT_EQ(Taalbestand_In_Gebruik, QStringLiteral("Nederlands.dvt"));
    EXPECT_EQ(Taal_Properties[12], QStringLiteral("Opslaan"));
    // Still only one retext, the pick in the first dialog.
    EXPECT_EQ(lijsten.set_taal, 1);
}

// Ctrl+Tab, Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp turn the pages from
// every control, as a click on the tab does; the focus follows onto the new
// page from the page that went, and stays where it was elsewhere.
TEST_F(DV_propertiesTest, CtrlTabTurnsThePagesFromAnywhereInTheDialog)
{
    test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
        QApplication::setActiveWindow(&dialoog);
        auto* tabs = Ctl<QTabBar>("TabStrip1");
        // Exactly one frame may be visible, and it must be the one the strip's index names.
        auto pagina = [&] {
            int zichtbaar = -1;
            for (int i = 0; i < 3; ++i)
                if (Ctl<QFrame>(QStringLiteral("ChoiceFrame(%1)").arg(i).toLatin1().constData())->isVisible()) {
                    EXPECT_EQ(zichtbaar, -1) << "one page at a time";
                    zichtbaar = i;
                }
            EXPECT_EQ(zichtbaar, tabs->currentIndex());
            return zichtbaar;
        };
        auto focus = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        struct Stap {
            Qt::Key toets;
            Qt::KeyboardModifiers mod;
            int pagina;
            const char* focus;
        };
        // The focus starts on chk_help on page 0. Ctrl+Tab moves to page 1 with the focus on its
        // chk_profiel, and Ctrl+Tab on page 2 wraps to page 0. Both Ctrl+Shift+Tab and
        // Ctrl+Backtab step back.
        const Stap stappen[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1, "chk_profiel"},
            {Qt::Key_PageDown, Qt::ControlModifier, 2, "chk_internet"},
            {Qt::Key_Tab, Qt::ControlModifier, 0, "chk_wiz"}, // past the last page, the first
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, "chk_internet"},
            {Qt::Key_PageUp, Qt::ControlModifier, 1, "chk_profiel"},
            {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0, "chk_wiz"},
        };
        Vak("chk_help")->setFocus(Qt::TabFocusReason);
        for (const Stap& s : stappen) {
            Toets(s.toets, s.mod);
            EXPECT_EQ(pagina(), s.pagina) << s.focus;
            EXPECT_EQ(focus(), QString::fromLatin1(s.focus));
        }
        // From the language box, a box of its own.
        Taalbox_Met_Focus();
        // After the loop the page is 0. Ctrl+PageDown in the language box turns to page 1 and is
        // not swallowed by the box.
        Toets(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(pagina(), 1);
        // From a button below the pages, and from the strip: the focus stays.
        for (const char* waar : {"cmd_opslaan", "TabStrip1"}) {
            Ctl<QWidget>(waar)->setFocus(Qt::TabFocusReason);
            const int voor = pagina();
            Toets(Qt::Key_Tab, Qt::ControlModifier);
            // The page wraps through %3: from page 2, (2 + 1) % 3 = 0.
            EXPECT_EQ(pagina(), (voor + 1) % 3) << waar;
            EXPECT_EQ(focus(), QString::fromLatin1(waar));
        }
        EXPECT_TRUE(test::Widget_Van(VensterId::Properties) != nullptr) << "nothing else was pressed";
    });
    // No key stored anything, so no settings file exists.
    EXPECT_FALSE(QFile::exists(Settings_Pad));
}

TEST_F(DV_propertiesTest, FolderBrowserOpensInTheChosenFolderOrElseTheHomeFolder)
{
    const QString thuis = QDir::homePath();
    const QString bestaand = thuis + QStringLiteral("/Gegevens");
    // Only the second case's folder is created; the third names a folder that does not exist.
    QDir().mkpath(bestaand);
    struct Geval {
        QString map_pad; // the folder in the settings
        QString begin;   // where the browser opens
    };
    const Geval gevallen[] = {
        {QString(), thuis},
        {bestaand + u'/', bestaand},
        {thuis + QStringLiteral("/weg/"), thuis}, // a folder that is gone
    };
    for (const Geval& g : gevallen) {
        Settings[Eigen_Map] = QStringLiteral("1");
        Settings[Map_Pad] = g.map_pad;
        test::ScriptedDialogen dialogen;
        // Each browser gets an empty answer, so every case is cancelled and only the folder it
        // opened at matters.
        dialogen.verwacht(QString());
        test::Modaal(VensterId::Properties, [&](QWidget&) { Klik("cmd_browse"); });
        ASSERT_EQ(dialogen.vragen().size(), 1u);
        EXPECT_EQ(dialogen.vragen()[0].begin, g.begin) << g.map_pad.toStdString();
    }
}

TEST(QtVertaling, TheLanguageOfALanguageFileIsFoundFromItsName)
{
    // Names match without regard to case ("dutch.dvt"), the directory part is ignored, and an
    // unknown or empty name falls to English.
    const std::pair<const char*, QLocale::Language> gevallen[] = {
        {"Nederlands.dvt", QLocale::Dutch}, {"English.dvt", QLocale::English},  {"default.dvt", QLocale::English},
        {"/x/y/Deutsch.dvt", QLocale::German}, {"dutch.dvt", QLocale::Dutch}, {"Mijn taal.dvt", QLocale::English},
        {"", QLocale::English},
    };
    for (const auto& [naam, taal] : gevallen) EXPECT_EQ(Taal_Van_Bestand(QString::fromUtf8(naam)), taal) << naam;
}

TEST_F(DV_propertiesTest, QtsOwnTextsFollowTheLanguageAsItIsPicked)
{
    // Qt's own Yes text in the QPlatformTheme context shows which Qt translation is installed at
    // the moment.
    auto ja = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    Taalbestand_In_Gebruik = QStringLiteral("default.dvt");
    // Volg_Taal sets Qt's texts from the language in use, giving a known English starting point.
    Volg_Taal();
    ASSERT_EQ(ja(), QStringLiteral("&Yes"));
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        auto* taal = Ctl<QComboBox>("Combo_taal");
        for (const auto& [bestand, tekst] : {std::pair{"Nederlands.dvt", "&Ja"}, std::pair{"English.dvt", "&Yes"}}) {
            const int i = taal->findText(QString::fromLatin1(bestand));
            ASSERT_GE(i, 0);
            taal->setCurrentIndex(i);
            emit taal->activated(i);
            // Qt's texts follow each pick at once, and back to English after English.dvt.
            EXPECT_EQ(ja(), QString::fromLatin1(tekst)) << bestand;
        }
        Klik("cmd_annuleer");
    });
}

TEST_F(DV_propertiesTest, HelpAndWizardBoxesActAtOnce)
{
    test::FakeCore core;
    FakeWizard wizard;
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        const int coreVoor = core.set_taal;
        Vak("chk_help")->click();
        // The help box writes Toon_Help on the click itself, before any Save, and retexts the core
        // once.
        EXPECT_EQ(Settings[Toon_Help], QStringLiteral("0"));
        EXPECT_EQ(core.set_taal, coreVoor + 1);
        Vak("chk_wiz")->click();
        Vak("chk_wiz")->click();
        // The opening checked the box, which the wizard followed too.
        EXPECT_EQ(wizard.spiegel, (std::vector<bool>{true, false, true}));
        // The fourth click unchecks the box, and Cancel follows without Save.
        Vak("chk_wiz")->click();
        Klik("cmd_annuleer");
    });
    EXPECT_EQ(Settings[Toon_Help], QStringLiteral("0")) << "the help setting outlives Cancel";
    EXPECT_EQ(Settings[Toon_Wizard], QStringLiteral("1")) << "only Save stores the wizard setting";
}

TEST_F(DV_propertiesTest, SaveRefreshesTheOpenWindowsAndChecksTheVersionOncePerRun)
{
    test::FakeCore core;
    test::FakeMaaltijd ochtend(VensterId::Vochtend);
    test::FakeMaaltijd middag(VensterId::Vmiddag);
    test::FakeMaaltijd avond(VensterId::Vavond);
    test::FakeMeerdaags meerdaags;
    // Vmiddag is registered but flagged closed, so it must not be refreshed.
    Open_Vmiddag = 0;
    // Zoek_URL and the trend data are cleared so that Save refilling them can be seen.
    Settings[Voedingsserver] = QStringLiteral("1");
    Zoek_URL.clear();
    DV_data.txt_trenddata.clear();

    test::Modaal(VensterId::Properties, [&](QWidget&) { Klik("cmd_opslaan"); });
    EXPECT_EQ(versiecontroles, 1);
    EXPECT_EQ(ochtend.refreshes, 1);
    EXPECT_EQ(middag.refreshes, 0);
    EXPECT_EQ(avond.refreshes, 1);
    EXPECT_EQ(meerdaags.genereerd, 1);
    EXPECT_FALSE(DV_data.txt_trenddata.isEmpty()) << "the totals were recomputed";
    EXPECT_FALSE(Zoek_URL.isEmpty()) << "the food service addresses follow the settings";
    EXPECT_FALSE(core.menus.empty()) << "the menu state was set";
    EXPECT_TRUE(QFile::exists(Settings_Pad));

    test::Modaal(VensterId::Properties, [&](QWidget&) { Klik("cmd_opslaan"); });
    EXPECT_EQ(versiecontroles, 1) << "only the first Save of a run asks the version server";
    // The second Save refreshes the windows again even though it skips the version check.
    EXPECT_EQ(ochtend.refreshes, 2);
}

TEST_F(DV_propertiesTest, StandsLowerAndFurtherRightOverTheWizard)
{
    QPoint gewoon, overWizard;
    test::Modaal(VensterId::Properties, [&](QWidget& d) { gewoon = d.pos(); });
    // The flag is set only for the second opening and reset afterwards, so later tests see no
    // wizard open.
    Open_Wizzard = 1;
    test::Modaal(VensterId::Properties, [&](QWidget& d) { overWizard = d.pos(); });
    Open_Wizzard = 0;
    // Worked: in integer arithmetic 600 / 15 = 40 and 740 / 15 = 49. The tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(overWizard.x() - gewoon.x(), 600 / 15, 1);
    EXPECT_NEAR(overWizard.y() - gewoon.y(), 740 / 15, 1);
}

} // namespace
} // namespace dv
