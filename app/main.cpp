// Dorvane Food: the personal nutrition diary.

#include "export/Registreer.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "shell/Start.h"
#include "summary/Registreer.h"
#include "trends/Registreer.h"
#include "users/Registreer.h"
#include "platform/ui/Lettertypen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane Food"));
    dv::platform::Zet_Lettertypen();
    dv::Registreer_Users();
    dv::Registreer_Foods();
    dv::Registreer_Meals();
    dv::Registreer_Summary();
    dv::Registreer_Trends();
    dv::Registreer_Export();
    return dv::Start_Programma(app);
}
