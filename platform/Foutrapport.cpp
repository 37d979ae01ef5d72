#include "Foutrapport.h"

#include "Meldingen.h"

namespace dv::platform {

QString foutrapportTekst(const QString& algemeneTekst, const QString& omschrijving, const QString& code)
{
    return algemeneTekst + QStringLiteral("\r\n\r\n") + omschrijving + QStringLiteral("\r\nTessvik CODE:") + code;
}

void toonFoutrapport(const QString& algemeneTekst, const QString& omschrijving, const QString& code)
{
    Melding(foutrapportTekst(algemeneTekst, omschrijving, code), Knoppen::Ok, Icoon::Geen);
}

} // namespace dv::platform
