#include "DV_foodpopup.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_foodpopup::DV_foodpopup() : Dialoogvenster(VensterId::Foodpopup, &Open_Foodpopup, "DV_foodpopup", nullptr)
{
    Set_Taal();
}

void DV_foodpopup::Set_Taal() { setWindowTitle(Taal_Secties[9]); }

} // namespace dv
