#include "Programma.h"

#include "export/Registreer.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "shell/Start.h"
#include "summary/Registreer.h"
#include "trends/Registreer.h"
#include "users/Registreer.h"
#include "platform/ui/Lettertypen.h"
#include "platform/Systeem.h"

#include <QApplication>
#include <QFontDatabase>

#include <thread>

namespace dv {

int Dorvane_Food(int& argc, char** argv)
{
    // A file size limit is a failed write with its report, never the end of
    // the program with the typed work lost.
    platform::Bestandsgrens_Als_Fout();
    QApplication app(argc, argv);
    // The splash, the first window, cannot draw a text before the font
    // database has read the system's fonts; that read runs beside the
    // building of the main window (its menus and toolbars need no font), and
    // whoever needs a font first waits for it.
    const std::jthread lettertypen([] { (void)QFontDatabase::families(); });
    QApplication::setApplicationName(QStringLiteral("Dorvane Food"));
    platform::Zet_Lettertypen();
    Registreer_Vensters();
    return Start_Programma(app);
}

void Registreer_Vensters()
{
    Registreer_Users();
    Registreer_Foods();
    Registreer_Meals();
    Registreer_Summary();
    Registreer_Trends();
    Registreer_Export();
}

} // namespace dv
