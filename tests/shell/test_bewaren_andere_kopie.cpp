// The main window's Save over a day that another running copy (a process of
// its own) saved since this copy opened it: the real question box, answered
// by Enter, keeps the other copy's file and leaves the day here unsaved, with
// Save still enabled; by the toolbar and by the File menu, in English and in
// Dutch.

#include "HoofdvensterTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "platform/ui/QtMeldingen.h"
#include "tests/support/Andere_Kopie.h"
#include "tests/support/Bytes.h"
#include "tests/support/Enter_Op_Box.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QtTest/QTest>

#include <functional>

namespace dv {
namespace {

class BewarenAndereKopieTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Gebruiker = QStringLiteral("Jan");
        Dag_Map = Gebruikers_Map + QStringLiteral("Jan/Files/");
        ASSERT_TRUE(QDir().mkpath(Dag_Map));
    }

    void TearDown() override
    {
        platform::setMessageService(&test::geenBoxVerwacht());
        HoofdvensterTest::TearDown();
    }

    QString dagPad() const { return Dag_Map + QStringLiteral("d.dvf"); }
};

TEST_F(BewarenAndereKopieTest, EnterOnTheRealSaveQuestionKeepsTheOtherCopysFile)
{
    DV_Core core;
    core.show();
    core.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&core));

    // A day saved and opened here; the other copy removes a line and saves.
    DV_data.L_gegevens = {QStringLiteral("Jan")};
    DV_data.L_ochtend = {QStringLiteral("Egg\u00BDpiece\u00BD50\u00BD"), QStringLiteral("Tea\u00BDcup\u00BD200\u00BD")};
    DV_data.DV_bestand = QStringLiteral("d.dvf");
    ASSERT_TRUE(Bewaar_Dag());
    ASSERT_TRUE(Laad_Dag(dagPad(), QStringLiteral("d.dvf")));
    test::Andere_Kopie("day-remove-first", QStringLiteral("d.dvf"));
    const QByteArray andere = test::leesBytes(dagPad());
    ASSERT_EQ(Lees_Record(dagPad(), Dag_Leden).leden[3], QStringLiteral("Tea\u00BDcup\u00BD200\u00BD\u00BE"));

    platform::QtMeldingen echte;
    platform::setMessageService(&echte);
    const std::pair<const char*, void (*)()> talen[] = {{"English", Vul_Engelse_Teksten},
                                                        {"Dutch", Vul_Nederlandse_Teksten}};
    const std::pair<const char*, std::function<void()>> wegen[] = {
        {"toolbar", [&core] { test::Knop(core, 4)->click(); }},
        {"File menu", [&core] { test::Menu_Actie(core, "mnu_bestand_opslaan")->trigger(); }},
    };
    for (const auto& [taal, vul] : talen) {
        vul();
        for (const auto& [naam, bewaar] : wegen) {
            SCOPED_TRACE(std::string(taal) + ", " + naam);
            DV_data.L_avond = {QStringLiteral("Pear\u00BDpiece\u00BD150\u00BD")};
            Dag_Gewijzigd = 1;
            core.Zet_Knop_Ingeschakeld(4, true);

            const test::Enter_Op_Box_Antwoord antwoord = test::Enter_Op_Box(bewaar);
            ASSERT_TRUE(antwoord.gedrukt) << "the question came";
            EXPECT_TRUE(antwoord.nee) << "Enter is No";
            EXPECT_TRUE(antwoord.tekst.startsWith(Taal_Functies[68] + u'\n')) << antwoord.tekst.toStdString();
            EXPECT_EQ(test::leesBytes(dagPad()), andere) << "the other copy's file stays";
            EXPECT_EQ(Dag_Gewijzigd, 1);
            EXPECT_TRUE(test::Knop(core, 4)->isEnabled()) << "Save stays enabled";
            EXPECT_EQ(DV_data.L_avond.size(), 1);
        }
    }
}

} // namespace
} // namespace dv
