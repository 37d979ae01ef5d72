#pragma once
// DV_export_html: the export dialog (HTML, DTA or XML report), modal, owned by
// the main window.

#include "shell/Kindvenster.h"

namespace dv {

class DV_export_html final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_export_html();
};

} // namespace dv
