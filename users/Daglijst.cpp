#include "Daglijst.h"

namespace dv {

Daglijst::Daglijst(QWidget* ouder) : Keuzelijst(ouder)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    Zonder_Huidige_Rij_Bij_Focus();
}

} // namespace dv
