// The profile and day dialog's own targets: preset by age group, moved by
// slider, applied at once or at the save.

#include "DvBestandTest.h"

namespace dv::test {
namespace {

// ---- Own targets -----------------------------------------------------------------

struct Groep {
    // This is the entry of Combo_default to select.
    int index;
    // These are the seven target texts the sliders must show, in the order Doelen returns them.
    QStringList doelen;
};
class Leeftijdsgroepen : public DV_bestandTest, public testing::WithParamInterface<Groep> {};

TEST_P(Leeftijdsgroepen, PresetTheSlidersAndApplyAtOnce)
{
    Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    Gebruiker = QStringLiteral("Anna");
    // These fakes count refreshes, showing that applying reaches the day summary and the multi-day
    // view.
    test::FakeDaguittreksel dag;
    test::FakeMeerdaags meerdaags;
    Open(0, [&] {
        // The case depends on apply-at-once being ticked for an existing user, so the test stops
        // here if it is not.
        ASSERT_TRUE(Ctl<QCheckBox>("chk_apply")->isChecked());
        const int voor = dag.refreshes;
        auto* combo = Ctl<QComboBox>("Combo_default");
        combo->setCurrentIndex(GetParam().index);
        // In Qt, setCurrentIndex does not emit activated, which only user interaction sends, so
        // the test emits it by hand.
        emit combo->activated(GetParam().index);
        EXPECT_EQ(Doelen(), GetParam().doelen);
        EXPECT_GT(dag.refreshes, voor);
        EXPECT_GT(meerdaags.refreshes, 0);
    });
    // The applied targets fill the profile in memory from Behoefte_Kj to its end.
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
    // A stored 9049 is no multiple of 100, which the slider cannot show exactly.
    leden[ProfielLid::Behoefte_Kj] = QStringLiteral("9049");
    Maak_Gebruiker(QStringLiteral("Anna"), leden);
    Gebruiker = QStringLiteral("Anna");
    test::FakeDaguittreksel dag;
    Open(0, [&] {
        // A stored energy that is no multiple of 100 shows as the slider stands.
        EXPECT_EQ(Ctl<QSlider>("Slider_kj")->value(), 90);
        EXPECT_EQ(Tekst("txt_kj"), u"9000");
        Ctl<QSlider>("Slider_kj")->setValue(20);
        // kcal is kJ divided by 4.2 and rounded: 2000 gives 476.19, so 476, and 30000 gives
        // 7142.86, so 7143.
        EXPECT_EQ(Tekst("txt_kj") + u' ' + Tekst("txt_kcal"), u"2000 476");
        Ctl<QSlider>("Slider_kj")->setValue(300);
        EXPECT_EQ(Tekst("txt_kj") + u' ' + Tekst("txt_kcal"), u"30000 7143");
        Ctl<QRadioButton>("type_prioriteit(4)")->click();
    });
    // Without a save, neither the energy nor the priority clicked to 4 reaches the profile, and
    // nothing is refreshed.
    EXPECT_EQ(Profiel[ProfielLid::Behoefte_Kj], u"9049");
    EXPECT_EQ(Profiel[ProfielLid::Priority], u"1");
    EXPECT_EQ(dag.refreshes, 0);
}

TEST_F(DV_bestandTest, TickingApplyAtOnceWritesTheSettingAtOnce)
{
    Settings[SettingsLid::Direct_Toepassen] = QStringLiteral("0");
    Open(0, [&] { Ctl<QCheckBox>("chk_apply")->click(); });
    // The setting file is read back from disk, so the tick is written without any save.
    EXPECT_EQ(Lees_Record(Settings_Pad, Settings_Leden).leden.value(SettingsLid::Direct_Toepassen), u"1");
}

} // namespace
} // namespace dv::test
