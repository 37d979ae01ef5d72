// The day summary shows its texts whole, in English and in Dutch: its four
// views with every choice of their menus in the normal layout, and the small
// layout, which shows the first view only (its toolbar is hidden and the switch
// to it returns to the first view).

#include "summary/DV_tb_daguittreksel.h"
#include "summary/Registreer.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"

#include <QMdiArea>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dv {
namespace {

using test::Regel;

enum class Taal { Engels, Nederlands };

class DaguittrekselTekstpassingTest : public testing::TestWithParam<Taal> {
protected:
    void SetUp() override
    {
        if (GetParam() == Taal::Nederlands) Vul_Nederlandse_Teksten();
        else Vul_Engelse_Teksten();
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        Decimaal_Teken_Start = ".";
        Zet_Omrekenfactoren();
        Settings[SettingsLid::Maatsysteem] = "0";
        Settings[SettingsLid::Gewichtseenheid] = "0";
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 740);
        gebied.show();
        Indeling(Scherm::Daguittreksel) = {9000, 6000, 300, 300};
        DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
        DV_data.L_gegevens[Daggegevens::Date] = "13-12-06";
        DV_data.L_gegevens[Daggegevens::Weekdag] = "Wednesday";
        DV_data.L_gegevens[Daggegevens::HeightMeter] = "1.80";
        DV_data.L_gegevens[Daggegevens::WeightKG] = "80";
        DV_data.L_gegevens[Daggegevens::Age] = "40";
        // A day with more food items than the top five, the last with a long name.
        for (int i = 0; i < 6; ++i)
            DV_data.L_ochtend.append(Regel({QByteArray::number(i).constData(), "piece", "100", "400", "95", "10", "5",
                                            "2", "30", "0.5", "0", ""}));
        DV_data.L_avond.append(Regel({"Gebakken aardappelen met spinazie en een gekookt ei", "portion", "350", "2100",
                                      "500", "20", "25", "8", "50", "1.2", "0", ""}));
        Registreer_Summary();
    }

    void TearDown() override
    {
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
    }

    QMdiArea gebied;
    test::FakeCore core;
};

TEST_P(DaguittrekselTekstpassingTest, EveryViewWithEveryMenuChoiceInBothLayouts)
{
    vensters().toon(VensterId::Daguittreksel);
    auto* venster = dynamic_cast<DV_tb_daguittreksel*>(vensters().venster(VensterId::Daguittreksel));
    ASSERT_NE(venster, nullptr);
    const auto Alles_Past = [&](const std::string& wat) { test::Verwacht_Alles_Past(*venster, wat); };
    for (bool klein : {false, true}) {
        const std::string indeling = klein ? "small, " : "normal, ";
        if (klein) venster->Toolbar_ButtonClick(3); // left for the small layout, which goes back to view 1
        if (klein) venster->Pic_rescale_Click();
        for (int view = 1; view <= (klein ? 1 : 4); ++view) {
            if (!klein) venster->Toolbar_ButtonClick(view);
            Alles_Past(indeling + "view " + std::to_string(view));
            // View 1: gender (1, 2) and age group (4 to 9, 11); view 2: the nutrient (1 to 7).
            const std::vector<int> keuzes = view == 1   ? std::vector<int>{1, 4, 5, 6, 7, 8, 9, 11, 2}
                                            : view == 2 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7}
                                                        : std::vector<int>{};
            for (int keuze : keuzes) {
                venster->Toolbar_ButtonMenuClick(keuze);
                Alles_Past(indeling + "view " + std::to_string(view) + ", menu choice " + std::to_string(keuze));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, DaguittrekselTekstpassingTest, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) {
                             return info.param == Taal::Engels ? "English" : "Dutch";
                         });

} // namespace
} // namespace dv
