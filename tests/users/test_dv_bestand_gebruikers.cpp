// The profile and day dialog's user list: choosing a user by click and key,
// a user in a renamed folder, and deleting the current user.

#include "DvBestandTest.h"

namespace dv::test {
namespace {

using platform::Antwoord;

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
} // namespace dv::test
