#include "Registreer.h"

#include "DV_add_voedingsmiddel.h"
#include "DV_foodpopup.h"
#include "DV_tb_lijsten.h"

namespace dv {

void Registreer_Foods()
{
    vensters().zet_opener(VensterId::Lijsten, [](Toon) { Open_Toolvenster<DV_tb_lijsten>(VensterId::Lijsten); });
    vensters().zet_opener(VensterId::Foodpopup, [](Toon) { Dialoogvenster::Toon_Modaal(new DV_foodpopup); });
    vensters().zet_opener(VensterId::Add_Voedingsmiddel,
                          [](Toon) { Dialoogvenster::Toon_Modaal(new DV_add_voedingsmiddel); });
}

} // namespace dv
