#pragma once
// A list whose focus shows also when no row can show it: a list without rows,
// or one that keeps no current row until an arrow key chooses one. While such
// a list has the focus, the style's focus mark stands round the inside of the
// list (a list marks its current row otherwise). The mark needs no frame: a
// list drawn without one shows its focus too.
//
// `Focuslijst<QTreeWidget>`, `Tekstdoel<Focuslijst<QTreeWidget>>`, ...

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace dv::platform {

template <class Lijst>
class Focuslijst : public Lijst {
public:
    using Lijst::Lijst;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        Lijst::focusInEvent(event);
        this->viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Lijst::focusOutEvent(event);
        this->viewport()->update();
    }

    void currentChanged(const QModelIndex& huidig, const QModelIndex& vorig) override
    {
        Lijst::currentChanged(huidig, vorig);
        // The mark round the list goes, or comes back, as a whole.
        if (huidig.isValid() != vorig.isValid()) this->viewport()->update();
    }

    void paintEvent(QPaintEvent* event) override
    {
        Lijst::paintEvent(event);
        if (!this->hasFocus() || this->currentIndex().isValid()) return;
        QPainter p(this->viewport());
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.rect = Zichtbaar_Deel();
        mark.backgroundColor = this->palette().color(QPalette::Base);
        this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
    }

private:
    // The part of the list's inside that no control laid over it hides (a
    // window may lay its status bar over the foot of a list).
    QRect Zichtbaar_Deel() const
    {
        QWidget* binnen = this->viewport();
        QRegion deel(binnen->rect());
        if (QWidget* ouder = this->parentWidget()) {
            // The children stand in their stacking order: those after the list lie over it.
            bool erover = false;
            for (QObject* kind : ouder->children()) {
                auto* w = qobject_cast<QWidget*>(kind);
                if (kind == this) erover = true;
                else if (erover && w && !w->isWindow() && w->isVisible())
                    deel -= QRect(binnen->mapFrom(ouder, w->pos()), w->size());
            }
        }
        return deel.boundingRect();
    }
};

} // namespace dv::platform
