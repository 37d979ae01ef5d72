#include "Registreer.h"

#include "DV_tb_meerdaags.h"
#include "DV_tb_weegschaal.h"

namespace dv {

void Registreer_Trends()
{
    vensters().zet_opener(VensterId::Meerdaags, [](Toon) { Open_Toolvenster<DV_tb_meerdaags>(VensterId::Meerdaags); });
    vensters().zet_opener(VensterId::Weegschaal,
                          [](Toon) { Open_Toolvenster<DV_tb_weegschaal>(VensterId::Weegschaal); });
}

} // namespace dv
