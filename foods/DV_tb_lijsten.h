#pragma once
// DV_tb_lijsten: the food lists tool window (button 8 of the main toolbar).

#include "shell/Kindvenster.h"

namespace dv {

class DV_tb_lijsten final : public Toolvenster<LijstenVenster> {
    Q_OBJECT
public:
    DV_tb_lijsten();

    void Set_Taal() override;
    void Populate_Food_List_Custom() override;
    void Populate_Food_List_Favo() override;
    void CORE_show_info_mnu() override;
    void CORE_Add_To_Favo() override;
    void CORE_Del_Item() override;
};

} // namespace dv
