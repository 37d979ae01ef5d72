#include "Registreer.h"

#include "DV_bestand.h"
#include "DV_browsefiles.h"

namespace dv {

void Registreer_Users()
{
    vensters().zet_opener(VensterId::Bestand, [](Toon) { Dialoogvenster::Toon_Modaal(new DV_bestand); });
    vensters().zet_opener(VensterId::Browsefiles, [](Toon) { Dialoogvenster::Toon_Modaal(new DV_browsefiles); });
}

} // namespace dv
