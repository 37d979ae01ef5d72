#pragma once
// DV_tb_notities: the diary tool window (button 11 of the main toolbar).

#include "shell/Kindvenster.h"

namespace dv {

class DV_tb_notities final : public Toolvenster<Venster> {
    Q_OBJECT
public:
    DV_tb_notities();

    void Set_Taal() override;
};

} // namespace dv
