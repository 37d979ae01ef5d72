#include "DV_tb_weegschaal.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_tb_weegschaal::DV_tb_weegschaal()
    : Toolvenster({VensterId::Weegschaal, Scherm::Weegschaal, &Open_Weegschaal, 16, "DV_tb_weegschaal"})
{
    setWidget(new QWidget);
    Set_Taal();
}

void DV_tb_weegschaal::Set_Taal() { setWindowTitle(Taal_Secties[14]); }

} // namespace dv
