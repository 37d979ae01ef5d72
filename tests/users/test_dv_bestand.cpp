// The profile and day dialog driven through its widgets: a new user and day
// from an empty users folder, the save's refusals, the own targets by age
// group and by slider, the three unit systems, the open day's settings, and
// choosing and deleting users.

#include "UsersTest.h"

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "platform/Twips.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/Tab.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>
#include <map>
#include <ostream>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;
using test::Maak_Gebruiker;
using test::Profielleden;
using test::Standaardprofiel;
using test::Typ;

const QString CRLF = QStringLiteral("\r\n");

template <class T = QLineEdit>
T* Ctl(const char* naam)
{
    T* w = test::Kind<T>(VensterId::Bestand, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}
QString Tekst(const char* naam) { return Ctl(naam)->text(); }
QString Label(const char* naam) { return Ctl<QLabel>(naam)->text(); }

// The seven target boxes.
QStringList Doelen()
{
    QStringList uit;
    for (const char* naam : {"txt_kj", "txt_kcal", "txt_ovet", "txt_vvet", "txt_nat", "txt_ew", "txt_kdr"})
        uit << Tekst(naam);
    return uit;
}

QStringList Profielbestand(const QString& naam)
{
    return Lees_Record(Gebruikers_Map + naam + QStringLiteral("/Profile/Profile.usr"), Profiel_Leden).leden;
}

class DV_bestandTest : public test::UsersTest {
protected:
    // Opens the dialog in `modus` and runs `script` in it.
    void Open(float modus, const std::function<void()>& script)
    {
        Bestand_Modus = modus;
        EXPECT_TRUE(test::Modaal(VensterId::Bestand, [&](QWidget&) { script(); }));
    }

    // Sound entries for a new user "Anna" (the date is today's).
    static void Vul_Goed()
    {
        Ctl("pg_0")->setText(QStringLiteral("Anna"));
        Ctl<QComboBox>("pg_7")->setCurrentIndex(0);
        Ctl("pg_8")->setText(QStringLiteral("40"));
        Ctl("pg_5")->setText(QStringLiteral("1.80"));
        Ctl("pg_6")->setText(QStringLiteral("80"));
        Ctl("pg_10")->setText(QStringLiteral("75"));
    }
};

TEST_F(DV_bestandTest, NewUserAndDayFromAnEmptyUsersFolder)
{
    int schermen = 0;
    for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond, VensterId::Lijsten})
        vensters().zet_opener(id, [&](Toon) { ++schermen; });
    Open(0, [&] {
        EXPECT_EQ(Ctl<QListWidget>("lst_users")->count(), 0);
        EXPECT_EQ(Label("lbl_info"), Taal_Daginstellingen[1]);
        EXPECT_EQ(Ctl<QPushButton>("cmd_opslaan")->text(), u"Start");
        EXPECT_TRUE(Ctl("pg_0")->isEnabled());
        EXPECT_FALSE(Ctl<QToolButton>("Toolbar_control_3")->isEnabled());
        // The defaults of a new user and today in the day fields.
        EXPECT_EQ(Doelen(), QStringList({"9000", "2143", "80", "27", "1", "60", "300"}));
        EXPECT_TRUE(Ctl<QRadioButton>("type_prioriteit(1)")->isChecked());
        EXPECT_EQ(Tekst("pg_9_a") + Tekst("pg_9_b") + Tekst("pg_9_c"), u"150324");
        EXPECT_EQ(Tekst("pg_11"), QLocale::system().dayName(5, QLocale::LongFormat));
        EXPECT_EQ(Label("lbl_datuminfo"), u"15 March 2024");

        Typ(Ctl("pg_0"), QStringLiteral("Anna"));
        Ctl<QComboBox>("pg_7")->setCurrentIndex(1);
        Typ(Ctl("pg_8"), QStringLiteral("3x4"));
        Typ(Ctl("txt_lengte_m"), QStringLiteral("1,68"));
        Typ(Ctl("txt_streefgewicht"), QStringLiteral("60"));
        Typ(Ctl("txt_gewicht"), QStringLiteral("62.5"));
        Ctl("pg_1")->setText(QStringLiteral("Dorpsstraat 1"));
        Ctl<QPlainTextEdit>("pg_14")->setPlainText(QStringLiteral("Runs on Sundays."));
        Ctl<QPushButton>("cmd_opslaan")->click();
    });

    EXPECT_EQ(Open_Bestand, 0);
    EXPECT_EQ(Gebruiker, u"Anna");
    EXPECT_EQ(Dag_Map, Gebruikers_Map + "Anna/Files/");
    for (const char* map : {"Profile", "Files", "Databases"})
        EXPECT_TRUE(QDir(Gebruikers_Map + "Anna/" + map).exists()) << map;
    EXPECT_EQ(DV_data.DV_bestand, u"1503202409057.dvf");
    const QString weekdag = QLocale::system().dayName(5, QLocale::LongFormat);
    EXPECT_EQ(DV_data.L_gegevens, QStringList({"Anna", "Dorpsstraat 1", "", "", "", "1.68", "62.5", "Female", "34",
                                               "15-03-24", "60", weekdag, "", "", ""}));
    const QStringList profiel = Profielbestand(QStringLiteral("Anna"));
    ASSERT_EQ(profiel.size(), Profiel_Leden);
    EXPECT_EQ(profiel.mid(0, 10), QStringList({"Anna", "Dorpsstraat 1", "", "", "", "1.68", "Female", "34", "62.5", "60"}));
    EXPECT_EQ(profiel[ProfielLid::Notes], u"Runs on Sundays.");
    EXPECT_EQ(profiel.mid(ProfielLid::Priority, 8), QStringList({"1", "9000", "2143", "80", "27", "1", "60", "300"}));
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
    EXPECT_EQ(schermen, 4);
}

// ---- The save's refusals ---------------------------------------------------------

struct Weigering {
    const char* naam;
    std::function<void()> wijzig;
    QString melding; // empty: the save goes through
};
void PrintTo(const Weigering& w, std::ostream* uit) { *uit << w.naam; }

std::function<void()> Zet(const char* veld, const char* waarde)
{
    return [=] { Ctl(veld)->setText(QString::fromUtf8(waarde)); };
}

class Weigeringen : public DV_bestandTest, public testing::WithParamInterface<Weigering> {};

TEST_P(Weigeringen, TheFirstFaultIsRefusedWithItsMessageAndNothingIsWritten)
{
    const Weigering& w = GetParam();
    test::ScriptedMeldingen meldingen;
    if (!w.melding.isEmpty()) meldingen.verwacht();
    bool open = false;
    Open(0, [&] {
        Vul_Goed();
        w.wijzig();
        Ctl<QPushButton>("cmd_opslaan")->click();
        open = Open_Bestand == 1;
    });
    if (w.melding.isEmpty()) {
        EXPECT_TRUE(meldingen.boxen().empty());
        EXPECT_FALSE(open);
        EXPECT_EQ(Gebruiker, u"Anna");
        return;
    }
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst, w.melding);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
    EXPECT_TRUE(open);
    EXPECT_FALSE(QDir(Gebruikers_Map + "Anna").exists());
    EXPECT_TRUE(Gebruiker.isEmpty());
    EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

const QString Scheiding = QStringLiteral("Some fields contain illegal characters.\r\nThe characters half and "
                                         "three-quarters can not be used.\r\n\r\nRemove these characters and try again.");
const QString Naam = QStringLiteral("You did not enter a name.\r\nPlease enter a name and try again.");
const QString Lengte = QStringLiteral("You did not enter your height correctly.\r\nUse 1.80 meter or 5'10'' feet, inch.");
const QString Gewicht =
    QStringLiteral("You did not enter your weight or goal weight correctly.\r\nPlease enter your weight and try again.");
const QString Geslacht = QStringLiteral("You did not select a gender.\r\nSelect MALE or FEMALE");
const QString Leeftijd = QStringLiteral("You did not enter your age.\r\nPlease enter an age between 13 and 99 years.");
const QString Datum = QStringLiteral("You did not enter the date correctly.\r\nCheck the date and try again.");

INSTANTIATE_TEST_SUITE_P(
    Opslaan, Weigeringen,
    testing::Values(
        Weigering{"HalfInTheNotesOnTheSecondPage",
                  [] { Ctl<QPlainTextEdit>("pg_14")->setPlainText(QStringLiteral("1\u00BD cups")); }, Scheiding},
        Weigering{"ThreeQuartersInTheCityBeforeAnEmptyName",
                  [] {
                      Zet("pg_3", "x\u00BE")();
                      Zet("pg_0", "")();
                  },
                  Scheiding},
        Weigering{"EmptyName", Zet("pg_0", ""), Naam}, Weigering{"DotDot", Zet("pg_0", ".."), Naam},
        Weigering{"Slash", Zet("pg_0", "a/b"), Naam}, Weigering{"Backslash", Zet("pg_0", "a\\b"), Naam},
        Weigering{"LeadingBlank", Zet("pg_0", " Anna"), Naam}, Weigering{"TrailingDot", Zet("pg_0", "Anna."), Naam},
        Weigering{"OnlyBlanks", Zet("pg_0", "   "), Naam},
        Weigering{"HeightTooShortBeforeAWrongWeight",
                  [] {
                      Zet("pg_5", "1.8")();
                      Zet("pg_6", "9")();
                  },
                  Lengte},
        Weigering{"HeightLeadingZero", Zet("pg_5", "0.90"), Lengte},
        Weigering{"HeightWithoutSeparator", Zet("pg_5", "180"), Lengte},
        Weigering{"HeightDoubleSeparator", Zet("pg_5", "1..8"), Lengte},
        Weigering{"HeightWithComma", Zet("pg_5", "1,80"), {}},
        Weigering{"WeightOneDigit", Zet("pg_6", "9"), Gewicht},
        Weigering{"WeightOneDigitBeforeSeparator", Zet("pg_6", "7.5"), Gewicht},
        Weigering{"WeightLeadingZero", Zet("pg_6", "075"), Gewicht},
        Weigering{"WeightEndsInSeparator", Zet("pg_6", "80."), Gewicht},
        Weigering{"GoalWeightOneDigit", Zet("pg_10", "9"), Gewicht},
        Weigering{"WeightWithDecimal", Zet("pg_6", "75.5"), {}}, Weigering{"WeightHundred", Zet("pg_6", "100"), {}},
        Weigering{"NoGender", [] { Ctl<QComboBox>("pg_7")->setCurrentIndex(-1); }, Geslacht},
        Weigering{"NoAge", Zet("pg_8", ""), Leeftijd}, Weigering{"Age12", Zet("pg_8", "12"), Leeftijd},
        Weigering{"Age13", Zet("pg_8", "13"), {}}, Weigering{"Day32", Zet("pg_9_a", "32"), Datum},
        Weigering{"OneDigitDay", Zet("pg_9_a", "5"), Datum}, Weigering{"Month13", Zet("pg_9_b", "13"), Datum},
        Weigering{"OneDigitYear", Zet("pg_9_c", "7"), Datum}, Weigering{"NoDay", Zet("pg_9_a", ""), Datum},
        Weigering{"Day31Month12",
                  [] {
                      Zet("pg_9_a", "31")();
                      Zet("pg_9_b", "12")();
                  },
                  {}}));

// The day box follows a changed date, in the program's language whatever the
// machine's locale, until the user types in it; the long date hint too.
struct Weekdaggeval {
    const char* taalbestand;
    bool nederlands;
    const char* zondag, *hint, *zaterdag;
};
void PrintTo(const Weekdaggeval& g, std::ostream* uit) { *uit << g.taalbestand; }

class Weekdagen : public DV_bestandTest, public testing::WithParamInterface<Weekdaggeval> {};

TEST_P(Weekdagen, TheDayBoxFollowsTheDateUntilTheUserTypesInIt)
{
    const Weekdaggeval& g = GetParam();
    Settings[SettingsLid::Taalbestand] = QString::fromLatin1(g.taalbestand);
    if (g.nederlands) Vul_Nederlandse_Teksten();
    Open(0, [&] {
        Vul_Goed();
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b17")); // Sunday 17 March 2024
        EXPECT_EQ(Tekst("pg_11"), QString::fromUtf8(g.zondag));
        EXPECT_EQ(Label("lbl_datuminfo"), QString::fromUtf8(g.hint));
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Weekdag), QString::fromUtf8(g.zondag));
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Date), u"17-03-24");

    Open(1, [&] {
        EXPECT_EQ(Tekst("pg_11"), QString::fromUtf8(g.zondag));
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b16"));
        EXPECT_EQ(Tekst("pg_11"), QString::fromUtf8(g.zaterdag));
        // What the user types in the day box stays.
        Ctl("pg_11")->selectAll();
        Typ(Ctl("pg_11"), QStringLiteral("Feest"));
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b17"));
        EXPECT_EQ(Tekst("pg_11"), u"Feest");
    });
}

INSTANTIATE_TEST_SUITE_P(Dialoog, Weekdagen,
                         testing::Values(Weekdaggeval{"default.dvt", false, "Sunday", "17 March 2024", "Saturday"},
                                         Weekdaggeval{"Nederlands.dvt", true, "zondag", "17 maart 2024", "zaterdag"}));

// Two-digit years are of the century 20 here as in the day keys: 01-01-30 is
// a Tuesday (2030), not a Wednesday (1930).
// With no user yet, Tab runs from the name box through the profile and the
// day, and reaches the empty user list last.
TEST_F(DV_bestandTest, WithoutUsersTheNameBoxComesFirstAndTheListLast)
{
    Open(0, [&] {
        QWidget* naam = Ctl("pg_0");
        QApplication::setActiveWindow(naam->window());
        naam->setFocus(Qt::OtherFocusReason);
        QStringList volgorde;
        for (int i = 0; i < 100 && (volgorde.isEmpty() || QApplication::focusWidget() != naam); ++i) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            volgorde << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_GE(volgorde.size(), 3);
        EXPECT_EQ(volgorde.front(), u"pg_0");
        EXPECT_EQ(volgorde[1], u"pg_7") << volgorde.join(u' ').toStdString();
        EXPECT_EQ(volgorde.back(), u"lst_users") << volgorde.join(u' ').toStdString();
    });
}

TEST_F(DV_bestandTest, ATypedTwoDigitYearIsOfTheCentury20)
{
    Open(0, [&] {
        Vul_Goed();
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b01"));
        Typ(Ctl("pg_9_b"), QStringLiteral("\b\b01"));
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b30"));
        EXPECT_EQ(Tekst("pg_11"), u"Tuesday");
        EXPECT_EQ(Label("lbl_datuminfo"), u"1 January 2030");
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Date), u"01-01-30");
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Weekdag), u"Tuesday");
}

TEST_F(DV_bestandTest, AWeightBeyondSinglePrecisionIsReportedNeverStored)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open(0, [&] {
        Vul_Goed();
        // Such a weight has no hint, and no box; the save refuses it.
        Ctl("pg_6")->setText(QStringLiteral("9e9999"));
        EXPECT_EQ(Label("lbl_gewichtinfo"), QString());
        Ctl<QPushButton>("cmd_opslaan")->click();
        EXPECT_EQ(Open_Bestand, 1);
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(u"Overflow\r\nTessvik CODE:#F2-6"));
    EXPECT_FALSE(QDir(Gebruikers_Map + "Anna").exists());
    EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
}

TEST_F(DV_bestandTest, TwoNewDaysInOneSecondGetTwoFiles)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    QFile bezet(Gebruikers_Map + "Anna/Files/1503202409057.dvf");
    ASSERT_TRUE(bezet.open(QIODevice::WriteOnly));
    bezet.close();
    Gebruiker = QStringLiteral("Anna");
    Open(0, [&] {
        Ctl("pg_6")->setText(QStringLiteral("80"));
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(DV_data.DV_bestand, u"1503202409058.dvf");
}

// ---- Own targets -----------------------------------------------------------------

struct Groep {
    int index;
    QStringList doelen;
};
class Leeftijdsgroepen : public DV_bestandTest, public testing::WithParamInterface<Groep> {};

TEST_P(Leeftijdsgroepen, PresetTheSlidersAndApplyAtOnce)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    Gebruiker = QStringLiteral("Anna");
    test::FakeDaguittreksel dag;
    test::FakeMeerdaags meerdaags;
    Open(0, [&] {
        ASSERT_TRUE(Ctl<QCheckBox>("chk_apply")->isChecked());
        const int voor = dag.refreshes;
        auto* combo = Ctl<QComboBox>("Combo_default");
        combo->setCurrentIndex(GetParam().index);
        emit combo->activated(GetParam().index);
        EXPECT_EQ(Doelen(), GetParam().doelen);
        EXPECT_GT(dag.refreshes, voor);
        EXPECT_GT(meerdaags.refreshes, 0);
    });
    EXPECT_EQ(QStringList(Profiel.begin() + ProfielLid::Behoefte_Kj, Profiel.end()), GetParam().doelen);
    // Applied, not saved: the file keeps the old targets.
    EXPECT_EQ(Profielbestand(QStringLiteral("Anna"))[ProfielLid::Behoefte_Kj], u"9000");
}

INSTANTIATE_TEST_SUITE_P(
    Dialoog, Leeftijdsgroepen,
    testing::Values(Groep{0, {"10500", "2500", "60", "30", "1", "70", "350"}},
                    Groep{1, {"11500", "2738", "62", "30", "1", "75", "400"}},
                    Groep{2, {"10000", "2381", "70", "32", "1", "70", "350"}},
                    Groep{3, {"9000", "2143", "80", "27", "1", "60", "300"}},
                    Groep{4, {"8500", "2024", "79", "26", "1", "55", "290"}},
                    Groep{5, {"8000", "1905", "47", "22", "1", "54", "270"}}));

TEST_F(DV_bestandTest, WithoutApplyAtOnceNothingReachesTheProfileBeforeTheSave)
{
    Settings[SettingsLid::Direct_Toepassen] = QStringLiteral("0");
    Profielleden leden = Standaardprofiel(QStringLiteral("Anna"));
    leden[ProfielLid::Behoefte_Kj] = QStringLiteral("9049");
    Maak_Gebruiker(QStringLiteral("Anna"), leden);
    Gebruiker = QStringLiteral("Anna");
    test::FakeDaguittreksel dag;
    Open(0, [&] {
        // A stored energy that is no multiple of 100 shows as the slider stands.
        EXPECT_EQ(Ctl<QSlider>("Slider_kj")->value(), 90);
        EXPECT_EQ(Tekst("txt_kj"), u"9000");
        Ctl<QSlider>("Slider_kj")->setValue(20);
        EXPECT_EQ(Tekst("txt_kj") + u' ' + Tekst("txt_kcal"), u"2000 476");
        Ctl<QSlider>("Slider_kj")->setValue(300);
        EXPECT_EQ(Tekst("txt_kj") + u' ' + Tekst("txt_kcal"), u"30000 7143");
        Ctl<QRadioButton>("type_prioriteit(4)")->click();
    });
    EXPECT_EQ(Profiel[ProfielLid::Behoefte_Kj], u"9049");
    EXPECT_EQ(Profiel[ProfielLid::Priority], u"1");
    EXPECT_EQ(dag.refreshes, 0);
}

TEST_F(DV_bestandTest, TickingApplyAtOnceWritesTheSettingAtOnce)
{
    Settings[SettingsLid::Direct_Toepassen] = QStringLiteral("0");
    Open(0, [&] { Ctl<QCheckBox>("chk_apply")->click(); });
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden.value(SettingsLid::Direct_Toepassen), u"1");
}

// ---- Unit systems ----------------------------------------------------------------

struct Eenhedengeval {
    const char* naam;
    const char* systeem;
    const char* lengte; // metres, or feet and inches separated by a blank
    const char* streef;
    const char* gewicht;
    const char* pg_5;
    QStringList hints; // height, goal weight, weight
};
void PrintTo(const Eenhedengeval& g, std::ostream* uit) { *uit << g.naam; }

class Eenheden : public DV_bestandTest, public testing::WithParamInterface<Eenhedengeval> {};

TEST_P(Eenheden, TypedMeasuresAreKeptMetricAndHinted)
{
    const Eenhedengeval& g = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(g.systeem);
    const bool metrisch = g.systeem[0] == '0';
    Open(0, [&] {
        EXPECT_EQ(Ctl("txt_lengte_m")->isVisibleTo(Ctl("txt_lengte_m")->window()), metrisch);
        EXPECT_EQ(Ctl("txt_lengte_i1")->isVisibleTo(Ctl("txt_lengte_i1")->window()), !metrisch);
        const QStringList lengte = QString::fromLatin1(g.lengte).split(u' ');
        if (metrisch) {
            Typ(Ctl("txt_lengte_m"), lengte[0]);
        } else {
            Typ(Ctl("txt_lengte_i1"), lengte[0]);
            EXPECT_TRUE(Tekst("pg_5").isEmpty()); // until the inches are typed
            Typ(Ctl("txt_lengte_i2"), QStringLiteral("13"));
            EXPECT_TRUE(Tekst("txt_lengte_i2").isEmpty());
            Typ(Ctl("txt_lengte_i2"), lengte[1]);
        }
        Typ(Ctl("txt_streefgewicht"), QString::fromLatin1(g.streef));
        Typ(Ctl("txt_gewicht"), QString::fromLatin1(g.gewicht));
        EXPECT_EQ(Tekst("pg_5"), QString::fromLatin1(g.pg_5));
        const QString streef = QString::fromLatin1(g.streef), gewicht = QString::fromLatin1(g.gewicht);
        EXPECT_EQ(Tekst("pg_10"), metrisch ? streef : Pond_Naar_Kg(streef));
        EXPECT_EQ(Tekst("pg_6"), metrisch ? gewicht : Pond_Naar_Kg(gewicht));
        EXPECT_EQ(QStringList({Label("lbl_lengteinfo"), Label("lbl_streefgewichtinfo"), Label("lbl_gewichtinfo")}),
                  g.hints);
        // The day box and the month box: month first in the United States.
        const bool maandEerst = g.systeem[0] == '1';
        EXPECT_EQ(Ctl("pg_9_b")->x() < Ctl("pg_9_a")->x(), maandEerst);
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b12"));
        Typ(Ctl("pg_9_b"), QStringLiteral("\b\b03"));
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b07"));
        EXPECT_EQ(Label("lbl_datuminfo"), u"12 March 2007");
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b"));
        EXPECT_TRUE(Label("lbl_datuminfo").isEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Dialoog, Eenheden,
    testing::Values(
        Eenhedengeval{"Metric", "0", "1.80", "80", "82", "1.80",
                      {"(1.80 Meter = 5'11'')", "(80.00 KG  = 176.37 Lbs)", "(82.00 KG  = 180.78 Lbs)"}},
        Eenhedengeval{"UnitedStates", "1", "5 11", "176", "180", "1.80",
                      {"(5'11'' = 1.80 Meter)", "(176.00 Lbs = 79.83 KG )", "(180.00 Lbs = 81.65 KG )"}},
        Eenhedengeval{"UnitedKingdom", "2", "5 11", "176", "180", "1.80",
                      {"(5'11'' = 1.80 Meter)", "(176.00 Lbs = 12.6 Stones)", "(180.00 Lbs = 12.9 Stones)"}}));

TEST_F(DV_bestandTest, KeyFiltersOfTheBoxes)
{
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    Open(0, [&] {
        Typ(Ctl("txt_lengte_m"), QStringLiteral("1.8a0"));
        EXPECT_EQ(Tekst("txt_lengte_m"), u"1,80");
        EXPECT_EQ(Tekst("pg_5"), u"1,80");
        Typ(Ctl("pg_8"), QStringLiteral("4.,0\r"));
        EXPECT_EQ(Tekst("pg_8"), u"40");
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b2.5"));
        EXPECT_EQ(Tekst("pg_9_c"), u"25");
        Typ(Ctl<QComboBox>("pg_7")->lineEdit(), QStringLiteral("Man"));
        EXPECT_TRUE(Ctl<QComboBox>("pg_7")->currentText().isEmpty());
        // Typing stops at the box's limit.
        Typ(Ctl("pg_4"), QStringLiteral("12345678901"));
        EXPECT_EQ(Tekst("pg_4"), u"1234567890");
        // Pasted text passes no key filter, but is converted as typing is.
        QApplication::clipboard()->setText(QStringLiteral("176"));
        Ctl("txt_gewicht")->clear();
        Ctl("txt_gewicht")->paste();
        EXPECT_EQ(Tekst("pg_6"), u"176");
    });
}

// A box keeps only what its keys let through, whatever route the text takes,
// whatever text it started from, and after an undo: a dead key's letter, a
// paste or a drop bring no letter into a number box, no control character
// and no character the files cannot hold into a text box, and no more than
// the box's limit; what is kept reaches the hidden fields the profile and
// the day are written from. Every number box, in metres and in feet and
// inches.
TEST_F(DV_bestandTest, EveryBoxKeepsWhatItsKeysLetThroughByEveryRoute)
{
    using test::Vaksoort;
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    const std::map<std::string, const char*> verborgen = {
        {"txt_gewicht", "pg_6"}, {"txt_streefgewicht", "pg_10"}, {"txt_lengte_m", "pg_5"}};
    const auto vind = [](const char* naam) { return test::Kind<QWidget>(VensterId::Bestand, naam); };
    const auto leeg = [](QWidget* box) {
        if (auto* regel = qobject_cast<QLineEdit*>(box)) regel->clear();
        else qobject_cast<QPlainTextEdit*>(box)->clear();
    };
    Open(0, [&] {
        test::Elke_Route(
            {{"txt_gewicht", Vaksoort::Decimaal, "1", 6},
             {"txt_streefgewicht", Vaksoort::Decimaal, "1", 6},
             {"txt_lengte_m", Vaksoort::Decimaal, "1", 4},
             {"pg_8", Vaksoort::Cijfers, "", 2},
             {"pg_9_a", Vaksoort::Cijfers, "", 2},
             {"pg_9_b", Vaksoort::Cijfers, "", 2},
             {"pg_9_c", Vaksoort::Cijfers, "", 2},
             {"pg_0", Vaksoort::Vrij, "1", 30},
             {"pg_4", Vaksoort::Vrij, "1", 10},
             {"pg_11", Vaksoort::Vrij, "1", 9},
             {"pg_14", Vaksoort::Vrij, "1", 500}},
            vind, leeg, [&](const char* naam, QWidget* box) {
                if (const auto v = verborgen.find(naam); v != verborgen.end()) {
                    EXPECT_EQ(Tekst(v->second), test::Inhoud(box));
                }
            });
    });
    // (The inches box empties itself of more than 12, which the table types.)
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    Open(0, [&] { test::Elke_Route({{"txt_lengte_i1", Vaksoort::Cijfers, "", 1}}, vind, leeg, [](const char*, QWidget*) {}); });
}

// A height whose inches round up to 12 shows one foot more and 0 inches, in
// the metric hint and in the imperial boxes; the stored height stays.
TEST_F(DV_bestandTest, InchesThatRoundToAFootAreCarriedIntoTheFeet)
{
    Profielleden anna = Standaardprofiel(QStringLiteral("Anna"));
    anna[ProfielLid::HeightMeter] = QStringLiteral("1.82");
    Maak_Gebruiker(QStringLiteral("Anna"), anna);
    Gebruiker = QStringLiteral("Anna");
    Open(0, [&] {
        EXPECT_EQ(Label("lbl_lengteinfo"), u"(1.82 Meter = 6'0'')");
        Ctl("txt_lengte_m")->clear();
        Typ(Ctl("txt_lengte_m"), QStringLiteral("2.13"));
        EXPECT_EQ(Label("lbl_lengteinfo"), u"(2.13 Meter = 7'0'')");
    });
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    Open(0, [&] {
        EXPECT_EQ(Tekst("txt_lengte_i1") + u' ' + Tekst("txt_lengte_i2"), u"6 0");
        EXPECT_EQ(Label("lbl_lengteinfo"), u"(6'0'' = 1.82 Meter)");
        EXPECT_EQ(Tekst("pg_5"), u"1.82");
    });
}

// ---- Keys that the key filters pass ----------------------------------------------

// Every box with a key filter lets through the keys that move the focus,
// close the dialog or press its default button: Tab leaves the box for the
// next one in the tab order (a height typed after the age lands in the
// height box), Escape closes the dialog as Cancel does, Enter reaches the
// dialog's default button and types nothing.
struct Filtervak {
    const char* naam;
    const char* systeem;
    const char* volgende; // after Tab
    const char* vorige;   // after Shift+Tab
};
void PrintTo(const Filtervak& v, std::ostream* uit) { *uit << v.naam; }

class Filtervakken : public DV_bestandTest, public testing::WithParamInterface<Filtervak> {
protected:
    // The dialog active, `vak` holding the focus.
    static QLineEdit* Focus_Op(const char* naam)
    {
        QLineEdit* vak = Ctl(naam);
        QApplication::setActiveWindow(vak->window());
        vak->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), vak);
        return vak;
    }
};

TEST_P(Filtervakken, TabMovesTheFocusToTheNextBox)
{
    const Filtervak& v = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(v.systeem);
    Open(0, [&] {
        QLineEdit* vak = Focus_Op(v.naam);
        QTest::keyClick(vak, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(v.volgende));
        vak = Focus_Op(v.naam);
        QTest::keyClick(vak, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(v.vorige));
    });
}

TEST_P(Filtervakken, EscapeClosesTheDialogAsCancelDoes)
{
    const Filtervak& v = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(v.systeem);
    Open(0, [&] {
        Vul_Goed();
        QLineEdit* vak = Focus_Op(v.naam);
        auto* dialoog = qobject_cast<QDialog*>(vak->window());
        QTest::keyClick(vak, Qt::Key_Escape);
        EXPECT_EQ(Open_Bestand, 0);
        EXPECT_EQ(dialoog->result(), QDialog::Rejected);
    });
    EXPECT_TRUE(Gebruiker.isEmpty());
    EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
}

TEST_P(Filtervakken, EnterPressesTheDefaultButton)
{
    const Filtervak& v = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(v.systeem);
    Open(0, [&] {
        QLineEdit* vak = Focus_Op(v.naam);
        // The dialog has no default button of its own: a probe stands in.
        auto* standaard = new QPushButton(vak->window());
        standaard->setDefault(true);
        standaard->show();
        int gedrukt = 0;
        QObject::connect(standaard, &QPushButton::clicked, [&] { ++gedrukt; });
        const QString voor = vak->text();
        QTest::keyClick(vak, Qt::Key_Return);
        QTest::keyClick(vak, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(gedrukt, 2);
        EXPECT_EQ(vak->text(), voor);
        delete standaard;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Dialoog, Filtervakken,
    testing::Values(Filtervak{"pg_8", "0", "txt_lengte_m", "pg_7"},
                    Filtervak{"txt_lengte_m", "0", "txt_streefgewicht", "pg_8"},
                    Filtervak{"txt_lengte_i1", "1", "txt_lengte_i2", "pg_8"},
                    Filtervak{"txt_lengte_i2", "1", "txt_streefgewicht", "txt_lengte_i1"},
                    Filtervak{"txt_streefgewicht", "0", "pg_9_a", "txt_lengte_m"},
                    Filtervak{"pg_9_a", "0", "pg_9_b", "txt_streefgewicht"},
                    Filtervak{"pg_9_b", "0", "pg_9_c", "pg_9_a"},
                    Filtervak{"pg_9_c", "0", "pg_11", "pg_9_b"},
                    Filtervak{"txt_gewicht", "0", "chk_apply", "pg_11"}),
    [](const testing::TestParamInfo<Filtervak>& info) { return std::string(info.param.naam); });

// The notes box counts the tab and the line break that Tab and Enter type
// there against its limit; Escape closes the dialog even at the limit.
TEST_F(DV_bestandTest, EscapeInTheFullNotesBoxClosesTheDialog)
{
    Open(0, [&] {
        Ctl<QTabBar>("TabStrip1")->setCurrentIndex(1);
        auto* notities = Ctl<QPlainTextEdit>("pg_14");
        notities->setPlainText(QString(500, u'x'));
        notities->moveCursor(QTextCursor::End);
        QApplication::setActiveWindow(notities->window());
        notities->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(notities, Qt::Key_Tab);
        QTest::keyClick(notities, Qt::Key_Return);
        EXPECT_EQ(notities->toPlainText(), QString(500, u'x'));
        QTest::keyClick(notities, Qt::Key_Escape);
        EXPECT_EQ(Open_Bestand, 0);
    });
}

// Tab and Shift+Tab leave the notes box for the next and the previous box, as
// from every other box of the dialog, at the limit too; they type nothing.
TEST_F(DV_bestandTest, TabAndShiftTabLeaveTheNotesBox)
{
    Open(0, [&] {
        Ctl<QTabBar>("TabStrip1")->setCurrentIndex(1);
        auto* notities = Ctl<QPlainTextEdit>("pg_14");
        QApplication::setActiveWindow(notities->window());
        for (const QString& tekst : {QStringLiteral("Runs on Sundays."), QString(500, u'x')}) {
            SCOPED_TRACE(tekst.size());
            notities->setPlainText(tekst);
            notities->moveCursor(QTextCursor::End);
            notities->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(notities, Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), u"chk_apply");
            notities->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(notities, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), u"pg_13");
            EXPECT_EQ(notities->toPlainText(), tekst);
        }
    });
}

// Ctrl+Tab, Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp turn the pages from
// every kind of control, as a click on the tab does, and reach the control
// itself with nothing (no tab typed in the notes, no slider moved).
TEST_F(DV_bestandTest, CtrlTabTurnsThePagesFromAnywhereInTheDialog)
{
    test::Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    Open(0, [&] {
        auto* tabs = Ctl<QTabBar>("TabStrip1");
        QApplication::setActiveWindow(tabs->window());
        auto pagina = [&](int i) { return Ctl<QFrame>(QStringLiteral("ChoiceFrame(%1)").arg(i).toLatin1().constData()); };
        auto getoond = [&] {
            int zichtbaar = -1;
            for (int i = 0; i < 3; ++i)
                if (pagina(i)->isVisible()) {
                    EXPECT_EQ(zichtbaar, -1) << "one page at a time";
                    zichtbaar = i;
                }
            EXPECT_EQ(zichtbaar, tabs->currentIndex());
            return zichtbaar;
        };
        Ctl<QListWidget>("lst_users")->setCurrentRow(0); // Anna's profile in the fields
        auto* notities = Ctl<QPlainTextEdit>("pg_14");
        notities->setPlainText(QStringLiteral("Runs on Sundays."));
        auto* slider = Ctl<QSlider>("Slider_kj");
        const int waarde = slider->value();
        struct Stap {
            int van;          // the page shown first
            const char* waar; // the control with the focus
            Qt::Key toets;
            Qt::KeyboardModifiers mod;
            int naar;
        };
        const Stap stappen[] = {
            {0, "pg_8", Qt::Key_Tab, Qt::ControlModifier, 1},
            {0, "lst_users", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
            {1, "pg_14", Qt::Key_Tab, Qt::ControlModifier, 2},
            {1, "pg_1", Qt::Key_PageUp, Qt::ControlModifier, 0},
            {2, "Slider_kj", Qt::Key_PageDown, Qt::ControlModifier, 0},
            {2, "type_prioriteit(2)", Qt::Key_PageUp, Qt::ControlModifier, 1},
            {2, "Combo_default", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        };
        for (const Stap& s : stappen) {
            SCOPED_TRACE(s.waar);
            tabs->setCurrentIndex(s.van);
            QWidget* waar = Ctl<QWidget>(s.waar);
            waar->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), waar);
            QTest::keyClick(waar, s.toets, s.mod);
            EXPECT_EQ(getoond(), s.naar);
            EXPECT_TRUE(pagina(s.naar)->isAncestorOf(QApplication::focusWidget())) << "the focus is on the new page";
        }
        // Into the nutrition page the focus goes to the chosen priority, as
        // Tab goes into a group of options.
        tabs->setCurrentIndex(1);
        Ctl<QWidget>("pg_1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), Ctl<QRadioButton>("type_prioriteit(1)"));
        EXPECT_EQ(notities->toPlainText(), QStringLiteral("Runs on Sundays."));
        EXPECT_EQ(slider->value(), waarde);
        // From Cancel below the pages the focus stays on Cancel.
        tabs->setCurrentIndex(1);
        auto* annuleer = Ctl<QPushButton>("cmd_annuleer");
        annuleer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(annuleer, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(getoond(), 2);
        EXPECT_EQ(QApplication::focusWidget(), annuleer);
        EXPECT_EQ(Open_Bestand, 1);
    });
}

TEST_F(DV_bestandTest, UserFoldersThatCannotBeMadeStopTheSave)
{
    QFile(Gebruikers_Map + "Anna").open(QIODevice::WriteOnly); // a file where the folder would go
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open(0, [&] {
        Vul_Goed();
        Ctl<QPushButton>("cmd_opslaan")->click();
        EXPECT_EQ(Open_Bestand, 1);
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(u"Tessvik CODE:#F2-6"));
    EXPECT_TRUE(Gebruiker.isEmpty());
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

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

// ---- Users -------------------------------------------------------------------------

TEST_F(DV_bestandTest, TheCurrentUserIsShownAndAClickChoosesAnother)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    Profielleden bert = Standaardprofiel(QStringLiteral("Bert"));
    bert[ProfielLid::WeightKG] = QStringLiteral("95");
    Maak_Gebruiker(QStringLiteral("Bert"), bert);
    Schrijf_Record(Gebruikers_Map + "Anna/Databases/Custom.dat", {test::Regel({"Appel", "stuk"}) + Item_Einde});
    Gebruiker = QStringLiteral("Anna");
    DV_data.Favorites_list = QStringList{QStringLiteral("left over")};
    Open(0, [&] {
        auto* lijst = Ctl<QListWidget>("lst_users");
        ASSERT_EQ(lijst->count(), 2);
        EXPECT_EQ(lijst->currentRow(), 0);
        EXPECT_EQ(Label("lbl_info"), Taal_Daginstellingen[3]);
        EXPECT_EQ(Tekst("pg_0"), u"Anna");
        EXPECT_FALSE(Ctl("pg_0")->isEnabled());
        EXPECT_EQ(DV_data.Custom_list.size(), 1);
        EXPECT_TRUE(DV_data.Favorites_list.isEmpty());
        lijst->setCurrentRow(1);
        EXPECT_EQ(Tekst("pg_6"), u"95");
        EXPECT_TRUE(Ctl<QToolButton>("Toolbar_control_3")->isEnabled());
        // The new-user button empties the fields; the list keeps its choice.
        Ctl<QToolButton>("Toolbar_control_2")->click();
        EXPECT_TRUE(Tekst("pg_0").isEmpty());
        EXPECT_TRUE(Ctl("pg_0")->isEnabled());
        EXPECT_EQ(lijst->currentRow(), 1);
        // A click on that user, still highlighted, chooses them again.
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualItemRect(lijst->item(1)).center());
        EXPECT_EQ(Tekst("pg_0"), u"Bert");
        EXPECT_FALSE(Ctl("pg_0")->isEnabled());
        EXPECT_EQ(Tekst("pg_6"), u"95");
    });
    // The chosen user stays chosen although the dialog was cancelled.
    EXPECT_EQ(Gebruiker, u"Bert");
    EXPECT_EQ(Dag_Map, Gebruikers_Map + "Bert/Files/");
    EXPECT_TRUE(DV_data.Custom_list.isEmpty());
}

// The keyboard picks a user as a click does. Tab into the list picks nobody;
// the first Down, Up, Space, Return or keypad Enter picks the first user,
// also the only one. After the new-user button the list keeps that user
// highlighted, and a key on it (Down, Up, Space, Return, keypad Enter) picks
// it again; Return and Enter start nothing. While the user is shown, a key on
// it changes nothing (the fields keep what was typed).
TEST_F(DV_bestandTest, TheKeyboardPicksTheOnlyUserAsAClickDoes)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    struct Toets {
        const char* naam;
        Qt::Key toets;
        Qt::KeyboardModifiers met = Qt::NoModifier;
    };
    const auto gekozen = [] {
        EXPECT_EQ(Gebruiker, u"Anna");
        EXPECT_EQ(Tekst("pg_0"), u"Anna");
        EXPECT_FALSE(Ctl("pg_0")->isEnabled());
        EXPECT_TRUE(Ctl<QToolButton>("Toolbar_control_3")->isEnabled());
        EXPECT_EQ(Tekst("pg_9_a"), u"15"); // today's date
    };
    for (const Toets& t : {Toets{"Down", Qt::Key_Down}, Toets{"Up", Qt::Key_Up}, Toets{"Space", Qt::Key_Space},
                           Toets{"Return", Qt::Key_Return}, Toets{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(t.naam);
        Gebruiker.clear();
        Open(0, [&] {
            auto* lijst = Ctl<QListWidget>("lst_users");
            ASSERT_TRUE(test::Tab_Naar(lijst));
            EXPECT_TRUE(Gebruiker.isEmpty());
            EXPECT_TRUE(Tekst("pg_0").isEmpty());
            EXPECT_EQ(lijst->currentItem(), nullptr);
            QTest::keyClick(lijst, t.toets, t.met);
            gekozen();
            EXPECT_EQ(lijst->selectedItems(), QList<QListWidgetItem*>{lijst->item(0)});
            Ctl("pg_9_a")->setText(QStringLiteral("01"));
            QTest::keyClick(lijst, t.toets, t.met);
            EXPECT_EQ(Tekst("pg_9_a"), u"01");

            Ctl<QToolButton>("Toolbar_control_2")->click();
            EXPECT_TRUE(Tekst("pg_0").isEmpty());
            EXPECT_EQ(lijst->currentRow(), 0);
            ASSERT_TRUE(test::Tab_Naar(lijst));
            QTest::keyClick(lijst, t.toets, t.met);
            gekozen();
            EXPECT_TRUE(Ctl<QWidget>("pg_0")->window()->isVisible());
        });
        EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
    }
}

TEST_F(DV_bestandTest, ANewDayOfAUserInARenamedFolderGoesIntoThatFolder)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    Profielleden bob = Standaardprofiel(QStringLiteral("Bob"));
    bob[ProfielLid::WeightKG] = QStringLiteral("99");
    Maak_Gebruiker(QStringLiteral("Bob2"), bob);
    Gebruiker = QStringLiteral("Anna");
    Open(0, [&] {
        auto* lijst = Ctl<QListWidget>("lst_users");
        ASSERT_EQ(lijst->count(), 2);
        lijst->setCurrentRow(1);
        EXPECT_EQ(Tekst("pg_0"), u"Bob2");
        EXPECT_EQ(Tekst("pg_6"), u"99");
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(Gebruiker, u"Bob2");
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Name), u"Bob2");
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::WeightKG), u"99");
    Bewaar_Dag();
    EXPECT_TRUE(QFile::exists(Gebruikers_Map + "Bob2/Files/" + DV_data.DV_bestand));
    EXPECT_TRUE(QDir(Gebruikers_Map + "Anna/Files").isEmpty());
    EXPECT_FALSE(QDir(Gebruikers_Map + "Bob").exists());
    EXPECT_EQ(Profielbestand(QStringLiteral("Bob2"))[ProfielLid::Name], u"Bob2");
    EXPECT_EQ(Profielbestand(QStringLiteral("Anna"))[ProfielLid::WeightKG], u"80");
}

TEST_F(DV_bestandTest, DeletingTheCurrentUserForgetsThem)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    Maak_Gebruiker(QStringLiteral("Bert"), Standaardprofiel(QStringLiteral("Bert")));
    Schrijf_Record(Gebruikers_Map + "Bert/Databases/Favorites.dat", {test::Regel({"Peer", "stuk"}) + Item_Einde});
    Gebruiker = QStringLiteral("Bert");
    test::FakeBrowsefiles browser;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht(Antwoord::Nee).verwacht(Antwoord::Ja);
    Open(0, [&] {
        ASSERT_EQ(DV_data.Favorites_list.size(), 1);
        // Opened with the current user chosen, delete waits for a click.
        EXPECT_FALSE(Ctl<QToolButton>("Toolbar_control_3")->isEnabled());
        Ctl<QListWidget>("lst_users")->setCurrentRow(0);
        Ctl<QListWidget>("lst_users")->setCurrentRow(1);
        Ctl<QToolButton>("Toolbar_control_3")->click(); // No
        EXPECT_TRUE(QDir(Gebruikers_Map + "Bert").exists());
        Ctl<QToolButton>("Toolbar_control_3")->click(); // Yes
        EXPECT_EQ(Ctl<QListWidget>("lst_users")->count(), 1);
        EXPECT_FALSE(Ctl<QToolButton>("Toolbar_control_3")->isEnabled());
    });
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_EQ(meldingen.boxen()[0].titel, u"Remove Bert?");
    EXPECT_EQ(meldingen.boxen()[0].tekst,
              u"You're going to delete Bert , are you sure?\r\nAll files of this person will be deleted.");
    EXPECT_FALSE(QDir(Gebruikers_Map + "Bert").exists());
    EXPECT_TRUE(QDir(Gebruikers_Map + "Anna").exists());
    EXPECT_TRUE(Gebruiker.isEmpty());
    EXPECT_TRUE(Dag_Map.isEmpty());
    EXPECT_TRUE(Profiel[ProfielLid::Name].isEmpty());
    EXPECT_TRUE(DV_data.Favorites_list.isEmpty());
    EXPECT_EQ(browser.gebruikerslijsten, 1);
    EXPECT_EQ(browser.files, 1);
}

} // namespace
} // namespace dv
