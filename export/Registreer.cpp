#include "Registreer.h"

#include "DV_export_html.h"

namespace dv {

void Registreer_Export()
{
    vensters().zet_opener(VensterId::Export_Html, [](Toon) { Dialoogvenster::Toon_Modaal(new DV_export_html); });
}

} // namespace dv
