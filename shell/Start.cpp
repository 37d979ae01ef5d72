#include "Start.h"

#include "DV_Core.h"
#include "Dialogen.h"
#include "Plaatjes.h"
#include "platform/ui/QtDialogen.h"
#include "platform/ui/QtMeldingen.h"
#include "platform/ui/QtOpenen.h"

#include <QApplication>

namespace dv {

int Start_Programma(QApplication& app)
{
    platform::installeerWidgetPlatform();
    platform::installeerWidgetDialogen();
    platform::installeerQtOpenen();
    Zet_Programma_Icoon();
    Registreer_Shell();
    Registreer_Shell_Dialogen();

    DV_Core venster;
    QObject::connect(&venster, &DV_Core::Afgesloten, &app, &QApplication::quit, Qt::QueuedConnection);
    venster.Form_Load();
    // A close during start-up (the user, or the updater) ends the program
    // before it becomes idle.
    if (!venster.isVisible()) return 0;
    return app.exec();
}

} // namespace dv
