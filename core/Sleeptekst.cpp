#include "core/Sleeptekst.h"

namespace dv {

bool Is_Geldige_Sleepregel(const QString& regel)
{
    if (regel.isEmpty() || regel.size() > Sleepregel_Max) return false;
    if (!regel.endsWith(QChar(0x00BD))) return false;
    for (QChar c : regel)
        if (c == QChar(0x00BE) || c.category() == QChar::Other_Control) return false;
    return !regel.left(regel.indexOf(QChar(0x00BD))).trimmed().isEmpty();
}

QStringList Sleepregels(const QString& body)
{
    QStringList regels = body.split(QChar(0x00BE));
    // Every record ends with "¾": the piece after the last one is empty.
    if (regels.size() < 2 || !regels.last().isEmpty()) return {};
    regels.removeLast();
    for (const QString& regel : regels)
        if (!Is_Geldige_Sleepregel(regel)) return {};
    return regels;
}

} // namespace dv
