#include "Focusstijl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPen>
#include <QStyleFactory>
#include <QStyleOption>

namespace dv::platform {

namespace {

// A tool button at least this high and wide has its mark a little inside its
// edge, where its panel's border does not cover it.
constexpr int Ruime_Knop = 20;

// The dotted line of the focus mark just inside `rand`: dark on a light
// `grond`, light on a dark one.
void Teken_Streep(QPainter* p, const QRect& rand, const QColor& grond)
{
    QPen pen(grond.lightness() < 128 ? Qt::white : Qt::black, 0);
    pen.setDashPattern({1.0, 1.0});
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(rand.adjusted(0, 0, -1, -1));
    p->restore();
}

// Follows whether the last input was a key and marks each window that opens
// meanwhile as one in which the keyboard moved the focus.
class Focus_Na_Toets final : public QObject {
public:
    explicit Focus_Na_Toets(QObject* ouder) : QObject(ouder) { setObjectName(QStringLiteral("dv_focus_na_toets")); }

protected:
    bool eventFilter(QObject* doel, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (event->spontaneous()) toetsenbord_ = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (event->spontaneous()) toetsenbord_ = false;
            break;
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(doel); toetsenbord_ && w && w->isWindow())
                w->setAttribute(Qt::WA_KeyboardFocusChange);
            break;
        default: break;
        }
        return false;
    }

private:
    bool toetsenbord_ = false;
};

} // namespace

void Zet_Focusstijl()
{
    if (QStyle* stijl = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new Focusstijl(stijl));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(QStringLiteral("dv_focus_na_toets"), Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new Focus_Na_Toets(app));
}

Focusstijl::Focusstijl(QStyle* basis) : QProxyStyle(basis) {}

void Focusstijl::drawPrimitive(PrimitiveElement element, const QStyleOption* optie, QPainter* p,
                               const QWidget* widget) const
{
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, optie, p, widget);
        return;
    }
    // As every style: only once the keyboard has moved the focus in the window.
    if (!(optie->state & State_KeyboardFocusChange)) return;
    const auto* mark = qstyleoption_cast<const QStyleOptionFocusRect*>(optie);
    const QColor grond = mark && mark->backgroundColor.isValid() ? mark->backgroundColor
                                                                  : optie->palette.color(QPalette::Window);
    Teken_Streep(p, optie->rect, grond);
}

void Focusstijl::drawControl(ControlElement element, const QStyleOption* optie, QPainter* p,
                             const QWidget* widget) const
{
    QProxyStyle::drawControl(element, optie, p, widget);
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (optie->state & State_Selected) &&
        !(optie->state & State_Sunken)) {
        // The menu bar in keyboard mode (Alt): Fusion marks an item only while
        // its menu is open.
        Teken_Streep(p, optie->rect.adjusted(1, 1, -1, -1), optie->palette.color(QPalette::Window));
        return;
    }
    if (!(optie->state & State_HasFocus)) return;
    if (element == CE_PushButton) {
        // Fusion shows a push button's focus by the colour of its frame only,
        // which a default button has anyway.
        QStyleOptionFocusRect mark;
        mark.QStyleOption::operator=(*optie);
        mark.rect = subElementRect(SE_PushButtonFocusRect, optie, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &mark, p, widget);
        return;
    }
    if (element != CE_ShapedFrame || !widget) return;
    const auto* kader = qstyleoption_cast<const QStyleOptionFrame*>(optie);
    if (!kader) return;
    if (qobject_cast<const QAbstractScrollArea*>(widget)) {
        if (kader->frameShape == QFrame::NoFrame) return;
        // The frame in the highlight colour, as a text box with the focus has it.
        p->save();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setPen(QPen(optie->palette.color(QPalette::Highlight).darker(125), 0));
        p->setBrush(Qt::NoBrush);
        p->drawRect(optie->rect.adjusted(0, 0, -1, -1));
        p->restore();
        return;
    }
    // Just inside the part of the control that shows (a banner may reach past
    // the edges of its window).
    QStyleOptionFocusRect mark;
    mark.QStyleOption::operator=(*optie);
    mark.rect = optie->rect.intersected(widget->visibleRegion().boundingRect()).adjusted(1, 1, -1, -1);
    proxy()->drawPrimitive(PE_FrameFocusRect, &mark, p, widget);
}

void Focusstijl::drawComplexControl(ComplexControl control, const QStyleOptionComplex* optie, QPainter* p,
                                    const QWidget* widget) const
{
    const auto* knop = qstyleoption_cast<const QStyleOptionToolButton*>(optie);
    if (control != CC_ToolButton || !knop || !(knop->state & State_HasFocus)) {
        QProxyStyle::drawComplexControl(control, optie, p, widget);
        return;
    }
    QStyleOptionToolButton zonder(*knop);
    zonder.state &= ~State_HasFocus;
    QProxyStyle::drawComplexControl(control, &zonder, p, widget);
    QStyleOptionFocusRect mark;
    mark.QStyleOption::operator=(*knop);
    const int rand = std::min(knop->rect.width(), knop->rect.height()) >= Ruime_Knop ? 2 : 0;
    mark.rect = knop->rect.adjusted(rand, rand, -rand, -rand);
    proxy()->drawPrimitive(PE_FrameFocusRect, &mark, p, widget);
}

int Focusstijl::styleHint(StyleHint hint, const QStyleOption* optie, const QWidget* widget,
                          QStyleHintReturn* terug) const
{
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, optie, widget, terug);
}

} // namespace dv::platform
