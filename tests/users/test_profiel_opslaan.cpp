// The profile and day dialog's Save when the profile file cannot be written:
// the writer's report is the one box, the dialog stays open as the user
// filled it, and nothing in memory takes what was not written (the profile,
// the day details, and for a new user the switch to that user).

#include "UsersTest.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace dv {
namespace {

template <class T = QLineEdit>
T* Ctl(const char* naam)
{
    T* w = test::Kind<T>(VensterId::Bestand, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

QByteArray Bytes(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProfielOpslaanTest : public test::UsersTest {};

TEST_F(ProfielOpslaanTest, AProfileThatCannotBeWrittenKeepsTheDialogAndChangesNothing)
{
    struct Geval {
        const char* wat;
        float modus;   // 0 a new user and day, 1 the open day's settings
        void (*vul)(); // what the user types
    };
    const Geval gevallen[] = {
        {"the open day's settings", 1, [] { Ctl("pg_1")->setText(QStringLiteral("Dorpsstraat 1")); }},
        {"a new user", 0,
         [] {
             // The new-user button empties the fields and frees the name.
             Ctl<QToolButton>("Toolbar_control_2")->click();
             test::Typ(Ctl("pg_0"), QStringLiteral("Bert"));
             ASSERT_EQ(Ctl("pg_0")->text(), QStringLiteral("Bert"));
             Ctl<QComboBox>("pg_7")->setCurrentIndex(0);
             Ctl("pg_8")->setText(QStringLiteral("40"));
             Ctl("pg_5")->setText(QStringLiteral("1.80"));
             Ctl("pg_6")->setText(QStringLiteral("80"));
             Ctl("pg_10")->setText(QStringLiteral("75"));
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        test::Open_Dag_Van_Anna(QStringLiteral("02-01-24"));
        const QString lijsten = Gebruikers_Map + QStringLiteral("Anna/Databases/");
        const QString thee = test::Regel({"Thee", "1 cup", "200", "10", "2", "0", "0", "0", "0", "0", "0", ""});
        Schrijf_Record(lijsten + QStringLiteral("Custom.dat"), {Lijst_Tekst({thee})});
        Schrijf_Record(lijsten + QStringLiteral("Favorites.dat"), {Lijst_Tekst({thee})});
        Laad_Custom_List(lijsten + QStringLiteral("Custom.dat"));
        Laad_Favo_List(lijsten + QStringLiteral("Favorites.dat"));
        const auto bijOpenen = Profiel;
        auto profiel = Profiel;
        const QStringList gegevens = DV_data.L_gegevens, lijst = DV_data.Custom_list, favo = DV_data.Favorites_list;
        const QString dagMap = Dag_Map, bestand = DV_data.DV_bestand;
        const QString profielPad = Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr");
        const QByteArray profielBytes = Bytes(profielPad);
        // Nothing in memory took what was not written: not the profile, not
        // the day details, not a new user's switch with their lists.
        const auto onveranderd = [&](const char* wanneer) {
            SCOPED_TRACE(wanneer);
            EXPECT_EQ(Profiel, profiel);
            EXPECT_EQ(DV_data.L_gegevens, gegevens);
            EXPECT_EQ(Gebruiker, QStringLiteral("Anna"));
            EXPECT_EQ(Dag_Map, dagMap);
            EXPECT_EQ(DV_data.DV_bestand, bestand);
            EXPECT_EQ(DV_data.Custom_list, lijst);
            EXPECT_EQ(DV_data.Favorites_list, favo);
            EXPECT_EQ(Dag_Gewijzigd, 0) << "nothing to save";
        };

        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Bestand_Modus = g.modus;
        EXPECT_TRUE(test::Modaal(VensterId::Bestand, [&](QWidget& v) {
            g.vul();
            const QString getypt = Ctl("pg_1")->text() + Ctl("pg_0")->text();
            // The profile as it stands before Save (the new-user button
            // empties it first).
            profiel = Profiel;
            {
                const test::Bestandsgrens grens(50);
                Ctl<QPushButton>("cmd_opslaan")->click();
            }
            EXPECT_TRUE(v.isVisible()) << "the dialog stays open";
            EXPECT_EQ(Ctl("pg_1")->text() + Ctl("pg_0")->text(), getypt);
            onveranderd("while the dialog is open");
        }));
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-7")))
            << meldingen.boxen()[0].tekst.toStdString();
        // Closed without a Save that wrote: the profile as the dialog opened.
        profiel = bijOpenen;
        onveranderd("after the dialog");
        EXPECT_EQ(Bytes(profielPad), profielBytes);
        EXPECT_FALSE(QFile::exists(Gebruikers_Map + QStringLiteral("Bert/Profile/Profile.usr")));
    }
}

} // namespace
} // namespace dv
