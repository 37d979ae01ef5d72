#include "Openen.h"

#include <QProcess>

namespace dv::platform {

namespace {
Openen standaard()
{
    Openen o;
    o.startProgramma = [](const QString& programma, const QStringList& argumenten, const QString& werkmap) {
        if (programma.isEmpty()) return false;
        return QProcess::startDetached(programma, argumenten, werkmap);
    };
    o.openUrl = [](const QUrl&) { return false; };
    o.openMet = [](const QString&) { return false; };
    return o;
}

Openen& instantie()
{
    static Openen o = standaard();
    return o;
}
} // namespace

Openen& openen() { return instantie(); }

void herstelOpenen() { instantie() = standaard(); }

} // namespace dv::platform
