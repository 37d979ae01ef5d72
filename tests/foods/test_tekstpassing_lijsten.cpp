// The food lists window shows its texts whole, in English and in Dutch: each
// of its four views, at the size it opens with and at its smallest size.

#include "tests/shell/ShellTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Lijstcellen.h"
#include "tests/support/Tekstpassing.h"

#include <QMdiArea>

#include <string>

namespace dv {
namespace {

using test::Regel;

enum class Taal { Engels, Nederlands };

class LijstenTekstpassingTest : public testing::TestWithParam<Taal> {
protected:
    void SetUp() override
    {
        test::Programma_Omgeving();
        if (GetParam() == Taal::Nederlands) Vul_Nederlandse_Teksten();
        Programma_Map = QDir::homePath() + QStringLiteral("/programma/");
        QDir().mkpath(Programma_Map + QStringLiteral("Databases"));
        Kindvenster::Zet_Werkgebied(&gebied);
        gebied.resize(1000, 700);
        gebied.show();
        Indeling(Scherm::Lijsten) = {7400, 6000, 60, 60};
        Registreer_Foods();
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        Gram_Oz_Factor = 0.035273962f;
        DV_data.lst_categorien = {QStringLiteral("Fruit.dat"), QStringLiteral("Groenten en peulvruchten.dat")};
        DV_data.Default_list = {Regel({"Pear", "1 piece", "180", "200", "48", "2.5", "1.5", "0.4", "10", "0.01", "1",
                                       ""}) + QStringLiteral("Fruit.dat") + Veld_Einde};
        DV_data.Custom_list = {Regel({"Thee", "1 cup", "200", "0", "0", "0", "0", "0", "0", "0", "0", ""})};
        DV_data.Favorites_list = DV_data.Custom_list;
    }

    void TearDown() override
    {
        vensters().sluit(VensterId::Lijsten);
        Kindvenster::Zet_Werkgebied(nullptr);
        Schermindeling_Herstellen();
    }

    QMdiArea gebied;
    test::FakeCore core;
};

// With each of the two food services named above the views.
TEST_P(LijstenTekstpassingTest, EachViewAtTheOpeningAndTheSmallestSize)
{
    for (const char* server : {"0", "1"}) {
        Settings[SettingsLid::Voedingsserver] = QString::fromLatin1(server);
        vensters().toon(VensterId::Lijsten);
        auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
        ASSERT_NE(v, nullptr);
        for (bool kleinst : {false, true}) {
            if (kleinst) v->resize(1, 1); // the window keeps its smallest size
            for (int weergave : {DV_tb_lijsten::Zoeken, DV_tb_lijsten::Eigen, DV_tb_lijsten::Favo,
                                 DV_tb_lijsten::Internet}) {
                v->Toolbar_ButtonClick(weergave);
                QCoreApplication::processEvents();
                const QStringList cut = test::Afgesneden_Teksten(*v);
                EXPECT_TRUE(cut.isEmpty()) << "service " << server << ", view " << weergave
                                           << (kleinst ? " at the smallest size" : "") << ": "
                                           << cut.join(u'\n').toStdString();
            }
        }
        vensters().sluit(VensterId::Lijsten);
    }
}

// The own list, the favourites and the internet list show the numbers of
// items at the bound of a dropped value (1e10, -1e10) and of 17 digits
// whole, in grams and in ounces, at the opening size and the smallest: the
// weight and the nutrient column take the width their widest cell needs,
// and the name gives up that room (its header still whole).
TEST_P(LijstenTekstpassingTest, LongNumbersShowWholeInTheOwnFavouritesAndInternetViews)
{
    const QStringList grens = {
        Regel({"Bound", "1 piece", "10000000000", "1", "10000000000", "0", "0", "0", "0", "0", "0", ""}),
        Regel({"Below", "1 piece", "-10000000000", "1", "-10000000000", "0", "0", "0", "0", "0", "0", ""}),
        Regel({"Seventeen", "1 piece", "12345678901234567", "1", "12345678901234567", "0", "0", "0", "0", "0", "0",
               ""}),
        Regel({"Thee", "1 cup", "200", "0", "0", "0", "0", "0", "0", "0", "0", ""}),
    };
    DV_data.Custom_list = grens;
    DV_data.Favorites_list = grens;
    for (const char* eenheid : {"0", "1"}) {
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
        vensters().toon(VensterId::Lijsten);
        auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
        ASSERT_NE(v, nullptr);
        v->temp_internet = grens;
        v->Populate_Food_List_Internet();
        for (bool kleinst : {false, true}) {
            if (kleinst) v->resize(1, 1); // the window keeps its smallest size
            for (int weergave : {DV_tb_lijsten::Eigen, DV_tb_lijsten::Favo, DV_tb_lijsten::Internet}) {
                SCOPED_TRACE(testing::Message() << (eenheid[0] == '0' ? "grams" : "ounces") << ", view " << weergave
                                                << (kleinst ? " at the smallest size" : ""));
                v->Toolbar_ButtonClick(weergave);
                QCoreApplication::processEvents();
                const QTreeWidget* view = v->View(weergave);
                ASSERT_EQ(view->topLevelItemCount(), grens.size());
                const QStringList cellen = test::Afgekapte_Cellen(view, {3, 4});
                EXPECT_TRUE(cellen.isEmpty()) << cellen.join(u'\n').toStdString();
                const QStringList cut = test::Afgesneden_Teksten(*v);
                EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            }
        }
        vensters().sluit(VensterId::Lijsten);
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, LijstenTekstpassingTest, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) {
                             return info.param == Taal::Engels ? "English" : "Dutch";
                         });

} // namespace
} // namespace dv
