// The profile and day dialog driven through its widgets: a new user and day
// from an empty users folder, the save's refusals, the day box and the date,
// the tab order without users, and the save's own faults.

#include "DvBestandTest.h"

namespace dv::test {
namespace {

using platform::Icoon;

TEST_F(DV_bestandTest, NewUserAndDayFromAnEmptyUsersFolder)
{
    // Each of the four windows gets an opener that only counts, so the final check of 4 shows that
    // the save asked for four window openings.
    int schermen = 0;
    for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond, VensterId::Lijsten})
        vensters().zet_opener(id, [&](Toon) { ++schermen; });
    // The lambda drives the dialog while it is open, and the checks after it see what the save
    // left in the globals and on disk.
    Open(0, [&] {
        EXPECT_EQ(Ctl<QListWidget>("lst_users")->count(), 0);
        EXPECT_EQ(Label("lbl_info"), Taal_Daginstellingen[1]);
        // With no users yet, the save button reads Start.
        EXPECT_EQ(Ctl<QPushButton>("cmd_opslaan")->text(), u"Start");
        EXPECT_TRUE(Ctl("pg_0")->isEnabled());
        EXPECT_FALSE(Ctl<QToolButton>("Toolbar_control_3")->isEnabled());
        // The defaults of a new user and today in the day fields.
        EXPECT_EQ(Doelen(), QStringList({"9000", "2143", "80", "27", "1", "60", "300"}));
        EXPECT_TRUE(Ctl<QRadioButton>("type_prioriteit(1)")->isChecked());
        // Day, month and two-digit year are concatenated, so the fields are checked as one string
        // in that order.
        EXPECT_EQ(Tekst("pg_9_a") + Tekst("pg_9_b") + Tekst("pg_9_c"), u"150324");
        // Qt numbers weekdays from Monday as 1, so 5 asks the system locale for Friday's name.
        EXPECT_EQ(Tekst("pg_11"), QLocale::system().dayName(5, QLocale::LongFormat));
        EXPECT_EQ(Label("lbl_datuminfo"), u"15 March 2024");

        Typ(Ctl("pg_0"), QStringLiteral("Anna"));
        Ctl<QComboBox>("pg_7")->setCurrentIndex(1);
        // The age box keeps digits only, so typing "3x4" leaves "34", which is the age the saved
        // lists hold.
        Typ(Ctl("pg_8"), QStringLiteral("3x4"));
        // The height is typed with a comma and stored with a dot, as "1.68" in both saved lists.
        Typ(Ctl("txt_lengte_m"), QStringLiteral("1,68"));
        Typ(Ctl("txt_streefgewicht"), QStringLiteral("60"));
        Typ(Ctl("txt_gewicht"), QStringLiteral("62.5"));
        // setText bypasses the key filters, which a free-text address does not need.
        Ctl("pg_1")->setText(QStringLiteral("Dorpsstraat 1"));
        Ctl<QPlainTextEdit>("pg_14")->setPlainText(QStringLiteral("Runs on Sundays."));
        Ctl<QPushButton>("cmd_opslaan")->click();
    });

    // Open_Bestand is back to 0 after a save that went through; a refused save leaves it at 1
    // while the dialog stays open.
    EXPECT_EQ(Open_Bestand, 0);
    EXPECT_EQ(Gebruiker, u"Anna");
    EXPECT_EQ(Dag_Map, Gebruikers_Map + "Anna/Files/");
    for (const char* map : {"Profile", "Files", "Databases"})
        EXPECT_TRUE(QDir(Gebruikers_Map + "Anna/" + map).exists()) << map;
    EXPECT_EQ(DV_data.DV_bestand, u"1503202409057.dvf");
    const QString weekdag = QLocale::system().dayName(5, QLocale::LongFormat);
    // The day data orders the fields as weight, then gender, then age, followed by the date, the
    // goal weight and the weekday.
    EXPECT_EQ(DV_data.L_gegevens, QStringList({"Anna", "Dorpsstraat 1", "", "", "", "1.68", "62.5", "Female", "34",
                                               "15-03-24", "60", weekdag, "", "", ""}));
    const QStringList profiel = Profielbestand(QStringLiteral("Anna"));
    // This is asserted so that the indexed reads below cannot run past the list.
    ASSERT_EQ(profiel.size(), Profiel_Leden);
    // The profile file orders the fields differently from the day data: gender and age come before
    // weight, then the goal weight.
    EXPECT_EQ(profiel.mid(0, 10), QStringList({"Anna", "Dorpsstraat 1", "", "", "", "1.68", "Female", "34", "62.5", "60"}));
    EXPECT_EQ(profiel[ProfielLid::Notes], u"Runs on Sundays.");
    // The priority is stored first, then the seven targets in the same order as the dialog fields.
    EXPECT_EQ(profiel.mid(ProfielLid::Priority, 8), QStringList({"1", "9000", "2143", "80", "27", "1", "60", "300"}));
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
    EXPECT_EQ(schermen, 4);
}

// ---- The save's refusals ---------------------------------------------------------

struct Weigering {
    // This is the name of the case, which PrintTo passes to gtest for readable parameter names.
    const char* naam;
    // This runs after Vul_Goed, breaking one or two fields of an otherwise valid form.
    std::function<void()> wijzig;
    QString melding; // empty: the save goes through
};
void PrintTo(const Weigering& w, std::ostream* uit) { *uit << w.naam; }

// The returned lambda captures the two pointers by value and looks up the control only when
// called, so it can be built before the dialog exists.
std::function<void()> Zet(const char* veld, const char* waarde)
{
    return [=] { Ctl(veld)->setText(QString::fromUtf8(waarde)); };
}

class Weigeringen : public DV_bestandTest, public testing::WithParamInterface<Weigering> {};

TEST_P(Weigeringen, TheFirstFaultIsRefusedWithItsMessageAndNothingIsWritten)
{
    const Weigering& w = GetParam();
    // A message box is announced as expected only for the cases that must refuse.
    test::ScriptedMeldingen meldingen;
    if (!w.melding.isEmpty()) meldingen.verwacht();
    bool open = false;
    Open(0, [&] {
        // Every field is filled validly first, so the only fault is the one the case makes.
        Vul_Goed();
        w.wijzig();
        Ctl<QPushButton>("cmd_opslaan")->click();
        // This is read right after the click: Open_Bestand still 1 means the save refused and the
        // dialog stayed open.
        open = Open_Bestand == 1;
    });
    // A passing case shows no box, closes the dialog and sets the user.
    if (w.melding.isEmpty()) {
        EXPECT_TRUE(meldingen.boxen().empty());
        EXPECT_FALSE(open);
        EXPECT_EQ(Gebruiker, u"Anna");
        return;
    }
    // Exactly one box means the save stops at its first fault and does not report the rest.
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].tekst, w.melding);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
    EXPECT_TRUE(open);
    // A refusal writes no user folder and leaves the user, the day data and the change count as
    // they were.
    EXPECT_FALSE(QDir(Gebruikers_Map + "Anna").exists());
    EXPECT_TRUE(Gebruiker.isEmpty());
    EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

// The \r\n breaks are part of each compared message text.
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
                      // With a three-quarters sign in pg_3 and an empty name both present, the
                      // expected message is the character one, so the character check runs before
                      // the name check.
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
                      // A height of "1.8" is refused along with a one-digit weight, and the height
                      // message wins, so height is checked before weight.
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
                      // 31 as the day with 12 as the month is accepted as a valid date.
                      Zet("pg_9_a", "31")();
                      Zet("pg_9_b", "12")();
                  },
                  {}}));

// The day box follows a changed date, in the program's language whatever the
// machine's locale, until the user types in it; the long date hint too.
struct Weekdaggeval {
    // This is the language file written into the settings before the dialog opens.
    const char* taalbestand;
    // When true, the Dutch texts are loaded as well, so the dialog speaks Dutch.
    bool nederlands;
    // These are the expected weekday for the 17th, the long date hint, and the weekday for the
    // 16th.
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
        // The two backspaces erase the prefilled two-digit day before the new one is typed.
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b17")); // Sunday 17 March 2024
        EXPECT_EQ(Tekst("pg_11"), QString::fromUtf8(g.zondag));
        EXPECT_EQ(Label("lbl_datuminfo"), QString::fromUtf8(g.hint));
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    // The saved day data holds the weekday and the date shown in the dialog.
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Weekdag), QString::fromUtf8(g.zondag));
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Date), u"17-03-24");

    // Opening again in mode 1 shows the weekday that was stored, and changing the day still
    // updates it.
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

// With no user yet, Tab runs from the name box through the profile and the
// day, and reaches the empty user list last.
TEST_F(DV_bestandTest, WithoutUsersTheNameBoxComesFirstAndTheListLast)
{
    Open(0, [&] {
        QWidget* naam = Ctl("pg_0");
        // The dialog window is made active so that setFocus and the Tab key clicks go to it.
        QApplication::setActiveWindow(naam->window());
        naam->setFocus(Qt::OtherFocusReason);
        QStringList volgorde;
        // The loop records the focus widget until focus returns to the name box; the bound of 100
        // stops a cycle that never comes back.
        for (int i = 0; i < 100 && (volgorde.isEmpty() || QApplication::focusWidget() != naam); ++i) {
            // ASSERT inside the lambda returns only from the lambda, ending the walk.
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            volgorde << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // At least three entries keep the second and last checks apart from the first.
        ASSERT_GE(volgorde.size(), 3);
        EXPECT_EQ(volgorde.front(), u"pg_0");
        // The gender box follows the name directly in the Tab order.
        EXPECT_EQ(volgorde[1], u"pg_7") << volgorde.join(u' ').toStdString();
        EXPECT_EQ(volgorde.back(), u"lst_users") << volgorde.join(u' ').toStdString();
    });
}

// Two-digit years are of the century 20 here as in the day keys: 01-01-30 is
// a Tuesday (2030), not a Wednesday (1930).
TEST_F(DV_bestandTest, ATypedTwoDigitYearIsOfTheCentury20)
{
    Open(0, [&] {
        Vul_Goed();
        // Each field is cleared of its two prefilled digits, giving 01-01-30 as day, month and
        // year.
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b01"));
        Typ(Ctl("pg_9_b"), QStringLiteral("\b\b01"));
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b30"));
        EXPECT_EQ(Tekst("pg_11"), u"Tuesday");
        EXPECT_EQ(Label("lbl_datuminfo"), u"1 January 2030");
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    // The stored date keeps the two-digit year, and the weekday matches 2030.
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Date), u"01-01-30");
    EXPECT_EQ(DV_data.L_gegevens.value(Daggegevens::Weekdag), u"Tuesday");
}

TEST_F(DV_bestandTest, AWeightBeyondSinglePrecisionIsReportedNeverStored)
{
    test::ScriptedMeldingen meldingen;
    // Exactly one message box is expected.
    meldingen.verwacht();
    Open(0, [&] {
        Vul_Goed();
        // Such a weight has no hint, and no box; the save refuses it.
        Ctl("pg_6")->setText(QStringLiteral("9e9999"));
        EXPECT_EQ(Label("lbl_gewichtinfo"), QString());
        Ctl<QPushButton>("cmd_opslaan")->click();
        // A refused save leaves the dialog on file 1.
        EXPECT_EQ(Open_Bestand, 1);
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    // This is the same weight message as for a malformed weight.
    EXPECT_EQ(meldingen.boxen()[0].tekst, u"You did not enter your weight or goal weight correctly.\r\n"
                                          u"Please enter your weight and try again.");
    EXPECT_EQ(meldingen.boxen()[0].icoon, platform::Icoon::Kritiek);
    // Nothing is written and no day data is set.
    EXPECT_FALSE(QDir(Gebruikers_Map + "Anna").exists());
    EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
}

TEST_F(DV_bestandTest, TwoNewDaysInOneSecondGetTwoFiles)
{
    // The user and an empty file are created under the name the save would choose for the day.
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    QFile bezet(Gebruikers_Map + "Anna/Files/1503202409057.dvf");
    ASSERT_TRUE(bezet.open(QIODevice::WriteOnly));
    bezet.close();
    // With the user set, the dialog opens on the existing profile, so one weight is enough to
    // save.
    Gebruiker = QStringLiteral("Anna");
    Open(0, [&] {
        Ctl("pg_6")->setText(QStringLiteral("80"));
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    // Because the first name is taken on disk, the save picks the next one, here ending in 058
    // instead of 057.
    EXPECT_EQ(DV_data.DV_bestand, u"1503202409058.dvf");
}

TEST_F(DV_bestandTest, UserFoldersThatCannotBeMadeStopTheSave)
{
    // The temporary QFile creates an empty file and closes it when destroyed, leaving a file where
    // the user folder must go.
    QFile(Gebruikers_Map + "Anna").open(QIODevice::WriteOnly); // a file where the folder would go
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Open(0, [&] {
        Vul_Goed();
        Ctl<QPushButton>("cmd_opslaan")->click();
        EXPECT_EQ(Open_Bestand, 1);
    });
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    // The message ends in the fault code the save gives for folders it cannot make.
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(u"Tessvik CODE:#F2-6"));
    // A folder failure leaves no user, no day file and no change count.
    EXPECT_TRUE(Gebruiker.isEmpty());
    EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

} // namespace
} // namespace dv::test
