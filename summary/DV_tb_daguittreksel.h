#pragma once
// DV_tb_daguittreksel: the day summary tool window (button 13 of the main
// toolbar). With `Daguittreksel_Klein` at 1 it lays itself out small, 2400
// twips high.

#include "shell/Kindvenster.h"

namespace dv {

class DV_tb_daguittreksel final : public Toolvenster<DaguittrekselVenster> {
    Q_OBJECT
public:
    DV_tb_daguittreksel();

    void Set_Taal() override;
    void Maak_Voedingsbehoefte(const float& kj, const float& kcal, const float& fatU, const float& fatS,
                               const float& sodium, const float& protein, const float& carbs) override;
    void Refresh_Daguittreksel() override {}

protected:
    void Form_Load() override;
};

} // namespace dv
