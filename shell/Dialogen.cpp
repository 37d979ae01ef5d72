#include "Dialogen.h"

#include "shell/DV_properties.h"
#include "shell/DV_tb_internet_update.h"
#include "shell/DV_wizzard.h"
#include "shell/Kindvenster.h"

#include <QMdiArea>
#include <QPointer>

namespace dv {

namespace {
// The version check: one at a time.
bool Versiecontrole_Bezig = false;

void Open_Versiecontrole()
{
    if (Versiecontrole_Bezig || vensters().venster(VensterId::Internet_Update)) return;
    Versiecontrole_Bezig = true;
    struct Vrijgeven {
        ~Vrijgeven() { Versiecontrole_Bezig = false; }
    } vrijgeven;

    QPointer<DV_tb_internet_update> venster = new DV_tb_internet_update;
    if (QMdiArea* gebied = Kindvenster::Werkgebied()) gebied->addSubWindow(venster);
    venster->Laad();
    if (!venster) return;
    venster->show();
    venster->Connect();
    // Whatever ended the check, the window is closed now.
    if (venster) {
        venster->Unload();
        delete venster.data();
    }
}
} // namespace

int& Versiecontrole_Timeout()
{
    static int ms = 3000;
    return ms;
}

void Registreer_Shell_Dialogen()
{
    vensters().zet_opener(VensterId::Properties, [](Toon) {
        if (vensters().venster(VensterId::Properties)) return;
        Dialoogvenster::Toon_Modaal(new DV_properties(Hoofdvenster()));
    });
    vensters().zet_opener(VensterId::Wizzard, [](Toon) {
        if (vensters().venster(VensterId::Wizzard)) return;
        Dialoogvenster::Toon_Modaal(new DV_wizzard(Hoofdvenster()));
    });
    vensters().zet_opener(VensterId::Internet_Update, [](Toon) { Open_Versiecontrole(); });
}

} // namespace dv
