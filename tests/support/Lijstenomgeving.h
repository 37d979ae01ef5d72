#pragma once
// The lists window's surroundings as the program gives them: a program
// folder with its databases folder, a work area of 1000 x 700 pixels, the
// window's place and the food windows registered.

#include "core/Variabelen.h"
#include "core/Schermindeling.h"
#include "foods/Registreer.h"
#include "shell/Kindvenster.h"
#include "tests/shell/ShellTest.h"

#include <QDir>
#include <QMdiArea>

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

} // namespace dv::test
