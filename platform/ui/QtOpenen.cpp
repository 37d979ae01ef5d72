#include "QtOpenen.h"

#include "platform/Openen.h"

#include <QDesktopServices>

namespace dv::platform {

void installeerQtOpenen()
{
    openen().openUrl = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
}

} // namespace dv::platform
