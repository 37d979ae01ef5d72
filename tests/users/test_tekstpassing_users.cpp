// The profile and day dialog and the day browser show their texts whole, in
// English and in Dutch: the dialog as a new user's and as the open day's, on
// each of its tabs and in the three unit systems; the browser with and without
// the profile pane, in the three unit systems.

#include "UsersTest.h"

#include "core/Declarations_language_creation.h"
#include "tests/support/Tekstpassing.h"

#include <QCheckBox>
#include <QTabBar>

#include <string>

namespace dv {
namespace {

using test::Daggegevens_Voor;
using test::Maak_Dag;
using test::Maak_Gebruiker;
using test::Standaardprofiel;

enum class Taal { Engels, Nederlands };

class UsersTekstpassingTest : public test::UsersTest, public testing::WithParamInterface<Taal> {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        if (GetParam() == Taal::Nederlands) Vul_Nederlandse_Teksten();
        Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
        Maak_Dag("Anna", "a.dvf", Daggegevens_Voor("Anna", "03-05-07", "80"));
        Gebruiker = QStringLiteral("Anna");
        Dag_Map = Gebruikers_Map + QStringLiteral("Anna/Files/");
        Laad_Profiel(Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr"));
        DV_data.L_gegevens = Daggegevens_Voor(QStringLiteral("Anna"), QStringLiteral("03-05-07"), QStringLiteral("80"));
        DV_data.DV_bestand = QStringLiteral("a.dvf");
    }

    static void Alles_Past(const QWidget& venster, const std::string& wat)
    {
        const QStringList cut = test::Afgesneden_Teksten(venster);
        EXPECT_TRUE(cut.isEmpty()) << wat << ": " << cut.join(u'\n').toStdString();
    }
};

std::string Systeem(int systeem) { return " in unit system " + std::to_string(systeem); }

// Mode 0 also with an empty users folder and with two users: its info line
// has a text for none, one and more users.
TEST_P(UsersTekstpassingTest, ProfileAndDayDialogInBothModesOnEachTab)
{
    struct Geval {
        float modus;
        int gebruikers; // left in the users folder
        const char* wat;
    };
    for (const Geval& geval : {Geval{0, 0, "new user, no users"}, Geval{0, 1, "new day, one user"},
                               Geval{0, 2, "new day, two users"}, Geval{1, 1, "the open day"}}) {
        if (geval.gebruikers == 0) QDir(Gebruikers_Map + QStringLiteral("Anna")).removeRecursively();
        if (geval.gebruikers == 2) Maak_Gebruiker(QStringLiteral("Bert"), Standaardprofiel(QStringLiteral("Bert")));
        for (int systeem = 0; systeem < 3; ++systeem) {
            Settings[SettingsLid::Maatsysteem] = QString::number(systeem);
            Bestand_Modus = geval.modus;
            EXPECT_TRUE(test::Modaal(VensterId::Bestand, [&](QWidget& venster) {
                auto* tabs = venster.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
                ASSERT_NE(tabs, nullptr);
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    QCoreApplication::processEvents();
                    Alles_Past(venster, geval.wat + Systeem(systeem) + ", tab " + std::to_string(tab + 1));
                }
            }));
        }
        if (geval.gebruikers == 0) {
            Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
            Maak_Dag("Anna", "a.dvf", Daggegevens_Voor("Anna", "03-05-07", "80"));
        }
    }
}

TEST_P(UsersTekstpassingTest, DayBrowserWithAndWithoutTheProfile)
{
    for (const char* profiel : {"1", "0"}) {
        for (int systeem = 0; systeem < 3; ++systeem) {
            Settings[SettingsLid::Toon_Profiel] = QString::fromLatin1(profiel);
            Settings[SettingsLid::Maatsysteem] = QString::number(systeem);
            EXPECT_TRUE(test::Modaal(VensterId::Browsefiles, [&](QWidget& venster) {
                QCoreApplication::processEvents();
                Alles_Past(venster, std::string("profile shown ") + profiel + Systeem(systeem));
            }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, UsersTekstpassingTest, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) {
                             return info.param == Taal::Engels ? "English" : "Dutch";
                         });

} // namespace
} // namespace dv
