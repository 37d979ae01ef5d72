// The profile and day dialog closed without a Save that wrote, after its
// new-user button emptied the current user's profile in memory: the profile
// comes back as it was, by every way the dialog closes, and the open windows
// show it again, so that no later save writes it empty. (A user chosen in
// the list and targets applied at once stay: the dialog's own tests hold
// that.)

#include "DvBestandTest.h"

#include <QFileInfo>

#include "core/OpenDag.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/ScriptedMeldingen.h"

namespace dv::test {
namespace {

struct Wijziging {
    const char* naam;
    float modus;
    void (*doen)();
};

struct Sluiten {
    const char* naam;
    void (*doen)(QWidget& dialoog);
};

TEST_F(DV_bestandTest, ClosedWithoutSaveTheDialogLeavesMemoryAsTheFilesHoldIt)
{
    const Wijziging wijzigingen[] = {
        {"the new-user button", 0,
         [] {
             Ctl<QToolButton>("Toolbar_control_2")->click();
             Typ(Ctl("pg_0"), QStringLiteral("Carla"));
         }},
        {"the new-user button, then a Save that could not write", 0,
         [] {
             Ctl<QToolButton>("Toolbar_control_2")->click();
             Typ(Ctl("pg_0"), QStringLiteral("Carla"));
             Ctl<QComboBox>("pg_7")->setCurrentIndex(0);
             Ctl("pg_8")->setText(QStringLiteral("40"));
             Ctl("pg_5")->setText(QStringLiteral("1.80"));
             Ctl("pg_6")->setText(QStringLiteral("80"));
             Ctl("pg_10")->setText(QStringLiteral("75"));
             ScriptedMeldingen meldingen;
             meldingen.verwacht();
             const Bestandsgrens grens(50);
             Ctl<QPushButton>("cmd_opslaan")->click();
         }},
    };
    const Sluiten sluitwegen[] = {
        {"Cancel", [](QWidget&) { Ctl<QPushButton>("cmd_annuleer")->click(); }},
        {"Escape", [](QWidget&) { QTest::keyClick(Ctl("pg_11"), Qt::Key_Escape); }},
        {"the window's close", [](QWidget& dialoog) { dialoog.close(); }},
    };
    Settings[SettingsLid::Direct_Toepassen] = QStringLiteral("1");
    Profielleden bert = Standaardprofiel(QStringLiteral("Bert"));
    bert[ProfielLid::WeightKG] = QStringLiteral("95");
    Maak_Gebruiker(QStringLiteral("Bert"), bert);
    for (const Wijziging& w : wijzigingen) {
        for (const Sluiten& s : sluitwegen) {
            SCOPED_TRACE(std::string(w.naam) + ", " + s.naam);
            Open_Dag_Van_Anna(QStringLiteral("02-01-24"));
            Schrijf_Record(Gebruikers_Map + "Anna/Databases/Custom.dat", {Regel({"Appel", "stuk"}) + Item_Einde});
            Laad_Custom_List(Gebruikers_Map + "Anna/Databases/Custom.dat");
            ASSERT_EQ(DV_data.Custom_list.size(), 1);
            if (w.modus == 0) Nieuwe_Dag(); // as File > New leaves it
            const auto profiel = Profiel;
            ASSERT_EQ(QStringList(profiel.begin(), profiel.end()),
                      Profielbestand(QStringLiteral("Anna")).mid(0, Profiel_Velden));
            const QStringList gegevens = DV_data.L_gegevens, lijst = DV_data.Custom_list;
            const QString dagMap = Dag_Map, bestand = DV_data.DV_bestand;
            FakeDaguittreksel dag;
            int verversd = 0;
            Open(w.modus, [&] {
                w.doen();
                EXPECT_NE(Profiel, profiel) << "the change reached memory while the dialog was open";
                verversd = dag.refreshes;
                s.doen(*Ctl<QWidget>("pg_11")->window());
                EXPECT_EQ(Open_Bestand, 0);
            });
            EXPECT_EQ(Profiel, profiel);
            EXPECT_EQ(Gebruiker, u"Anna");
            EXPECT_EQ(Dag_Map, dagMap);
            EXPECT_EQ(DV_data.Custom_list, lijst);
            EXPECT_EQ(DV_data.L_gegevens, gegevens);
            EXPECT_EQ(DV_data.DV_bestand, bestand);
            EXPECT_EQ(Dag_Gewijzigd, 0);
            EXPECT_GT(dag.refreshes, verversd) << "the day summary shows the profile again";
            EXPECT_FALSE(QFileInfo::exists(Gebruikers_Map + "Carla")) << "a failed Start leaves no folder";
        }
    }
}

} // namespace
} // namespace dv::test
