#include "DV_add_voedingsmiddel.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_add_voedingsmiddel::DV_add_voedingsmiddel()
    : Dialoogvenster(VensterId::Add_Voedingsmiddel, &Open_Add_Voedingsmiddel, "DV_add_voedingsmiddel", nullptr)
{
    setWindowTitle(Taal_Secties[3]);
}

} // namespace dv
