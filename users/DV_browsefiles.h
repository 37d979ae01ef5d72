#pragma once
// DV_browsefiles: the day browser. Modal, owned by the main window.

#include "shell/Kindvenster.h"

namespace dv {

class DV_browsefiles final : public Dialoogvenster, public BrowsefilesVenster {
    Q_OBJECT
public:
    DV_browsefiles();

    void Set_Taal() override;
    void Unload() override { Dialoogvenster::Unload(); }
    void Refresh_GebruikersLijst() override {}
    void Refresh_Files() override {}

protected:
    void Form_Load() override;
};

} // namespace dv
