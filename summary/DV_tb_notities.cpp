#include "DV_tb_notities.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_tb_notities::DV_tb_notities()
    : Toolvenster({VensterId::Notities, Scherm::Notities, &Open_Notities, 11, "DV_tb_notities"})
{
    setWidget(new QWidget);
    Set_Taal();
}

void DV_tb_notities::Set_Taal() { setWindowTitle(Taal_Secties[12]); }

} // namespace dv
