#pragma once
// The builders of the DTA report, a page fragment meant for web sites: the
// body of the HTML report without its head, title and profile tables and
// footer. Same names, same lines as the HTML builders; the summary, graph and
// day tables are "750" wide instead of "650", and the error reports carry the
// DTA codes. Maak_Voet gives the empty text.

#include <QString>

namespace dv::Declarations_Export_DTA {

QString Maak_Overzicht_Kop();
QString Maak_Overzicht_Regel(QString& trenddata, QString& daggegevens, float positie);
QString Maak_Overzicht_Einde();
QString Maak_Grafiek_Kop();
QString Maak_Grafiek_Staaf(QString& trenddata, QString& daggegevens, float grafiekSoort);
QString Maak_Grafiek_Einde(const QString& titel);
QString Maak_Dagpagina(QString& daggegevens, QString& ochtend, QString& middag, QString& avond, QString& notities,
                       float notitiesVlag);
QString Maak_Voet();

} // namespace dv::Declarations_Export_DTA
