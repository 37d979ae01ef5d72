#pragma once
// DV_bestand: the profile and day settings dialog. Modal; `Bestand_Modus`
// says whether it starts a new day (0) or edits the open day (1).

#include "shell/Kindvenster.h"

namespace dv {

class DV_bestand final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_bestand();

protected:
    void Form_Load() override;
    void Form_Unload() override;
};

} // namespace dv
