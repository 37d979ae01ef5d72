#pragma once
// DV_add_voedingsmiddel: the new food item dialog, modal without owner.

#include "shell/Kindvenster.h"

namespace dv {

class DV_add_voedingsmiddel final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_add_voedingsmiddel();
};

} // namespace dv
