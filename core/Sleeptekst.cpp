#include "core/Sleeptekst.h"

#include "core/DV_data.h"
#include "core/Getallen.h"
#include "platform/Codec1252.h"

#include <cmath>

namespace dv {

namespace {

const QChar Half(0x00BD);
const QChar Driekwart(0x00BE);

bool Is_Regeleinde(QChar c) { return c == u'\r' || c == u'\n'; }

// A control character, or a line or paragraph separator: a line break of
// another kind.
bool Is_Stuurteken(QChar c)
{
    const QChar::Category soort = c.category();
    return soort == QChar::Other_Control || soort == QChar::Separator_Line || soort == QChar::Separator_Paragraph;
}

// The digits of a number text before its exponent, from the first that is
// not 0 to the last that is not 0.
int Significante_Cijfers(QStringView tekst)
{
    int eerste = -1;
    int laatste = -1;
    int plaats = 0;
    for (QChar c : tekst) {
        if (c == u'e' || c == u'E') break;
        if (!c.isDigit()) continue;
        if (c != u'0') {
            if (eerste < 0) eerste = plaats;
            laatste = plaats;
        }
        ++plaats;
    }
    return eerste < 0 ? 0 : laatste - eerste + 1;
}

} // namespace

bool Is_Geldige_Sleepregel(const QString& regel)
{
    if (regel.isEmpty() || regel.size() > Sleepregel_Max) return false;
    if (!regel.endsWith(Half)) return false;
    for (QChar c : regel)
        if (c == Driekwart || c.category() == QChar::Other_Control) return false;
    return !regel.left(regel.indexOf(Half)).trimmed().isEmpty();
}

bool Is_Waarde_Binnen_Grens(double waarde)
{
    const double grootte = std::fabs(waarde);
    return waarde == 0 || (grootte >= Waarde_Min && grootte <= Waarde_Max);
}

bool Is_Totaalbare_Waarde(QStringView tekst)
{
    // An empty field is 0 to the totals.
    if (tekst.isEmpty()) return true;
    const std::optional<double> waarde = Lees_Strikt(tekst);
    if (!waarde) return false;
    const int cijfers = Significante_Cijfers(tekst);
    // Digits that read 0 lie below the double range: no food holds that.
    if (cijfers > Waarde_Max_Cijfers || (*waarde == 0 && cijfers > 0)) return false;
    return Is_Waarde_Binnen_Grens(*waarde);
}

bool Is_Maaltijdrecord(const QString& regel, bool metBron)
{
    if (regel.size() > Sleepregel_Max || !regel.endsWith(Half)) return false;
    const QStringList velden = Velden(regel);
    if (velden.size() < Voedingsrecord_Velden || velden.size() > Voedingsrecord_Velden + (metBron ? 1 : 0))
        return false;
    if (velden[Veld::Product].trimmed().isEmpty()) return false;
    // The day file and the own list are written in Windows-1252: a character
    // outside it would come back as "?".
    if (!platform::isIn1252(QStringView(regel))) return false;
    // Line breaks belong only in the remarks: a combined meal lists its items
    // there, a line each.
    for (qsizetype veld = 0; veld < velden.size(); ++veld)
        for (QChar c : velden[veld])
            if (c == Driekwart ||
                (Is_Stuurteken(c) && !(veld == Veld::Opmerkingen && Is_Regeleinde(c))))
                return false;
    for (int veld = Veld::Gram; veld <= Veld::Sodium; ++veld)
        if (!Is_Totaalbare_Waarde(velden[veld])) return false;
    return true;
}

std::optional<QStringList> Sleepregels(QStringView body)
{
    // Every record ends with "¾": nothing may follow the last one.
    if (!body.isEmpty() && !body.endsWith(Driekwart)) return std::nullopt;
    QStringList regels;
    Lijst_Splitsen(body, regels);
    for (const QString& regel : regels)
        if (!Is_Maaltijdrecord(regel, true)) return std::nullopt;
    return regels;
}

} // namespace dv
