// The profile and day dialog and the day browser show their texts whole, in
// English and in Dutch: the dialog as a new user's and as the open day's, on
// each of its tabs and in the three unit systems; the browser with and without
// the profile pane, in the three unit systems.

#include "UsersTest.h"

#include "core/Declarations_language_creation.h"
#include "platform/ui/Opbouw.h"
#include "tests/support/Tekstpassing.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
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

// A number of a profile or a day too long for its box (written by hand, or
// by an earlier build) shows from its first digit, set smaller; where even
// the smallest size cannot hold it whole, its tooltip holds it.
TEST_P(UsersTekstpassingTest, LongStoredNumbersShowFromTheirFirstDigit)
{
    test::Profielleden profiel = Standaardprofiel(QStringLiteral("Anna"));
    for (auto& [lid, waarde] : profiel)
        if (lid == ProfielLid::HeightMeter || lid == ProfielLid::GoalWeightKG || lid == ProfielLid::WeightKG)
            waarde = QStringLiteral("-12345678901234567");
    Maak_Gebruiker(QStringLiteral("Anna"), profiel);
    Laad_Profiel(Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr"));
    DV_data.L_gegevens = Daggegevens_Voor(QStringLiteral("Anna"), QStringLiteral("03-05-07"),
                                          QStringLiteral("10000000000"));
    int gezien = 0;
    for (const float modus : {0.0f, 1.0f}) {
        for (int systeem = 0; systeem < 3; ++systeem) {
            SCOPED_TRACE("mode " + std::to_string(int(modus)) + Systeem(systeem));
            Settings[SettingsLid::Maatsysteem] = QString::number(systeem);
            Bestand_Modus = modus;
            EXPECT_TRUE(test::Modaal(VensterId::Bestand, [&](QWidget& venster) {
                if (modus == 0) {
                    // A new day takes the user's profile once the user is picked.
                    auto* lijst = venster.findChild<QListWidget*>(QStringLiteral("lst_users"));
                    ASSERT_NE(lijst, nullptr);
                    ASSERT_GT(lijst->count(), 0);
                    lijst->setCurrentRow(0);
                    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                                      lijst->visualItemRect(lijst->item(0)).center());
                }
                auto* tabs = venster.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
                ASSERT_NE(tabs, nullptr);
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    QCoreApplication::processEvents();
                    for (const char* naam : {"txt_gewicht", "txt_streefgewicht", "txt_lengte_m"}) {
                        auto* box = venster.findChild<QLineEdit*>(QString::fromLatin1(naam));
                        ASSERT_NE(box, nullptr) << naam;
                        if (!box->isVisibleTo(&venster) || box->text().isEmpty()) continue;
                        SCOPED_TRACE(std::string(naam) + " holding " + box->text().toStdString());
                        ++gezien;
                        EXPECT_TRUE(test::Begin_Getoond(box));
                        const QStringList cut = test::Afgesneden_Vakken(venster, {box});
                        if (!cut.isEmpty()) {
                            EXPECT_EQ(box->font().pixelSize(), platform::Kleinste_Getalletter);
                            EXPECT_EQ(platform::Tiptekst(box->toolTip()), box->text());
                        }
                    }
                }
            }));
        }
    }
    // The weights in both modes and every unit system, the height in metres
    // where the unit system shows it.
    EXPECT_GE(gezien, 2 * 3 * 2);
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
