// The multi-day summary shows its texts whole, in English and in Dutch: its
// four views with every choice of their menus, at the design's size and at
// the smallest size the window allows, for a period whose top five holds a
// long name.

#include "trends/DV_tb_meerdaags.h"
#include "trends/Registreer.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"
#include "tests/trends/Meerdaags_Omgeving.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dv {
namespace {

using platform::naarPixels;

enum class Taal { Engels, Nederlands };

using test::Velden;

class MeerdaagsTekstpassingTest : public testing::TestWithParam<Taal> {
protected:
    void SetUp() override
    {
        test::Zet_Meerdaagse_Omgeving(gebied, map.path(), GetParam() == Taal::Nederlands);
        Schrijf_Dagen(7);
    }

    // Three days of `aantal` food items, the largest with a name of more than
    // 30 characters (the legend shows 30).
    void Schrijf_Dagen(int aantal)
    {
        QStringList eten;
        const char* const namen[7] = {"Gebakken aardappelen met spinazie en een gekookt ei",
                                      "Brood", "Kaas", "Melk", "Appel", "Thee", "Soep"};
        for (int i = 0; i < aantal; ++i)
            eten.append(Velden({namen[i], "portion", "350", QString::number(2100 - 200 * i), "500", "20", "25", "8",
                                "50", "1.2", "0", ""}));
        for (int d = 1; d <= 3; ++d) {
            QStringList details(15);
            details[9] = QStringLiteral("0%1-01-07").arg(d);
            Schrijf_Record(map.filePath(QStringLiteral("%1.dvf").arg(d)),
                           {Velden({"500", "9000", "2000", "60", "20", "250", "80", "2", "70"}), "",
                            Lijst_Tekst(details), Lijst_Tekst(eten), "", ""});
        }
    }

    void TearDown() override { test::Herstel_Meerdaagse_Omgeving(); }

    QTemporaryDir map;
    QMdiArea gebied;
    test::FakeCore core;
};

TEST_P(MeerdaagsTekstpassingTest, EveryViewWithEveryMenuChoiceAtTheDesignAndTheSmallestSize)
{
    test::ScriptedMeldingen meldingen;
    vensters().toon(VensterId::Meerdaags);
    auto* venster = dynamic_cast<DV_tb_meerdaags*>(vensters().venster(VensterId::Meerdaags));
    ASSERT_NE(venster, nullptr);
    const auto Alles_Past = [&](const std::string& wat) { test::Verwacht_Alles_Past(*venster, wat); };
    for (bool klein : {false, true}) {
        const std::string maat = klein ? "smallest size, " : "design size, ";
        if (klein) venster->resize(naarPixels(9200), naarPixels(5500));
        Alles_Past(maat + "before a view is chosen");
        for (int view = 1; view <= 4; ++view) {
            venster->Toolbar_ButtonClick(view);
            Alles_Past(maat + "view " + std::to_string(view));
            // View 1: the time line; view 2: gender (1, 2) and age group (4 to
            // 9, 11); view 3: the nutrient (1 to 7).
            const std::vector<int> keuzes = view == 1   ? std::vector<int>{2, 1}
                                            : view == 2 ? std::vector<int>{1, 4, 5, 6, 7, 8, 9, 11, 2}
                                            : view == 3 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7}
                                                        : std::vector<int>{};
            for (int keuze : keuzes) {
                venster->Toolbar_ButtonMenuClick(keuze);
                Alles_Past(maat + "view " + std::to_string(view) + ", menu choice " + std::to_string(keuze));
            }
        }
    }
    Top5_Voedingsstof = 0;
    EXPECT_TRUE(meldingen.boxen().empty());
    venster->close();
}

// Fewer than six food items: the message stands whole in place of the pie.
TEST_P(MeerdaagsTekstpassingTest, TheMessageInPlaceOfThePie)
{
    Schrijf_Dagen(5);
    test::ScriptedMeldingen meldingen;
    vensters().toon(VensterId::Meerdaags);
    auto* venster = dynamic_cast<DV_tb_meerdaags*>(vensters().venster(VensterId::Meerdaags));
    ASSERT_NE(venster, nullptr);
    venster->Toolbar_ButtonClick(3);
    for (bool klein : {false, true}) {
        if (klein) venster->resize(naarPixels(9200), naarPixels(5500));
        QCoreApplication::processEvents();
        ASSERT_TRUE(venster->findChild<QWidget*>(QStringLiteral("lbl_leeg"))->isVisible());
        const QStringList cut = test::Afgesneden_Teksten(*venster);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
    venster->close();
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, MeerdaagsTekstpassingTest, testing::Values(Taal::Engels, Taal::Nederlands),
                         [](const testing::TestParamInfo<Taal>& info) {
                             return info.param == Taal::Engels ? "English" : "Dutch";
                         });

} // namespace
} // namespace dv
