#include "DV_tb_meerdaags.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_tb_meerdaags::DV_tb_meerdaags()
    : Toolvenster({VensterId::Meerdaags, Scherm::Meerdaags, &Open_Meerdaags, 14, "DV_tb_meerdaags"})
{
    setWidget(new QWidget);
    Set_Taal();
}

void DV_tb_meerdaags::Set_Taal() { setWindowTitle(Taal_Secties[13]); }

// The window has no days loaded and no bars yet.
void DV_tb_meerdaags::Genereer_Voedingsbehoefte() {}

} // namespace dv
