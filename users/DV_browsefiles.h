#pragma once
// DV_browsefiles: the day browser. Modal, owned by the main window.

#include "shell/Kindvenster.h"

namespace dv {

class DV_browsefiles final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_browsefiles();

    void Set_Taal() override;

protected:
    void Form_Load() override;
};

} // namespace dv
