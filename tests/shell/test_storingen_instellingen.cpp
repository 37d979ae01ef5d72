// The fault run (tests/support/Storingsrun.h) of the commands that write the
// settings, as a user gives them in the main window: the settings dialog's
// OK, the wizard's OK, and each check box that stands for a setting. After
// each failure the writer's report is the only box, the settings file holds
// its old bytes, the settings in memory are the file's, a check box shows the
// setting as it stands, a dialog stays open as the user left it, and the
// command given again succeeds.

#include "Storingsvenster.h"

#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "export/Registreer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace dv {
namespace {

class StoringenInstellingenTest : public test::StoringsvensterTest {
public:
    void SetUp() override
    {
        StoringsvensterTest::SetUp();
        Registreer_Export();
    }

    // The settings in memory are the file's.
    static void Als_Bestand()
    {
        const RecordLezing lezing = Lees_Record(Settings_Pad, Settings_Leden);
        ASSERT_EQ(lezing.status, LeesStatus::Ok);
        EXPECT_EQ(QStringList(Settings.begin(), Settings.end()), lezing.leden);
    }
};

TEST_F(StoringenInstellingenTest, TheSettingsDialogsAndTheWizardsOk)
{
    struct Geval {
        const char* naam;
        const char* menu;
        VensterId id;
        std::function<void(StoringenInstellingenTest&)> kiezen; // what the user changes
        std::function<bool(StoringenInstellingenTest&)> gekozen; // the dialog still shows it
        std::function<bool()> genomen;                           // the settings hold it
    };
    const Geval gevallen[] = {
        {"the settings dialog's OK", "mnu_properties", VensterId::Properties,
         [](StoringenInstellingenTest& t) {
             t.K<QRadioButton>("opt_system(1)")->click();
             t.K<QCheckBox>("chk_profiel")->click();
         },
         [](StoringenInstellingenTest& t) {
             return t.K<QRadioButton>("opt_system(1)")->isChecked() && !t.K<QCheckBox>("chk_profiel")->isChecked();
         },
         [] { return Settings[SettingsLid::Maatsysteem] == u"1" && Settings[SettingsLid::Toon_Profiel] == u"0"; }},
        {"the wizard's OK", "mnu_startupwizzard", VensterId::Wizzard,
         [](StoringenInstellingenTest& t) { t.K<QCheckBox>("chk_wiz")->click(); },
         [](StoringenInstellingenTest& t) { return !t.K<QCheckBox>("chk_wiz")->isChecked(); },
         [] { return Settings[SettingsLid::Toon_Wizard] == u"0"; }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::Storingsopdracht opdracht =
            In_Venster(g.id, [this, &g] { test::Menu_Actie(*core, g.menu)->trigger(); });
        opdracht.naam = QString::fromLatin1(g.naam);
        opdracht.opzetten = [] {
            Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
            Settings[SettingsLid::Toon_Profiel] = QStringLiteral("1");
            Settings[SettingsLid::Toon_Wizard] = QStringLiteral("1");
            Leg_Dag();
        };
        opdracht.uitvoeren = [this, &g] {
            g.kiezen(*this);
            K<QPushButton>("cmd_opslaan")->click();
        };
        opdracht.opnieuw = [this] { K<QPushButton>("cmd_opslaan")->click(); };
        opdracht.controleren = [this, &g](bool gelukt) {
            Als_Bestand();
            EXPECT_EQ(g.genomen(), gelukt);
            EXPECT_EQ(venster->isVisible(), !gelukt) << "the dialog stays open until it saved";
            if (!gelukt) {
                EXPECT_TRUE(g.gekozen(*this)) << "the user's choices stay";
            }
        };
        test::Storingsrun(opdracht);
    }
}

// A click on each check box that stands for a setting, in its own window.
TEST_F(StoringenInstellingenTest, EachCheckBoxThatStandsForASetting)
{
    struct Geval {
        const char* naam;
        VensterId id;
        std::function<void(StoringenInstellingenTest&)> openen;
        const char* vak;
        int lid;
    };
    const Geval gevallen[] = {
        {"the day dialog's apply box", VensterId::Bestand,
         [](StoringenInstellingenTest& t) { test::Menu_Actie(*t.core, "mnu_file_properties")->trigger(); }, "chk_apply",
         SettingsLid::Direct_Toepassen},
        {"the day browser's profile box", VensterId::Browsefiles,
         [](StoringenInstellingenTest& t) { test::Menu_Actie(*t.core, "mnu_browse")->trigger(); }, "chk_profiel",
         SettingsLid::Toon_Profiel},
        {"the export dialog's close box", VensterId::Export_Html,
         [](StoringenInstellingenTest& t) { test::Menu_Actie(*t.core, "mnu_exporteer_html")->trigger(); },
         "chk_close", SettingsLid::Export_Sluiten},
        {"the new food item dialog's internet box", VensterId::Add_Voedingsmiddel,
         [](StoringenInstellingenTest& t) { test::Menu_Actie(*t.core, "mnu_item_voegtoe")->trigger(); }, "chk_inet",
         SettingsLid::Internet_Toevoegen},
    };
    for (const Geval& g : gevallen) {
        for (const bool aan : {false, true}) {
            const QString naam =
                QString::fromLatin1(g.naam) + (aan ? QStringLiteral(", ticked") : QStringLiteral(", cleared"));
            SCOPED_TRACE(naam.toStdString());
            test::Storingsopdracht opdracht = In_Venster(g.id, [this, &g] { g.openen(*this); });
            opdracht.naam = naam;
            opdracht.opzetten = [&g, aan] {
                Settings[g.lid] = aan ? QStringLiteral("0") : QStringLiteral("1");
                Leg_Dag();
            };
            opdracht.uitvoeren = [this, &g] { K<QCheckBox>(g.vak)->click(); };
            opdracht.controleren = [this, &g, aan](bool gelukt) {
                Als_Bestand();
                EXPECT_EQ(Settings[g.lid], (gelukt == aan) ? QStringLiteral("1") : QStringLiteral("0"));
                EXPECT_EQ(K<QCheckBox>(g.vak)->isChecked(), gelukt == aan) << "the box shows the setting";
            };
            test::Storingsrun(opdracht);
        }
    }
}

} // namespace
} // namespace dv
