#include "Opbouw.h"

#include <QEvent>
#include <QKeyEvent>

namespace dv::platform {

namespace {

// Presses its button on Enter. Qt's push button acts on Enter only as a
// dialog's (auto) default, which would also make it the button that Enter in
// any box presses; a tool button never acts on Enter.
class Enterdruk final : public QObject {
public:
    explicit Enterdruk(QAbstractButton* knop) : QObject(knop), knop_(knop) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter) return false;
        if ((toets->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (knop_->isEnabled() && knop_->isVisible()) knop_->click();
        return true;
    }

private:
    QAbstractButton* knop_;
};

} // namespace

void Zet_Enterdruk(QAbstractButton* knop) { knop->installEventFilter(new Enterdruk(knop)); }

} // namespace dv::platform
