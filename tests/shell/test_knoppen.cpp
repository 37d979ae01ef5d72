// Enter on the focused button presses it, in every window: each dialog is
// driven with real keys (Tab to a button, then Return or the keypad's Enter)
// and its action seen; Enter in a box presses nothing, except the default
// button that the wizard's design names. Held on a button that opens a box,
// Enter presses it once and the box stays.

#include "ShellTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "export/Registreer.h"
#include "foods/DV_foodpopup.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "platform/Openen.h"
#include "platform/ui/Opbouw.h"
#include "shell/DV_popup.h"
#include "shell/Dialogen.h"
#include "tests/export/Rapportfixture.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tab.h"
#include "tests/support/Toetsenbord.h"
#include "tests/users/UsersTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;
using test::Tab_Naar;

// The key of a test: Return, or Enter on the keypad.
struct Entertoets {
    // Return is sent with no modifier, while the keypad's Enter carries Qt's keypad modifier, as a
    // real keyboard delivers it.
    Qt::Key toets;
    Qt::KeyboardModifiers mod;
};
constexpr Entertoets Return{Qt::Key_Return, Qt::NoModifier};
constexpr Entertoets Keypad{Qt::Key_Enter, Qt::KeypadModifier};

// Sends the press and release straight to `w`, without moving the focus.
void Druk(QWidget* w, Entertoets t) { QTest::keyClick(w, t.toets, t.mod); }

// Tabs to `doel` and presses the key of the test there.
void Enter_Op(QWidget* doel, Entertoets t)
{
    // Reaches the target by real Tab presses, so it gets focus as a user's would. The ASSERT
    // returns only from this helper, so the calling test goes on after a failure; a null target
    // prints "(none)".
    ASSERT_TRUE(Tab_Naar(doel)) << (doel ? doel->objectName().toStdString() : std::string("(none)"));
    Druk(doel, t);
}

template <class T = QWidget>
T* In(VensterId id, const char* naam)
{
    // Looks the child up by object name in the registered window. A missing child is recorded as a
    // failure and comes back as null.
    T* w = test::Kind<T>(id, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

// A window counts as open while the registry still yields a widget for it.
bool Open(VensterId id) { return test::Widget_Van(id) != nullptr; }

// Every test runs with Return and with the keypad's Enter.
class MetToets : public testing::WithParamInterface<bool> {
protected:
    // The parameter chooses the key: true gives the keypad's Enter, false gives Return.
    static Entertoets Toets() { return GetParam() ? Keypad : Return; }
};
std::string Toetsnaam(const testing::TestParamInfo<bool>& info) { return info.param ? "KeypadEnter" : "Return"; }

// ---- The one mechanism -------------------------------------------------------

class Mechanisme : public testing::Test, public MetToets {};

// A dialog as the program builds one: a box and two buttons made by `Maak`.
struct Proefdialoog {
    // The buttons' clicked signals only count presses. The dialog is shown and made the active
    // window so the focus moves and key events take the paths they take in the program.
    Proefdialoog()
    {
        vak = platform::Maak<QLineEdit>(&dialoog, QStringLiteral("vak"));
        eerste = platform::Maak<QPushButton>(&dialoog, QStringLiteral("eerste"));
        tweede = platform::Maak<QToolButton>(&dialoog, QStringLiteral("tweede"));
        QObject::connect(eerste, &QPushButton::clicked, [this] { ++eersteGedrukt; });
        QObject::connect(tweede, &QToolButton::clicked, [this] { ++tweedeGedrukt; });
        dialoog.show();
        QApplication::setActiveWindow(&dialoog);
    }
    QDialog dialoog;
    QLineEdit* vak;
    QPushButton* eerste;
    QToolButton* tweede;
    int eersteGedrukt = 0;
    int tweedeGedrukt = 0;
};

TEST_P(Mechanisme, EnterPressesTheFocusedButtonAndNothingFromABox)
{
    Proefdialoog p;
    // Enter goes to the box before any button has had focus, so any press here would mean a
    // default was chosen when the dialog showed.
    Druk(p.vak, Toets()); // no button became the dialog's default as it showed
    EXPECT_EQ(p.eersteGedrukt + p.tweedeGedrukt, 0);
    Enter_Op(p.eerste, Toets());
    EXPECT_EQ(p.eersteGedrukt, 1);
    Enter_Op(p.tweede, Toets());
    EXPECT_EQ(p.tweedeGedrukt, 1);
    // After both buttons have been pressed, Enter in the box still presses nothing; the total
    // stays at 2.
    Enter_Op(p.vak, Toets()); // the button that had the focus did not become the default
    EXPECT_EQ(p.eersteGedrukt + p.tweedeGedrukt, 2);
    // Shift or Control with Enter is no press.
    p.eerste->setFocus();
    // The modifier is ORed onto the test's own, so the keypad variant keeps its keypad flag as
    // well.
    QTest::keyClick(p.eerste, Toets().toets, Toets().mod | Qt::ShiftModifier);
    QTest::keyClick(p.eerste, Toets().toets, Toets().mod | Qt::ControlModifier);
    EXPECT_EQ(p.eersteGedrukt, 1);
}

// The keys go straight to the disabled and then the hidden buttons; none of the four may count.
TEST_P(Mechanisme, ADisabledOrHiddenButtonDoesNothing)
{
    Proefdialoog p;
    p.eerste->setEnabled(false);
    p.tweede->setEnabled(false);
    Druk(p.eerste, Toets());
    Druk(p.tweede, Toets());
    p.eerste->setEnabled(true);
    p.tweede->setEnabled(true);
    p.eerste->hide();
    p.tweede->hide();
    Druk(p.eerste, Toets());
    Druk(p.tweede, Toets());
    EXPECT_EQ(p.eersteGedrukt + p.tweedeGedrukt, 0);
}

// A default that the window names stays the button Enter presses from a box;
// the focused other button still presses itself.
TEST_P(Mechanisme, ANamedDefaultTakesEnterFromABoxOnly)
{
    Proefdialoog p;
    // With a named default, Enter from the box presses `eerste`. Enter on `tweede` then presses
    // only `tweede`, not the default.
    p.eerste->setDefault(true);
    Enter_Op(p.vak, Toets());
    EXPECT_EQ(p.eersteGedrukt, 1);
    Enter_Op(p.tweede, Toets());
    EXPECT_EQ(p.tweedeGedrukt, 1);
    EXPECT_EQ(p.eersteGedrukt, 1);
}

// The key of the test held down on the focused button, as an X11 server
// sends it: the press, then `herhalingen` times a release and a press of one
// time stamp, then the release.
void Houd_Ingedrukt(Entertoets t, int herhalingen)
{
    // The repeats are unmarked: each is a release and a press, as the comment above describes, not
    // key events flagged as auto-repeat.
    test::Toetsenbord().Houd(t.toets, herhalingen, test::Herhaling::Ongemarkeerd, t.mod).Speel();
}

// However long Enter is held, the focused button is pressed once; each new
// press presses it again.
TEST_P(Mechanisme, AHeldEnterPressesTheFocusedButtonOnce)
{
    Proefdialoog p;
    // The focus is given with the Tab reason, as Enter_Op's tabbing would give it, without sending
    // any Tab keys.
    p.eerste->setFocus(Qt::TabFocusReason);
    // The 17 repeats stand for a long hold. The count must stay at one press per hold, not one per
    // repeat.
    Houd_Ingedrukt(Toets(), 17);
    EXPECT_EQ(p.eersteGedrukt, 1);
    Houd_Ingedrukt(Toets(), 17);
    EXPECT_EQ(p.eersteGedrukt, 2);
    p.tweede->setFocus(Qt::TabFocusReason);
    Houd_Ingedrukt(Toets(), 17);
    EXPECT_EQ(p.tweedeGedrukt, 1);
}

// testing::Bool runs each test twice, once with Return (false) and once with the keypad's Enter
// (true).
INSTANTIATE_TEST_SUITE_P(Toets, Mechanisme, testing::Bool(), Toetsnaam);

// ---- The profile and day dialog ---------------------------------------------

class Bestandknoppen : public test::UsersTest, public MetToets {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        // Two users, so the list has more than one row to choose from.
        test::Maak_Gebruiker(QStringLiteral("Anna"), test::Standaardprofiel(QStringLiteral("Anna")));
        test::Maak_Gebruiker(QStringLiteral("Bert"), test::Standaardprofiel(QStringLiteral("Bert")));
    }

    // Opens the dialog in mode 0 with Anna chosen from the list.
    static void Open_Met_Anna(const std::function<void()>& script)
    {
        // The dialog opens in mode 0. Row 0 of the users list is chosen before the script runs, so
        // each script starts with a user selected.
        Bestand_Modus = 0;
        EXPECT_TRUE(test::Modaal(VensterId::Bestand, [&](QWidget&) {
            In<QListWidget>(VensterId::Bestand, "lst_users")->setCurrentRow(0);
            script();
        }));
    }
    static QWidget* Ctl(const char* naam) { return In(VensterId::Bestand, naam); }
};

TEST_P(Bestandknoppen, EnterPressesEachButton)
{
    test::ScriptedMeldingen meldingen;
    // The delete question is answered No; the checks after the dialog show that Anna's folder
    // survives and nothing was loaded.
    meldingen.verwacht(Antwoord::Nee);
    Open_Met_Anna([&] {
        auto* naam = In<QLineEdit>(VensterId::Bestand, "pg_0");
        Enter_Op(Ctl("Toolbar_control_3"), Toets()); // delete Anna? No
        EXPECT_EQ(meldingen.boxen().size(), 1u);
        // After the refused delete the name box is disabled; the New button then enables it and
        // empties it.
        EXPECT_FALSE(naam->isEnabled());
        Enter_Op(Ctl("Toolbar_control_2"), Toets()); // a new user
        EXPECT_TRUE(naam->isEnabled());
        EXPECT_TRUE(naam->text().isEmpty());
        Enter_Op(Ctl("cmd_annuleer"), Toets());
        EXPECT_EQ(Open_Bestand, 0);
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Vraag);
    EXPECT_TRUE(QDir(Gebruikers_Map + QStringLiteral("Anna")).exists());
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());

    Open_Met_Anna([&] {
        // Start loads the chosen user, so afterwards the user, the day file and the day's name
        // field are all set.
        Enter_Op(Ctl("cmd_opslaan"), Toets()); // Start
        EXPECT_EQ(Open_Bestand, 0);
    });
    EXPECT_EQ(Gebruiker, u"Anna");
    EXPECT_FALSE(DV_data.DV_bestand.isEmpty());
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Name), u"Anna");
}

TEST_P(Bestandknoppen, EnterInABoxPressesNothing)
{
    Open_Met_Anna([&] {
        // Enter in each of these controls must leave the dialog open.
        for (const char* vak : {"lst_users", "pg_8", "txt_lengte_m", "pg_9_a", "pg_11", "txt_gewicht", "chk_apply"}) {
            Enter_Op(Ctl(vak), Toets());
            EXPECT_EQ(Open_Bestand, 1) << vak;
        }
        // The weekday box still shows Qt's day 5 (Friday, with Monday as 1), so Enter in it
        // changed nothing.
        EXPECT_EQ(In<QLineEdit>(VensterId::Bestand, "pg_11")->text(), QLocale::system().dayName(5));
    });
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
    EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Toets, Bestandknoppen, testing::Bool(), Toetsnaam);

// ---- The day browser --------------------------------------------------------

class Bladerknoppen : public test::UsersTest, public MetToets {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        test::Maak_Gebruiker(QStringLiteral("Anna"), test::Standaardprofiel(QStringLiteral("Anna")));
        // One day file for Anna. Dag_Map points at Anna's day folder so the browser lists that
        // file.
        test::Maak_Dag("Anna", "a.dvf", test::Daggegevens_Voor("Anna", "03-05-07", "80"));
        Gebruiker = QStringLiteral("Anna");
        Dag_Map = Gebruikers_Map + QStringLiteral("Anna/Files/");
    }
    static QWidget* Ctl(const char* naam) { return In(VensterId::Browsefiles, naam); }
};

TEST_P(Bladerknoppen, EnterPressesEachButton)
{
    EXPECT_TRUE(test::Modaal(VensterId::Browsefiles, [&](QWidget&) {
        Enter_Op(Ctl("cmd_annuleer"), Toets());
        EXPECT_EQ(Open_Browsefiles, 0);
    }));
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());

    EXPECT_TRUE(test::Modaal(VensterId::Browsefiles, [&](QWidget&) {
        auto* dagen = In<QTreeWidget>(VensterId::Browsefiles, "LV_browse_files");
        // The day is selected before Open is pressed, and the file name below shows that this
        // selection was the one opened.
        dagen->setCurrentItem(dagen->topLevelItem(0));
        Enter_Op(Ctl("cmd_openen"), Toets());
        EXPECT_EQ(Open_Browsefiles, 0);
    }));
    EXPECT_EQ(DV_data.DV_bestand, u"a.dvf");
}

TEST_P(Bladerknoppen, EnterInABoxPressesNothing)
{
    EXPECT_TRUE(test::Modaal(VensterId::Browsefiles, [&](QWidget&) {
        for (const char* vak : {"lst_users", "chk_profiel"}) {
            Enter_Op(Ctl(vak), Toets());
            EXPECT_EQ(Open_Browsefiles, 1) << vak;
        }
    }));
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Toets, Bladerknoppen, testing::Bool(), Toetsnaam);

// ---- The settings dialog ----------------------------------------------------

class Instellingknoppen : public testing::Test, public MetToets {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Registreer_Shell_Dialogen();
        // One installed printer, so the dialog's printer list is not empty. TearDown sets the list
        // back to empty.
        platform::geinstalleerdePrinters() = [] { return QStringList{QStringLiteral("PDF")}; };
        // The version check that the first Save starts closes the dialog.
        vensters().zet_opener(VensterId::Internet_Update, [](Toon) {
            Versiecontrole_Gedaan = 1;
            vensters().sluit(VensterId::Properties);
        });
    }
    void TearDown() override { platform::geinstalleerdePrinters() = [] { return QStringList(); }; }
    static QWidget* Ctl(const char* naam) { return In(VensterId::Properties, naam); }
};

TEST_P(Instellingknoppen, EnterPressesEachButton)
{
    test::ScriptedMeldingen meldingen;
    // Reset asks whether to repair the language files, and the answer is No.
    meldingen.verwacht(Antwoord::Nee); // repair the language files? No
    test::ScriptedDialogen dialogen;
    const QString map = QDir::homePath() + QStringLiteral("/Data");
    // The folder dialog that Browse opens is answered with ~/Data, and the path box then shows it
    // with a trailing slash.
    dialogen.verwacht(map);
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        Enter_Op(Ctl("cmd_reset"), Toets());
        EXPECT_EQ(meldingen.boxen().size(), 1u);
        In<QCheckBox>(VensterId::Properties, "chk_map")->click();
        Enter_Op(Ctl("cmd_browse"), Toets());
        EXPECT_EQ(In<QLineEdit>(VensterId::Properties, "txt_map")->text(), map + u'/');
        Enter_Op(Ctl("cmd_annuleer"), Toets());
        EXPECT_FALSE(Open(VensterId::Properties));
    });
    EXPECT_EQ(dialogen.vragen().size(), 1u);
    // Cancel writes no settings file; the Save in the second run writes it.
    EXPECT_FALSE(QFile::exists(Settings_Pad));

    test::Modaal(VensterId::Properties, [&](QWidget&) {
        Enter_Op(Ctl("cmd_opslaan"), Toets());
        EXPECT_FALSE(Open(VensterId::Properties));
    });
    EXPECT_TRUE(QFile::exists(Settings_Pad));
}

TEST_P(Instellingknoppen, EnterInABoxPressesNothing)
{
    test::Modaal(VensterId::Properties, [&](QWidget&) {
        for (const char* vak : {"chk_wiz", "Combo_taal", "combo_printer"}) {
            Enter_Op(Ctl(vak), Toets());
            EXPECT_TRUE(Open(VensterId::Properties)) << vak;
        }
    });
    EXPECT_FALSE(QFile::exists(Settings_Pad));
}

INSTANTIATE_TEST_SUITE_P(Toets, Instellingknoppen, testing::Bool(), Toetsnaam);

// ---- The start-up wizard and the About window ---------------------------------

class Wizardknoppen : public testing::Test, public MetToets {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Registreer_Shell_Dialogen();
    }
    static QWidget* Ctl(const char* naam) { return In(VensterId::Wizzard, naam); }
};

// Close is pressed by Enter on it, not the default OK: the check box is not stored.
TEST_P(Wizardknoppen, EnterOnCloseClosesWithoutStoring)
{
    // Clicking the box changes its state, but Close must not store it: the setting stays "1" and
    // no file is written.
    test::Modaal(VensterId::Wizzard, [&](QWidget&) {
        In<QCheckBox>(VensterId::Wizzard, "chk_wiz")->click();
        Enter_Op(Ctl("cmd_annuleer"), Toets());
        EXPECT_FALSE(Open(VensterId::Wizzard));
    });
    EXPECT_EQ(Settings[SettingsLid::Toon_Wizard], u"1");
    EXPECT_FALSE(QFile::exists(Settings_Pad));
}

// OK is the wizard's default: Enter on it, and Enter anywhere else but on
// Close, stores the check box and closes the wizard.
TEST_P(Wizardknoppen, EnterPressesOkOnItAndAsTheDefault)
{
    // OK itself, a check box and the info picture. Each run deletes the settings file and sets the
    // flag back to "1", so each place starts from the same state.
    for (const char* waar : {"cmd_opslaan", "chk_wiz", "Pic_XP_infobar"}) {
        SCOPED_TRACE(waar);
        QFile::remove(Settings_Pad);
        Settings[SettingsLid::Toon_Wizard] = QStringLiteral("1");
        test::Modaal(VensterId::Wizzard, [&](QWidget&) {
            In<QCheckBox>(VensterId::Wizzard, "chk_wiz")->click();
            Enter_Op(Ctl(waar), Toets());
            EXPECT_FALSE(Open(VensterId::Wizzard));
        });
        EXPECT_EQ(Settings[SettingsLid::Toon_Wizard], u"0");
        EXPECT_TRUE(QFile::exists(Settings_Pad));
    }
}

INSTANTIATE_TEST_SUITE_P(Toets, Wizardknoppen, testing::Bool(), Toetsnaam);

class Infoknoppen : public testing::Test, public MetToets {};

TEST_P(Infoknoppen, EnterOnCloseClosesTheAboutWindow)
{
    test::Programma_Omgeving();
    // The About window is built here directly in "ok" mode and shown without a modal loop, so
    // Enter on Close must hide it.
    Popup_Modus = QStringLiteral("ok");
    DV_popup over;
    over.show();
    Enter_Op(over.findChild<QPushButton*>(QStringLiteral("cmd_annuleer")), Toets());
    EXPECT_FALSE(over.isVisible());
    // The About window's load counter is reset so the next DV_popup in this process does not start
    // from this test's count.
    DV_popup::Herstel_Laad_Teller();
}

INSTANTIATE_TEST_SUITE_P(Toets, Infoknoppen, testing::Bool(), Toetsnaam);

// ---- The export dialog ------------------------------------------------------

class Exportknoppen : public testing::Test, public MetToets {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        // The export needs a user with one stored day: a.dvf is written into Runner's day folder.
        // Opening a URL is replaced by a recorder that reports success.
        test::Rapport_Omgeving();
        Registreer_Export();
        Gebruiker = QStringLiteral("Runner");
        Dag_Map = Gebruikers_Map + QStringLiteral("Runner/Files/");
        ASSERT_TRUE(Maak_Map(Dag_Map));
        const test::Dagrecord dag = test::Dag_Een();
        Schrijf_Record(Dag_Map + QStringLiteral("a.dvf"), QStringList(dag.begin(), dag.end()));
        platform::openen().openUrl = [this](const QUrl& adres) {
            geopend.append(adres);
            return true;
        };
    }
    void TearDown() override
    {
        // The opener and the process-wide default locale are put back, so later tests do not
        // inherit them.
        platform::herstelOpenen();
        QLocale::setDefault(QLocale::system());
    }
    static QWidget* Ctl(const char* naam) { return In(VensterId::Export_Html, naam); }

    QList<QUrl> geopend;
};

TEST_P(Exportknoppen, EnterPressesEachButton)
{
    test::Modaal(VensterId::Export_Html, [&](QWidget&) {
        Enter_Op(Ctl("cmd_annuleer"), Toets());
        EXPECT_FALSE(Open(VensterId::Export_Html));
    });
    // Cancel writes no report, and the second run's Export writes one and opens it once.
    EXPECT_TRUE(QDir(Rapporten_Map).isEmpty());

    test::Modaal(VensterId::Export_Html, [&](QWidget&) {
        Enter_Op(Ctl("cmd_export"), Toets());
        EXPECT_FALSE(Open(VensterId::Export_Html)); // closed after the export
    });
    EXPECT_FALSE(QDir(Rapporten_Map).isEmpty());
    EXPECT_EQ(geopend.size(), 1);
}

TEST_P(Exportknoppen, EnterInABoxPressesNothing)
{
    test::Modaal(VensterId::Export_Html, [&](QWidget&) {
        for (const char* vak : {"LV_user_files", "chk_notities", "chk_close"}) {
            Enter_Op(Ctl(vak), Toets());
            EXPECT_TRUE(Open(VensterId::Export_Html)) << vak;
        }
    });
    EXPECT_TRUE(QDir(Rapporten_Map).isEmpty());
    EXPECT_TRUE(geopend.isEmpty());
}

// Enter held on Export writes one report; the box that says where it was
// saved takes none of the hold and goes at a new press.
TEST_P(Exportknoppen, AHeldEnterOnExportWritesOneReportAndItsBoxStays)
{
    // When opening fails, the export shows a box that tells where the report was saved. That box
    // is what the hold must not dismiss.
    platform::openen().openUrl = [](const QUrl&) { return false; }; // no program opens the report
    // Each kind of key repeat is tried. Echte_Boxen shows real message boxes and records their
    // texts, and a new one is made for each kind.
    for (const test::Herhaling hoe : test::Alle_Herhalingen) {
        SCOPED_TRACE(test::Naam(hoe));
        test::Echte_Boxen boxen;
        test::Modaal(VensterId::Export_Html, [&](QWidget&) {
            // Inside the lambda an ASSERT returns only from the lambda, so the modal script ends
            // there.
            ASSERT_TRUE(Tab_Naar(Ctl("cmd_export")));
            // About two seconds of held Enter, then a check that the box is still open, then one
            // new tap that must close it before the dialog can finish.
            test::Toetsenbord()
                .Houd(Toets().toets, test::Twee_Seconden, hoe, Toets().mod)
                .Dan([] {
                    ASSERT_NE(test::Echte_Boxen::Open(), nullptr) << "the box stays";
                    EXPECT_TRUE(test::Echte_Boxen::Open()->text().startsWith(Taal_Export_Html[50]));
                })
                .Tik(Toets().toets, Toets().mod)
                .Speel();
        });
        // One box and one report file for the whole hold: the repeats neither exported again nor
        // answered the box.
        EXPECT_EQ(boxen.teksten.size(), 1);
        EXPECT_EQ(QDir(Rapporten_Map).entryList(QDir::Files).size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Toets, Exportknoppen, testing::Bool(), Toetsnaam);

// ---- The food item details window and the new food item dialog ------------------

const QString Appel = test::Regel({"Apple", "1 piece", "120", "200", "48", "4", "3", "1", "2", "0", "1", "Fresh",
                                   "Fruit.dat"});

class Voedingknoppen : public testing::Test, public MetToets {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        Registreer_Foods();
        // The weight unit is set to grams and the internet search is turned off. Jan's database
        // folder is created so that saving to the own list has a place to write.
        Gram_Oz_Factor = 0.035273962f;
        Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
        Settings[SettingsLid::Internet_Zoeken] = QStringLiteral("0");
        Gebruiker = QStringLiteral("Jan");
        QDir().mkpath(Gebruikers_Map + QStringLiteral("Jan/Databases"));
    }
    static bool Toon(const std::function<void()>& script)
    {
        // The details window is opened through ShowItem with the apple line. The script then runs
        // while the window is modal.
        return test::Modaal(VensterId::Foodpopup, [&](QWidget&) { script(); },
                            [] { DV_foodpopup::ShowItem(Appel, QStringLiteral("zoeken")); });
    }
    static QWidget* Details(const char* naam) { return In(VensterId::Foodpopup, naam); }
    static QWidget* Nieuw(const char* naam) { return In(VensterId::Add_Voedingsmiddel, naam); }

    // Both live for the whole test, so every box and list call in the test goes through them.
    test::ScriptedMeldingen meldingen;
    test::FakeLijsten lijsten;
};

TEST_P(Voedingknoppen, EnterPressesEachButtonOfTheDetailsWindow)
{
    EXPECT_TRUE(Toon([&] {
        In<QTabBar>(VensterId::Foodpopup, "TabStrip")->setCurrentIndex(1); // Edit is on the tab per 100 grams
        auto* bewerk = In<QPushButton>(VensterId::Foodpopup, "cmd_bewerk");
        Enter_Op(bewerk, Toets());
        // Edit relabels its own button to the language's editing text, and Save is disabled while
        // editing.
        EXPECT_EQ(bewerk->text(), Taal_Foodpopup[59]); // editing
        EXPECT_FALSE(Details("cmd_opslaan")->isEnabled());
        Enter_Op(Details("cmd_annuleer"), Toets());
        EXPECT_FALSE(Open(VensterId::Foodpopup));
    }));
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());

    // Save is expected to show one box, the information that the item went into the own list; the
    // list then holds one line.
    meldingen.verwacht(); // saved in the own list
    EXPECT_TRUE(Toon([&] {
        Enter_Op(Details("cmd_opslaan"), Toets());
        EXPECT_FALSE(Open(VensterId::Foodpopup));
    }));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    EXPECT_EQ(DV_data.Custom_list.size(), 1);
}

TEST_P(Voedingknoppen, EnterInABoxOfTheDetailsWindowPressesNothing)
{
    EXPECT_TRUE(Toon([&] {
        for (const char* vak : {"bVar(0)", "bVar(1)", "chk_favo"}) {
            Enter_Op(Details(vak), Toets());
            EXPECT_TRUE(Open(VensterId::Foodpopup)) << vak;
        }
    }));
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());
}

TEST_P(Voedingknoppen, EnterPressesEachButtonOfTheNewFoodItemDialog)
{
    // Add with every field empty is refused with a critical box, and the dialog stays open until
    // Cancel.
    meldingen.verwacht(); // Add with nothing filled in: refused
    test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget&) {
        Enter_Op(Nieuw("cmd_opslaan"), Toets());
        EXPECT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_TRUE(Open(VensterId::Add_Voedingsmiddel));
        Enter_Op(Nieuw("cmd_annuleer"), Toets());
        EXPECT_FALSE(Open(VensterId::Add_Voedingsmiddel));
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek); // the check of the input
}

TEST_P(Voedingknoppen, EnterInABoxOfTheNewFoodItemDialogPressesNothing)
{
    test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget&) {
        for (const char* vak : {"txt_dNaam", "combo_dEenheid", "txt_s(0)"}) {
            Enter_Op(Nieuw(vak), Toets());
            EXPECT_TRUE(Open(VensterId::Add_Voedingsmiddel)) << vak;
        }
    });
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Toets, Voedingknoppen, testing::Bool(), Toetsnaam);

// ---- The meal windows ------------------------------------------------------

const QString Brood = test::Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", ""});
const QString Boter = test::Regel({"Butter", "knob", "10", "300", "72", "0", "2", "6", "0", "0.01", "2", ""});

class Maaltijdknoppen : public testing::Test, public MetToets {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        // Each meal window gets a 7500 by 5400 twip layout at the origin. The morning meal holds
        // bread and butter, so the compose panel has items to total.
        Max_Consumpties = 50;
        Gram_Oz_Factor = 0.035273962f;
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {7500, 5400, 0, 0};
        Registreer_Meals();
        Gebruiker = QStringLiteral("Anna");
        Maak_Map(Gebruikers_Map + QStringLiteral("Anna/Databases/"));
        DV_data.L_ochtend = {Brood, Boter};
    }
    void TearDown() override
    {
        // The morning window is closed and its deferred deletion run before the layout is
        // restored, so the restore is not followed by the window's close writing its geometry
        // back.
        vensters().sluit(VensterId::Vochtend);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Schermindeling_Herstellen();
    }
    // The morning window with its compose panel open and a name typed.
    static QWidget* Open_Samenstellen()
    {
        // Shows the morning window, opens the compose panel from toolbar button 2 and types the
        // meal's name. It returns null only when the window didn't load; the two children found by
        // name are used without checks.
        vensters().toon(VensterId::Vochtend);
        auto* venster = test::Widget_Van(VensterId::Vochtend);
        EXPECT_NE(venster, nullptr);
        if (!venster) return nullptr;
        venster->findChild<QToolButton*>(QStringLiteral("Toolbar_2"))->click();
        venster->findChild<QLineEdit*>(QStringLiteral("txt_nfo_8"))->setText(QStringLiteral("Breakfast"));
        return venster;
    }

    test::FakeCore core;
    test::FakeLijsten lijsten;
    test::ScriptedMeldingen meldingen;
};

TEST_P(Maaltijdknoppen, EnterPressesSaveOfTheComposePanel)
{
    QWidget* venster = Open_Samenstellen();
    ASSERT_NE(venster, nullptr);
    meldingen.verwacht(); // saved
    Enter_Op(venster->findChild<QPushButton*>(QStringLiteral("cmd_opslaan")), Toets());
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    ASSERT_EQ(DV_data.Custom_list.size(), 1);
    // The saved own item begins with the typed name and then the ½ field separator.
    EXPECT_TRUE(DV_data.Custom_list[0].startsWith(QStringLiteral("Breakfast\u00BD")));
}

TEST_P(Maaltijdknoppen, EnterInABoxOfTheComposePanelPressesNothing)
{
    QWidget* venster = Open_Samenstellen();
    ASSERT_NE(venster, nullptr);
    for (const char* vak : {"txt_nfo_8", "txt_nfo_7"})
        Enter_Op(venster->findChild<QLineEdit*>(QString::fromLatin1(vak)), Toets());
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());
    // Enter in the name box or the amount box saves nothing and leaves the morning list as it was.
    EXPECT_EQ(DV_data.L_ochtend, (QStringList{Brood, Boter}));
}

// Enter held on Save saves one own item; the box that says so takes none of
// the hold and goes at a new press.
TEST_P(Maaltijdknoppen, AHeldEnterOnSaveSavesOneOwnItemAndItsBoxStays)
{
    for (const test::Herhaling hoe : test::Alle_Herhalingen) {
        SCOPED_TRACE(test::Naam(hoe));
        // Each kind of repeat starts from the same meal and an empty own list, and the window is
        // closed at the end of the loop so the next pass loads it fresh.
        DV_data.L_ochtend = {Brood, Boter};
        DV_data.Custom_list.clear();
        QWidget* venster = Open_Samenstellen();
        ASSERT_NE(venster, nullptr);
        ASSERT_TRUE(Tab_Naar(venster->findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))));
        test::Echte_Boxen boxen;
        test::Toetsenbord()
            .Houd(Toets().toets, test::Twee_Seconden, hoe, Toets().mod)
            .Dan([] { EXPECT_NE(test::Echte_Boxen::Open(), nullptr) << "the box stays"; })
            .Tik(Toets().toets, Toets().mod)
            .Speel();
        // One box and one saved item for the whole hold: the repeats neither saved again nor
        // answered the box.
        EXPECT_EQ(boxen.teksten.size(), 1);
        EXPECT_EQ(DV_data.Custom_list.size(), 1);
        vensters().sluit(VensterId::Vochtend);
    }
}

INSTANTIATE_TEST_SUITE_P(Toets, Maaltijdknoppen, testing::Bool(), Toetsnaam);

} // namespace
} // namespace dv
