#include "DV_export_html.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_export_html::DV_export_html()
    : Dialoogvenster(VensterId::Export_Html, &Open_Export_Html, "DV_export_html", Hoofdvenster())
{
    setWindowTitle(Taal_Secties[4]);
}

} // namespace dv
