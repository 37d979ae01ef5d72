#pragma once
// DV_foodpopup: the food item details window, modal.

#include "shell/Kindvenster.h"

namespace dv {

class DV_foodpopup final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_foodpopup();

    void Set_Taal() override;
};

} // namespace dv
