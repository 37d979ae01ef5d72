// The profile and day dialog on the open day: its details shown and saved,
// and stored values the boxes refuse or cannot use.

#include "DvBestandTest.h"

#include "tests/support/Maattabel.h"

namespace dv::test {
namespace {

// ---- The open day ------------------------------------------------------------------

// Anna's day of 2 January 2024 is open; her profile's gender is `geslacht`.
void Open_Dag_Van_Anna(const QString& geslacht)
{
    Profielleden leden = Standaardprofiel(QStringLiteral("Anna"));
    leden[ProfielLid::Gender] = geslacht;
    Maak_Gebruiker(QStringLiteral("Anna"), leden);
    Gebruiker = QStringLiteral("Anna");
    Dag_Map = Gebruikers_Map + "Anna/Files/";
    DV_data.L_gegevens = test::Daggegevens_Voor(QStringLiteral("Anna"), QStringLiteral("02-01-24"), QStringLiteral("81"),
                                                QStringLiteral("Tuesday"));
    DV_data.L_gegevens[Daggegevens::Age] = QStringLiteral("39");
    DV_data.DV_bestand = QStringLiteral("0201202408001.dvf");
}

// A weight stored with a character the box refuses (an earlier build kept a
// dead key's letter): the user's edits and their undo never open the box to
// more, and Save writes only what the box holds.
TEST_F(DV_bestandTest, AStoredWeightTheBoxRefusesNeverOpensItToMore)
{
    Open_Dag_Van_Anna(QStringLiteral("Vrouw"));
    DV_data.L_gegevens[Daggegevens::WeightKG] = QStringLiteral("70\u00e9.5");
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    test::FakeBrowsefiles browser;
    Open(1, [&] {
        auto* gewicht = Ctl("txt_gewicht");
        ASSERT_EQ(gewicht->text(), u"70\u00e9.5");
        gewicht->end(false);
        Typ(gewicht, QStringLiteral("7"));
        gewicht->setCursorPosition(2);
        test::Druk(gewicht, Qt::Key_Delete);
        ASSERT_EQ(gewicht->text(), u"70.57");
        test::Ongedaan(gewicht);
        ASSERT_EQ(gewicht->text(), u"70\u00e9.57");
        for (test::Route route : test::Alle_Routes)
            for (const char16_t* tekst : {u"xyz", u"\u00e9", u"-", u"99999999abc"}) {
                gewicht->end(false);
                test::Breng(gewicht, route, QString::fromUtf16(tekst));
            }
        EXPECT_EQ(gewicht->text(), u"70\u00e9.57");
        EXPECT_EQ(Tekst("pg_6"), u"70\u00e9.57");
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(DV_data.L_gegevens[Daggegevens::WeightKG], u"70\u00e9.57");
    EXPECT_EQ(Profielbestand(QStringLiteral("Anna"))[ProfielLid::WeightKG], u"70\u00e9.57");
}

TEST_F(DV_bestandTest, SettingsOfTheOpenDaySaveItsDetailsAndMarkTheDayChanged)
{
    Open_Dag_Van_Anna(QStringLiteral("Vrouw")); // saved in Dutch
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    test::FakeBrowsefiles browser;
    Open(1, [&] {
        EXPECT_EQ(Ctl<QPushButton>("cmd_opslaan")->text(), u"Save");
        EXPECT_FALSE(Ctl("pg_0")->isEnabled());
        EXPECT_FALSE(Ctl<QListWidget>("lst_users")->isEnabled());
        EXPECT_FALSE(Ctl<QToolButton>("Toolbar_control_2")->isEnabled());
        EXPECT_EQ(Tekst("pg_6"), u"81");
        EXPECT_EQ(Tekst("txt_gewicht"), u"178.57");
        EXPECT_EQ(Tekst("pg_8"), u"39");
        EXPECT_EQ(Tekst("pg_11"), u"Tuesday");
        EXPECT_EQ(Tekst("pg_9_a") + Tekst("pg_9_b") + Tekst("pg_9_c"), u"020124");
        EXPECT_EQ(Ctl<QComboBox>("pg_7")->currentText(), u"Vrouw");
        EXPECT_EQ(Tekst("txt_lengte_i1") + u'\'' + Tekst("txt_lengte_i2"), u"5'11");
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(DV_data.DV_bestand, u"0201202408001.dvf");
    EXPECT_EQ(DV_data.L_gegevens[Daggegevens::Date], u"02-01-24");
    EXPECT_EQ(DV_data.L_gegevens[Daggegevens::Gender], u"Vrouw");
    EXPECT_EQ(DV_data.L_gegevens[Daggegevens::WeightKG], u"81");
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
    EXPECT_EQ(browser.gebruikerslijsten, 1);
    EXPECT_EQ(browser.files, 1);
}

// The open day's weight stored far beyond any weight (typed by hand), in
// every unit system: the dialog opens without a box, the weight box shows
// the weight as stored (in kilograms; the pounds of it are a figure, and
// stay empty), its hint stays empty while the other hints stand; the keys
// typed in the box give no box either, and a weight that can be used has
// its hint at once.
TEST_F(DV_bestandTest, AnOpenDaysWeightThatCannotBeUsedHasNoHintAndNoBox)
{
    struct Geval {
        const char* systeem;
        QString gewicht, lengtehint, hint; // the box, the height's hint, the weight's hint after "72"
    };
    const Geval gevallen[] = {
        {"0", "1e300", "(1.80 Meter = 5'11'')", "(72.00 KG  = 158.73 Lbs)"},
        {"1", "", "(5'11'' = 1.80 Meter)", "(72.00 Lbs = 32.66 KG )"},
        {"2", "", "(5'11'' = 1.80 Meter)", "(72.00 Lbs = 5.1 Stones)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string("system ") + g.systeem);
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(g.systeem);
        Open_Dag_Van_Anna(QStringLiteral("Male"));
        DV_data.L_gegevens[Daggegevens::WeightKG] = QStringLiteral("1e300");
        Open(1, [&] {
            QLineEdit* gewicht = Ctl("txt_gewicht");
            EXPECT_EQ(gewicht->text(), g.gewicht);
            EXPECT_EQ(Tekst("pg_6"), u"1e300");
            EXPECT_EQ(Label("lbl_gewichtinfo"), QString());
            EXPECT_EQ(Label("lbl_lengteinfo"), g.lengtehint);
            EXPECT_FALSE(Label("lbl_streefgewichtinfo").isEmpty());
            EXPECT_EQ(Label("lbl_datuminfo"), u"2 January 2024");
            if (g.systeem[0] == '0') {
                gewicht->setCursorPosition(gewicht->text().size());
                Typ(gewicht, QStringLiteral("0"));
                EXPECT_EQ(Tekst("pg_6"), u"1e3000");
                EXPECT_EQ(Label("lbl_gewichtinfo"), QString());
            }
            gewicht->selectAll();
            Typ(gewicht, QStringLiteral("72"));
            EXPECT_EQ(Label("lbl_gewichtinfo"), g.hint);
        });
    }
}

// The open day's weight and the profile's height over the table of stored
// measures, in every unit system: change the address and Save. A height or a
// weight without a figure gets the dialog's own message for a height or a
// weight not entered correctly (one critical box, as an empty box gets it),
// and nothing changes: the dialog stays open, the day and the profile file
// stay as they were. Only a weight and a height with a figure are saved.
TEST_F(DV_bestandTest, AStoredMeasureWithoutAFigureIsRefusedBySaveAsOneTypedWrong)
{
    const QString lengtefout = QStringLiteral("You did not enter your height correctly.\r\n"
                                              "Use 1.80 meter or 5'10'' feet, inch.");
    const QString gewichtfout = QStringLiteral("You did not enter your weight or goal weight correctly.\r\n"
                                               "Please enter your weight and try again.");
    for (const test::Maatgeval& g : test::Maattabel()) {
        SCOPED_TRACE(g.Naam());
        Settings[SettingsLid::Maatsysteem] = g.Systeem();
        Open_Dag_Van_Anna(QStringLiteral("Male"));
        Profielleden leden = Standaardprofiel(QStringLiteral("Anna"));
        leden[ProfielLid::HeightMeter] = g.lengte;
        Maak_Gebruiker(QStringLiteral("Anna"), leden);
        DV_data.L_gegevens[Daggegevens::WeightKG] = g.gewicht;
        const QStringList dag = DV_data.L_gegevens;
        const QStringList profiel = Profielbestand(QStringLiteral("Anna"));
        Dag_Gewijzigd = 0;
        test::ScriptedMeldingen meldingen;
        meldingen.antwoordAltijd(platform::Antwoord::Ok);
        test::FakeBrowsefiles browser;
        const bool bewaard = g.Met_Lengte() && g.gewicht == u"80";
        Open(1, [&] {
            Ctl("pg_1")->setText(QStringLiteral("Main street 1"));
            Ctl<QPushButton>("cmd_opslaan")->click();
            EXPECT_EQ(Open_Bestand, bewaard ? 0 : 1);
        });
        if (bewaard) {
            EXPECT_TRUE(meldingen.boxen().empty());
            EXPECT_EQ(DV_data.L_gegevens[Daggegevens::Address1], u"Main street 1");
            EXPECT_EQ(Profielbestand(QStringLiteral("Anna"))[ProfielLid::Address1], u"Main street 1");
            continue;
        }
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].tekst, g.Met_Lengte() ? gewichtfout : lengtefout);
        EXPECT_EQ(meldingen.boxen()[0].icoon, platform::Icoon::Kritiek);
        EXPECT_EQ(DV_data.L_gegevens, dag);
        EXPECT_EQ(Profielbestand(QStringLiteral("Anna")), profiel);
        EXPECT_EQ(Dag_Gewijzigd, 0);
    }
}

// The gender box shows a stored word that is no entry of its list as it is
// stored (here in other case): leaving the box or pressing Enter in it picks
// nothing, so the word is saved as it was.
TEST_F(DV_bestandTest, LeavingTheGenderBoxPicksNothing)
{
    Open_Dag_Van_Anna(QStringLiteral("female"));
    test::FakeBrowsefiles browser;
    Open(1, [&] {
        auto* geslacht = Ctl<QComboBox>("pg_7");
        QApplication::setActiveWindow(geslacht->window());
        ASSERT_EQ(geslacht->currentText(), u"female");
        for (Qt::Key toets : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter}) {
            geslacht->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), toets);
            EXPECT_EQ(geslacht->currentText(), u"female") << toets;
            EXPECT_EQ(geslacht->currentIndex(), -1) << toets;
        }
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(DV_data.L_gegevens[Daggegevens::Gender], u"female");
}

} // namespace
} // namespace dv::test
