#include "Daglijst.h"

#include <QItemSelectionModel>

namespace dv {

Daglijst::Daglijst(QWidget* ouder) : QTreeWidget(ouder)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
}

void Daglijst::focusInEvent(QFocusEvent* event)
{
    const bool zonder = !currentIndex().isValid();
    QTreeWidget::focusInEvent(event);
    if (zonder && currentIndex().isValid()) selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

} // namespace dv
