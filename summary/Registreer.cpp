#include "Registreer.h"

#include "DV_tb_daguittreksel.h"
#include "DV_tb_notities.h"
#include "Printen.h"

namespace dv {

void Registreer_Summary()
{
    vensters().zet_opener(VensterId::Daguittreksel,
                          [](Toon) { Open_Toolvenster<DV_tb_daguittreksel>(VensterId::Daguittreksel); });
    vensters().zet_opener(VensterId::Notities, [](Toon) { Open_Toolvenster<DV_tb_notities>(VensterId::Notities); });
    diensten().Print_Daguittreksel = &Print_Daguittreksel;
    diensten().Print_Reisformulier = &Print_Reisformulier;
}

} // namespace dv
