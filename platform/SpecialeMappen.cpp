#include "SpecialeMappen.h"

#include <QDir>
#include <QStandardPaths>

namespace dv::platform {

QString specialeMap(int id)
{
    QStandardPaths::StandardLocation soort;
    if (id == Map_AppData) soort = QStandardPaths::GenericConfigLocation;
    else if (id == Map_Documenten) soort = QStandardPaths::DocumentsLocation;
    else if (id == Map_Bureaublad) soort = QStandardPaths::DesktopLocation;
    else return {};
    QString pad = QStandardPaths::writableLocation(soort);
    if (pad.isEmpty() || (id == Map_Bureaublad && !QDir(pad).exists())) pad = QDir::homePath();
    while (pad.size() > 1 && pad.endsWith(u'/')) pad.chop(1);
    return pad;
}

} // namespace dv::platform
