#pragma once
// A widget that takes dropped text: `Tekstdoel<QTreeWidget>`, ... accepts any
// drag that carries text and hands the text to `Tekst_Gedropt` with whether it
// came from outside this program (no source widget here).
//
// A drop is always a copy: the drag is told Copy on entering, on moving and on
// the drop, whatever action it proposes, so another program never deletes what
// the user dragged. A drop that `Tekst_Gedropt` refuses is ignored with no
// action (`Geweigerd`), so the source is told that nothing was done.

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace dv::platform {

// Answers a drop that was not taken: nothing was done (no action), not a copy.
inline void Geweigerd(QDropEvent* event)
{
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

// Accepts a drag of text that may be copied, as a copy, and returns true;
// ignores any other. Every drop target of the program answers through it.
inline bool Als_Kopie(QDropEvent* event)
{
    if (!event->mimeData()->hasText() || !(event->possibleActions() & Qt::CopyAction)) {
        Geweigerd(event);
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

template <class Widget>
class Tekstdoel : public Widget {
public:
    using Widget::Widget;

protected:
    // Returns whether the drop was taken.
    virtual bool Tekst_Gedropt(const QString& tekst, bool vanBuiten) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override { Als_Kopie(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Als_Kopie(event); }
    void dropEvent(QDropEvent* event) override
    {
        if (!Als_Kopie(event)) return;
        if (!Tekst_Gedropt(event->mimeData()->text(), event->source() == nullptr)) Geweigerd(event);
    }
};

} // namespace dv::platform
