#include "Daglijst.h"

#include <QItemSelectionModel>

namespace dv {

Daglijst::Daglijst(QWidget* ouder) : Focuslijst(ouder)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
}

void Daglijst::focusInEvent(QFocusEvent* event)
{
    const bool zonder = !currentIndex().isValid();
    Focuslijst::focusInEvent(event);
    if (zonder && currentIndex().isValid()) selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

} // namespace dv
