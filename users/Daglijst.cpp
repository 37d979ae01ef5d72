#include "Daglijst.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QStyleOptionFocusRect>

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
    viewport()->update();
}

void Daglijst::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}

void Daglijst::currentChanged(const QModelIndex& huidig, const QModelIndex& vorig)
{
    QTreeWidget::currentChanged(huidig, vorig);
    // The mark round the list goes, or comes back, as a whole.
    if (huidig.isValid() != vorig.isValid()) viewport()->update();
}

void Daglijst::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid()) return;
    QPainter p(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = viewport()->rect();
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
}

} // namespace dv
