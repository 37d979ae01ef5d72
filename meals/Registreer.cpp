#include "Registreer.h"

#include "DV_tb_maaltijd.h"

namespace dv {

void Registreer_Meals()
{
    for (Maaltijd m : {Maaltijd::Ochtend, Maaltijd::Middag, Maaltijd::Avond}) {
        const VensterId id = DV_tb_maaltijd::Id(m);
        vensters().zet_opener(id, [id, m](Toon) { Open_Toolvenster<DV_tb_maaltijd>(id, m); });
    }
}

} // namespace dv
