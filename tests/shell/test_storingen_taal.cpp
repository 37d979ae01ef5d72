// The commands that write the language files under a failing disk: the
// repair from the menu and from the settings dialog, and the start that
// brings the built-in files of an earlier build up to date. Each file call
// of a command fails in turn (tests/support/Storingsrun.h): the saver's
// report is the only box, no file is gone (a translator's own texts stay),
// the language table is the chosen file's as the disk holds it, and the
// command succeeds again on a sound disk.

#include "DV_CoreTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/RecordBestand.h"
#include "shell/Dialogen.h"
#include "tests/support/Storingsrun.h"

#include <QComboBox>
#include <QPushButton>

#include <memory>

namespace dv {
namespace {

using namespace SettingsLid;
using test::Schrijf_Oud_Taalbestand;

QString Taalpad(const char* naam) { return Taal_Map + QLatin1String(naam); }

// The built-in files as their translators left them (each with a text of
// their own, the Dutch one chosen and loaded), and a language of the user's.
void Leg_Bewerkte_Taalbestanden()
{
    Schrijf_Oud_Taalbestand(Taalpad("English.dvt"), Engelse_Teksten(), [] { Taal_Core[0] = QStringLiteral("Filey"); });
    Schrijf_Oud_Taalbestand(Taalpad("default.dvt"), Engelse_Teksten(), [] { Taal_Core[1] = QStringLiteral("Newy"); });
    Schrijf_Oud_Taalbestand(Taalpad("Nederlands.dvt"), Nederlandse_Teksten(),
                            [] { Taal_Core[0] = QStringLiteral("Bestandje"); });
    Schrijf_Oud_Taalbestand(Taalpad("Eigen.dvt"), Engelse_Teksten(), [] { Taal_Core[0] = QStringLiteral("Eigen"); });
    Settings[Taalbestand] = QStringLiteral("Nederlands.dvt");
    Laad_Taalbestand(Taalpad("Nederlands.dvt"));
}

// The language table is the chosen file's as the disk now holds it.
void Verwacht_Gekozen_Taal()
{
    const TaalTabel na = Taal;
    const QString inGebruik = Taalbestand_In_Gebruik;
    Laad_Taalbestand(Taal_Map + Settings[Taalbestand]);
    EXPECT_TRUE(Taal == na) << "the language table is not the chosen file's";
    EXPECT_EQ(inGebruik, Settings[Taalbestand]);
}

using test::BouwTest;
using test::StartTest;

// The repair from the main window's menu: Yes, then every call of the three
// writes fails in turn.
TEST_F(BouwTest, TheRepairOfTheLanguageFilesUnderFailingCallsKeepsEveryFileAndSaysNothingRepaired)
{
    DV_Core core;
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("Repair language files (menu)");
    opdracht.mappen = {Taal_Map};
    opdracht.opzetten = [] { Leg_Bewerkte_Taalbestanden(); };
    opdracht.uitvoeren = [&] { test::Menu_Actie(core, "mnu_reset_taal")->trigger(); };
    opdracht.controleren = [](bool) { Verwacht_Gekozen_Taal(); };
    const test::Storingstelling telling = test::Storingsrun(opdracht);
    EXPECT_EQ(telling.aanroepen, 15); // three files of five calls each
    // What the repair does on a sound disk: the translators' texts of the
    // built-in files give way to the built-in ones; the user's own file stays.
    EXPECT_EQ(Lees_Record(Taalpad("English.dvt"), Taal_Aantal_Secties).leden[2].section(Item_Einde, 0, 0),
              Engelse_Teksten()[2][0]);
    EXPECT_TRUE(Lees_Record(Taalpad("Eigen.dvt"), Taal_Aantal_Secties).leden[2].startsWith(u"Eigen"));
}

// The repair from the settings dialog's button: the dialog stays open and
// its list of languages is the folder's.
TEST_F(BouwTest, TheRepairFromTheSettingsDialogUnderFailingCallsKeepsEveryFile)
{
    Registreer_Shell_Dialogen();
    QStringList talen;
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("Repair language files (settings dialog)");
    opdracht.mappen = {Taal_Map};
    opdracht.opzetten = [] { Leg_Bewerkte_Taalbestanden(); };
    opdracht.uitvoeren = [&] {
        talen.clear();
        const bool gedraaid = test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
            dialoog.findChild<QPushButton*>(QStringLiteral("cmd_reset"))->click();
            EXPECT_TRUE(dialoog.isVisible()) << "the dialog stays open";
            const auto* lijst = dialoog.findChild<QComboBox*>(QStringLiteral("Combo_taal"));
            for (int i = 0; i < lijst->count(); ++i) talen << lijst->itemText(i);
        });
        EXPECT_TRUE(gedraaid);
    };
    opdracht.controleren = [&](bool) {
        Verwacht_Gekozen_Taal();
        QStringList bestanden = QDir(Taal_Map).entryList({QStringLiteral("*.dvt")}, QDir::Files);
        talen.sort(Qt::CaseInsensitive);
        bestanden.sort(Qt::CaseInsensitive);
        EXPECT_EQ(talen, bestanden);
    };
    EXPECT_EQ(test::Storingsrun(opdracht).aanroepen, 15);
}

// A start with the built-in files of an earlier build: each is written
// again; a file that cannot be written keeps its old texts, with the saver's
// report, and the start goes on. The start count reaches the settings file
// last.
TEST_F(StartTest, TheStartThatBringsTheLanguageFilesUpToDateUnderFailingCalls)
{
    std::unique_ptr<DV_Core> core;
    const QString documenten = Get_SpecialFolder(5);
    const auto instellingen = [this] {
        Variabelen_Herstellen();
        Schrijf_Settings({{Taalbestand, "Nederlands.dvt"}});
    };
    const auto start = [&] {
        core.reset();
        test::Opruimen();
        core = std::make_unique<DV_Core>();
        core->Form_Load();
    };
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("the language files written at start");
    opdracht.mappen = {documenten, QFileInfo(settingsPad).path()};
    opdracht.opzetten = [&] {
        core.reset();
        test::Opruimen();
        instellingen();
        Taal_Map = documenten + QStringLiteral("/Dorvane FOOD/My Language/");
        Maak_Map(Taal_Map);
        Maak_Map(documenten + QStringLiteral("/Dorvane FOOD/My Users"));
        Maak_Map(documenten + QStringLiteral("/Dorvane FOOD/My Reports"));
        Schrijf_Oud_Taalbestand(Taalpad("English.dvt"), Engelse_Teksten());
        Schrijf_Oud_Taalbestand(Taalpad("default.dvt"), Engelse_Teksten());
        Schrijf_Oud_Taalbestand(Taalpad("Nederlands.dvt"), Nederlandse_Teksten(),
                                [] { Taal_Core[0] = QStringLiteral("Bestandje"); });
    };
    opdracht.uitvoeren = start;
    // The same start again, from the settings file it began with.
    opdracht.opnieuw = [&] {
        instellingen();
        start();
    };
    opdracht.controleren = [&](bool) {
        Verwacht_Gekozen_Taal();
        EXPECT_EQ(test::Menu_Actie_Tekst(*core, "mnu_bestand"), QStringLiteral("Bestandje"));
        EXPECT_EQ(Settings[Startups], Gelezen_Settings()[Startups]) << "the start count in memory is the file's";
    };
    opdracht.afsluiten = [&] {
        core.reset();
        test::Opruimen();
    };
    EXPECT_EQ(test::Storingsrun(opdracht).aanroepen, 20); // three language files and the settings
}

} // namespace
} // namespace dv
