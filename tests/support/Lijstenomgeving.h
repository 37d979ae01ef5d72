#pragma once
// The lists window's surroundings as the program gives them: a program
// folder with its databases folder, a work area of 1000 x 700 pixels, the
// window's place and the food windows registered.

#include "core/DV_data.h"
#include "core/Mappen.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "core/Schermindeling.h"
#include "foods/DV_tb_lijsten.h"
#include "foods/Registreer.h"
#include "shell/Kindvenster.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/Invoerroutes.h"

#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv::test {

inline void Lijsten_Omgeving(QMdiArea& gebied)
{
    Programma_Omgeving();
    Programma_Map = QDir::homePath() + QStringLiteral("/programma/");
    QDir().mkpath(Programma_Map + QStringLiteral("Databases"));
    Kindvenster::Zet_Werkgebied(&gebied);
    gebied.resize(1000, 700);
    Indeling(Scherm::Lijsten) = {7400, 6000, 60, 60};
    Registreer_Foods();
}

// Closes the lists window and gives back what Lijsten_Omgeving set.
inline void Lijsten_Opruimen()
{
    vensters().sluit(VensterId::Lijsten);
    Kindvenster::Zet_Werkgebied(nullptr);
    Schermindeling_Herstellen();
}

// User Jan chosen, with his lists folder, grams and the internet search on,
// new items sent to the test server at `serverBasis`, and the standard list
// of the one item `standaard` (in category "Fruit.dat").
inline void Lijsten_Van_Jan(const QString& serverBasis, const QString& standaard)
{
    Gram_Oz_Factor = 0.035273962f;
    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
    Settings[SettingsLid::Internet_Zoeken] = QStringLiteral("1");
    Toevoeg_URL = serverBasis + QStringLiteral("/modules/dvadd.php");
    qputenv("USER", "jan");
    Gebruiker = QStringLiteral("Jan");
    Maak_Map(Gebruikers_Map + QStringLiteral("Jan/Databases/"));
    DV_data.lst_categorien = {QStringLiteral("Fruit.dat")};
    DV_data.Default_list = {standaard};
}

// A new item typed into the new food item dialog `v` ("Appeltaart", 1 piece
// of 400 g, 95 kJ, 1.5 kcal), not yet added.
inline void Vul_Nieuw_Item(QWidget& v)
{
    const auto vak = [&v](const char* naam) {
        auto* w = v.findChild<QLineEdit*>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    };
    Breng(vak("txt_dNaam"), Route::Toetsen, QStringLiteral("Appeltaart"));
    v.findChild<QComboBox*>(QStringLiteral("combo_dEenheid"))->setEditText(QStringLiteral("1 piece"));
    Breng(vak("txt_s(0)"), Route::Toetsen, QStringLiteral("400"));
    Breng(vak("txt_s(1)"), Route::Toetsen, QStringLiteral("95"));
    Breng(vak("txt_s(2)"), Route::Toetsen, QStringLiteral("1.5"));
}

// The lists window, opened when it is not, with the view `weergave` in front.
inline DV_tb_lijsten& Toon_Lijsten(int weergave)
{
    vensters().toon(VensterId::Lijsten);
    auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten());
    EXPECT_NE(v, nullptr);
    v->Toolbar_ButtonClick(weergave);
    return *v;
}

// The rows of `view` named `naam` selected (the last one current), and no other.
inline void Kies_Rij(QTreeWidget* view, const QString& naam)
{
    view->clearSelection();
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        if (QTreeWidgetItem* rij = view->topLevelItem(r); rij->text(1) == naam) {
            view->setCurrentItem(rij);
            rij->setSelected(true);
        }
}

} // namespace dv::test
