#pragma once
// A widget that takes dropped text: `Tekstdoel<QTreeWidget>`, ... accepts any
// drag that carries text, copies (the source keeps what it dragged) and hands
// the text to `Tekst_Gedropt` with whether it came from outside this program
// (no source widget here).

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace dv::platform {

template <class Widget>
class Tekstdoel : public Widget {
public:
    using Widget::Widget;

protected:
    virtual void Tekst_Gedropt(const QString& tekst, bool vanBuiten) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasText()) event->acceptProposedAction();
        else event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (event->mimeData()->hasText()) event->acceptProposedAction();
        else event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        if (!event->mimeData()->hasText()) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        Tekst_Gedropt(event->mimeData()->text(), event->source() == nullptr);
    }
};

} // namespace dv::platform
