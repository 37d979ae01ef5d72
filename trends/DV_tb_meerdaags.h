#pragma once
// DV_tb_meerdaags: the multi-day summary tool window (button 14 of the main
// toolbar).

#include "shell/Kindvenster.h"

namespace dv {

class DV_tb_meerdaags final : public Toolvenster<MeerdaagsVenster> {
    Q_OBJECT
public:
    DV_tb_meerdaags();

    void Set_Taal() override;
    void Genereer_Voedingsbehoefte() override;
    void Refresh_Meerdaagsuittreksel() override {}
};

} // namespace dv
