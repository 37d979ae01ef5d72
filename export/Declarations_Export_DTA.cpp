/*
 * Binds the shared table builders of `rapport` to the DTA table kind: every DTA builder forwards
 * its arguments with `Soort` put first, and only the footer is its own.
 */
#include "Declarations_Export_DTA.h"

#include "Rapporttabellen.h"

namespace dv::Declarations_Export_DTA {

namespace {
// The width "750" and the seven error codes that each shared builder is handed; the HTML builders
// pass their own kind in the same place.
const rapport::Tabelsoort Soort{
    QStringLiteral("750"),
    {QStringLiteral("#FF5-0"), QStringLiteral("#FF5-1"), QStringLiteral("#FF5-2"), QStringLiteral("#FF5-3"),
     QStringLiteral("#FF5-4"), QStringLiteral("#FF5-5"), QStringLiteral("#FF5-6")},
};
} // namespace

QString Maak_Overzicht_Kop() { return rapport::Maak_Overzicht_Kop(Soort); }
QString Maak_Overzicht_Regel(QString& trenddata, QString& daggegevens, float positie)
{
    return rapport::Maak_Overzicht_Regel(Soort, trenddata, daggegevens, positie);
}
QString Maak_Overzicht_Einde() { return rapport::Maak_Overzicht_Einde(Soort); }
QString Maak_Grafiek_Kop() { return rapport::Maak_Grafiek_Kop(Soort); }
QString Maak_Grafiek_Staaf(QString& trenddata, QString& daggegevens, float grafiekSoort)
{
    return rapport::Maak_Grafiek_Staaf(Soort, trenddata, daggegevens, grafiekSoort);
}
QString Maak_Grafiek_Einde(const QString& titel) { return rapport::Maak_Grafiek_Einde(Soort, titel); }
QString Maak_Dagpagina(QString& daggegevens, QString& ochtend, QString& middag, QString& avond, QString& notities,
                       float notitiesVlag)
{
    return rapport::Maak_Dagpagina(Soort, daggegevens, ochtend, middag, avond, notities, notitiesVlag);
}
// The DTA page is a fragment with no head of its own, so nothing closes it: the footer is the
// empty text.
QString Maak_Voet() { return {}; }

} // namespace dv::Declarations_Export_DTA
