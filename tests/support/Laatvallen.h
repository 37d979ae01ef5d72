#pragma once
// A drop of a text on a widget as another program makes it: no source in this
// program, Copy and Move offered, Move proposed (Shift held), through the real
// drag-enter, drag-move and drop events. Header-only; needs a QApplication.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <utility>

namespace dv::test {

// Whether the drop of `tekst` on `doel` was accepted, and the action it
// answers the source with.
inline std::pair<bool, Qt::DropAction> Laat_Vallen_Van_Buiten(QWidget* doel, const QString& tekst)
{
    const QPoint plek(10, 10);
    QMimeData data;
    data.setText(tekst);
    const Qt::DropActions beide = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent binnen(plek, beide, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(doel, &binnen);
    QDragMoveEvent over(plek, beide, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(doel, &over);
    QDropEvent drop(QPointF(plek), beide, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(doel, &drop);
    return {drop.isAccepted(), drop.dropAction()};
}

} // namespace dv::test
