#include "Openen.h"

#include <QProcess>

namespace dv::platform {

namespace {
Openen standaard()
{
    Openen o;
    o.startProgramma = [](const QString& programma, const QStringList& argumenten, const QString& werkmap) {
        if (programma.isEmpty()) return false;
        // The program reads nothing of ours: its input is the null device,
        // never the standard input of this program (a terminal or a pipe
        // that was meant for us). Its output and errors go where ours go.
        QProcess proces;
        proces.setProgram(programma);
        proces.setArguments(argumenten);
        proces.setWorkingDirectory(werkmap);
        proces.setStandardInputFile(QProcess::nullDevice());
        return proces.startDetached();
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
