#pragma once
// A drag of the selection of a text box, of several lines or of one, as the
// user makes one: the left button pressed on the selection and moved past
// the drag distance, so that the box starts its drag with the data it makes
// of the selection; then that data dragged over a box and let go. The
// offscreen platform ends the drag at once, before anything is dropped, and
// a drop's source is known only while the platform runs the drag: the
// drag's data is what tells the box its own drag.

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleHints>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace dv::test {

// A point of the viewport of `vak` on the character at `positie`.
inline QPoint Op_Teken(const QPlainTextEdit* vak, int positie)
{
    QTextCursor c(vak->document());
    c.setPosition(positie);
    const QRect voor = vak->cursorRect(c);
    c.setPosition(positie + 1);
    const QRect na = vak->cursorRect(c);
    const int x = na.top() == voor.top() ? (voor.center().x() + na.center().x()) / 2 : voor.center().x() + 2;
    return {x, voor.center().y()};
}

// A point of the viewport of `vak` at the cursor position `positie`.
inline QPoint Bij(const QPlainTextEdit* vak, int positie)
{
    QTextCursor c(vak->document());
    c.setPosition(positie);
    return vak->cursorRect(c).center();
}

// A point of `vak` on the middle of its selection.
inline QPoint Op_Teken(const QLineEdit* vak, int)
{
    const QRectF anker = vak->inputMethodQuery(Qt::ImAnchorRectangle).toRectF();
    const QRectF cursor = vak->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    return ((anker.center() + cursor.center()) / 2).toPoint();
}

// A point of `vak` at the cursor position `positie` (its selection stays).
inline QPoint Bij(QLineEdit* vak, int positie)
{
    const int van = vak->selectionStart(), lengte = int(vak->selectedText().size());
    const int cursor = vak->cursorPosition();
    vak->setCursorPosition(positie);
    const QPoint plek = vak->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().toPoint();
    if (lengte > 0) vak->setSelection(van, lengte);
    else vak->setCursorPosition(cursor);
    return plek;
}

// The widget of `vak` that takes the mouse and the drops.
inline QWidget* Vlak_Van(QPlainTextEdit* vak) { return vak->viewport(); }
inline QWidget* Vlak_Van(QLineEdit* vak) { return vak; }
inline int Selectiebegin(const QPlainTextEdit* vak) { return vak->textCursor().selectionStart(); }
inline int Selectiebegin(const QLineEdit* vak) { return vak->selectionStart(); }

// Presses the left button on the selection of `vak` and moves it past the
// drag distance: the box's drag of the selection. Gives its data (alive until
// events run), or nothing when no drag started.
template <class Vak>
const QMimeData* Begin_Sleep(Vak* vak)
{
    QWidget* vp = Vlak_Van(vak);
    const QPoint van = Op_Teken(vak, Selectiebegin(vak));
    QMouseEvent in(QEvent::MouseButtonPress, van, vp->mapToGlobal(van), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(vp, &in);
    const QPoint naar = van + QPoint(QGuiApplication::styleHints()->startDragDistance() + 4, 0);
    QMouseEvent over(QEvent::MouseMove, naar, vp->mapToGlobal(naar), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &over);
    // (The button's release goes to a drag the platform runs, not to the box.)
    const QDrag* sleep = vp->findChild<QDrag*>(QString(), Qt::FindDirectChildrenOnly);
    return sleep ? sleep->mimeData() : nullptr;
}

// `data` dragged over `doel` (a box's viewport, or a box of one line) and
// let go at `plek`, proposing `actie` (a move as with Shift held, a copy as
// with Ctrl): the action the drop answers (IgnoreAction when it was
// refused).
inline Qt::DropAction Laat_Vallen(QWidget* doel, QPoint plek, const QMimeData* data,
                                  Qt::DropAction actie = Qt::MoveAction)
{
    const Qt::DropActions kan = Qt::CopyAction | Qt::MoveAction;
    const Qt::KeyboardModifiers mod = actie == Qt::MoveAction ? Qt::ShiftModifier : Qt::ControlModifier;
    QDragEnterEvent binnen(plek, kan, data, Qt::LeftButton, mod);
    EXPECT_EQ(binnen.proposedAction(), actie);
    QApplication::sendEvent(doel, &binnen);
    if (!binnen.isAccepted()) return Qt::IgnoreAction;
    QDragMoveEvent boven(plek, kan, data, Qt::LeftButton, mod);
    QApplication::sendEvent(doel, &boven);
    QDropEvent neer(QPointF(plek), kan, data, Qt::LeftButton, mod);
    QApplication::sendEvent(doel, &neer);
    return neer.isAccepted() ? neer.dropAction() : Qt::IgnoreAction;
}

// The selection of `vak` dragged and let go at the cursor position
// `positie` of `doel` (the same box when none), proposing `actie`: the
// action the drop answers.
template <class Vak>
Qt::DropAction Sleep_Selectie(Vak* vak, int positie, Qt::DropAction actie = Qt::MoveAction, Vak* doel = nullptr)
{
    if (!doel) doel = vak;
    const QMimeData* data = Begin_Sleep(vak);
    EXPECT_NE(data, nullptr) << "no drag started";
    if (!data) return Qt::IgnoreAction;
    return Laat_Vallen(Vlak_Van(doel), Bij(doel, positie), data, actie);
}

} // namespace dv::test
