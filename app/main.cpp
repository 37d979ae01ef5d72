// Dorvane Food: the personal nutrition diary.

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

int main(int argc, char** argv)
{
    // A file size limit is a failed write with its report, never the end of
    // the program with the typed work lost.
    dv::platform::Bestandsgrens_Als_Fout();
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
