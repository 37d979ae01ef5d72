// The copy of the own list into the standard databases under a failing disk:
// each file call fails in turn (tests/support/Storingsrun.h). An earlier
// copy keeps its bytes or holds the new one whole, the report is the only
// box, the categories are those of the databases on the disk, and the copy
// succeeds again on a sound disk.

#include "tests/shell/ShellTest.h"
#include "tests/support/Lijstenomgeving.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "foods/DV_tb_lijsten.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Storingsrun.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace dv {
namespace {

class KopieStoring : public testing::Test {
protected:
    void SetUp() override { test::Lijsten_Omgeving(gebied); }

    void TearDown() override { test::Lijsten_Opruimen(); }

    QMdiArea gebied;
    test::FakeCore core;
};

TEST_F(KopieStoring, TheCopyOfTheOwnListUnderAFailingCallKeepsTheEarlierCopy)
{
    const QString databases = Programma_Map + QStringLiteral("Databases/");
    const QString eigen = Gebruikers_Map + QStringLiteral("Jan/Databases/");
    const auto kind = [](const char* naam) -> QWidget* {
        return dynamic_cast<QWidget*>(vensters().lijsten())->findChild<QWidget*>(QString::fromLatin1(naam));
    };
    QStringList categorieen;
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("the copy of the own list");
    opdracht.mappen = {databases, eigen};
    opdracht.opzetten = [&] {
        vensters().sluit(VensterId::Lijsten);
        Gebruiker = QStringLiteral("Jan");
        Maak_Map(eigen);
        Schrijf_Record(eigen + QStringLiteral("Custom.dat"),
                       {test::Regel({"Appeltaart", "1 slice", "125", "900", "215", "3", "8", "4", "30", "0.2", "0", ""}) +
                        Item_Einde});
        Schrijf_Record(databases + QStringLiteral("Fruit.dat"),
                       {test::Regel({"Pear", "1 piece", "180", "200", "48", "0.4", "0", "0", "10", "0.01", "1", ""}) +
                        Item_Einde});
        // An earlier copy, of a list that held tea.
        Schrijf_Record(databases + QStringLiteral("Jan.dat"),
                       {test::Regel({"Thee", "1 cup", "200", "0", "0", "0", "0", "0", "0", "0", "0", ""}) + Item_Einde});
        DV_data.lst_categorien.clear();
        DV_data.Default_list.clear();
        Laad_Databases();
        vensters().toon(VensterId::Lijsten);
    };
    opdracht.uitvoeren = [&] {
        // The own list's view, then its menu's copy.
        static_cast<QToolButton*>(kind("Toolbar_2"))->click();
        kind("Toolbar_2_menu")->findChild<QAction*>(QStringLiteral("COPY"))->trigger();
        auto* combo = static_cast<QComboBox*>(kind("combo_cat"));
        categorieen.clear();
        for (int i = 0; i < combo->count(); ++i) categorieen << combo->itemText(i);
    };
    opdracht.controleren = [&](bool gelukt) {
        // The standard list holds the copy the disk holds: the earlier one
        // after a failure.
        EXPECT_EQ(categorieen, QStringList({"Fruit", "Jan"}));
        QStringList namen;
        for (const QString& rij : DV_data.Default_list) namen << rij.section(Veld_Einde, 0, 0);
        namen.sort();
        EXPECT_EQ(namen, gelukt ? QStringList({"Appeltaart", "Pear"}) : QStringList({"Pear", "Thee"}));
    };
    EXPECT_EQ(test::Storingsrun(opdracht).aanroepen, 5);
}

} // namespace
} // namespace dv
