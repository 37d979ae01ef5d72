#pragma once
// What the multi-day summary's window tests set up alike: the language, the
// number settings, the work area, the window's layout entry, the open day's
// age and gender, the user and the folder of the saved days.

#include "trends/Registreer.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "shell/Kindvenster.h"

#include <QMdiArea>

namespace dv::test {

// A record's fields, each followed by the field end.
inline QString Velden(const QStringList& v)
{
    QString t;
    for (const QString& s : v) t += s + Veld_Einde;
    return t;
}

inline void Zet_Meerdaagse_Omgeving(QMdiArea& gebied, const QString& dagmap, bool nederlands)
{
    if (nederlands) Vul_Nederlandse_Teksten();
    else Vul_Engelse_Teksten();
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    Decimaal_Teken_Start = ".";
    Gram_Oz_Factor = 0.035273962f;
    Settings[SettingsLid::Gewichtseenheid] = "0";
    Kindvenster::Zet_Werkgebied(&gebied);
    gebied.resize(1000, 740);
    gebied.show();
    Indeling(Scherm::Meerdaags) = {9200, 6500, 300, 300};
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.L_gegevens[Daggegevens::Age] = "40";
    DV_data.L_gegevens[Daggegevens::Gender] = nederlands ? "Vrouw" : "Female";
    Gebruiker = "Anna";
    Dag_Map = dagmap + u'/';
    Registreer_Trends();
}

inline void Herstel_Meerdaagse_Omgeving()
{
    Kindvenster::Zet_Werkgebied(nullptr);
    Schermindeling_Herstellen();
    Dag_Map.clear();
    Gebruiker.clear();
}

} // namespace dv::test
