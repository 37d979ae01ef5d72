#pragma once
// DV_tb_weegschaal: the food comparison tool window (button 16 of the main
// toolbar).

#include "shell/Kindvenster.h"

namespace dv {

class DV_tb_weegschaal final : public Toolvenster<Venster> {
    Q_OBJECT
public:
    DV_tb_weegschaal();

    void Set_Taal() override;
};

} // namespace dv
