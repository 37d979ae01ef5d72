#include "DV_tb_lijsten.h"

#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"

namespace dv {

DV_tb_lijsten::DV_tb_lijsten()
    : Toolvenster({VensterId::Lijsten, Scherm::Lijsten, &Open_Lijsten, 8, "DV_tb_lijsten"})
{
    setWidget(new QWidget);
    Set_Taal();
}

void DV_tb_lijsten::Set_Taal() { setWindowTitle(Taal_Secties[11]); }

// The window has no list views yet: there is nothing to refill and no
// selection to act on.
void DV_tb_lijsten::Populate_Food_List_Custom() {}
void DV_tb_lijsten::Populate_Food_List_Favo() {}
void DV_tb_lijsten::CORE_show_info_mnu() {}
void DV_tb_lijsten::CORE_Add_To_Favo() {}
void DV_tb_lijsten::CORE_Del_Item() {}

} // namespace dv
