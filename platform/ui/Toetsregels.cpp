#include "Toetsregels.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace dv::platform {

namespace {

// The keys that a text box keeps even where a menu item carries one of them.
bool Bewerktoets(const QKeyEvent* toets)
{
    for (const QKeySequence::StandardKey k : {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
                                              QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (toets->matches(k)) return true;
    return false;
}

// Whether `actie` can run: enabled and shown, and not an item of a disabled
// menu (Qt would run its shortcut there; the program's menus refuse it).
bool Kan_Lopen(const QAction* actie)
{
    if (!actie->isEnabled() || !actie->isVisible()) return false;
    for (const QObject* o : actie->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(o))
            if (menu->menuAction() != actie && !Kan_Lopen(menu->menuAction())) return false;
    return true;
}

bool Draagt(const QAction* actie, const QKeySequence& toets)
{
    const QList<QKeySequence> sneltoetsen = actie->shortcuts();
    return sneltoetsen.contains(toets) && Kan_Lopen(actie);
}

// Whether an item of `menu` or of the menus under it carries `toets` for the
// whole window.
bool Menu_Draagt(const QWidget* menu, const QKeySequence& toets)
{
    for (const QAction* actie : menu->actions()) {
        if (const QMenu* onder = actie->menu()) {
            if (Menu_Draagt(onder, toets)) return true;
        } else if ((actie->shortcutContext() == Qt::WindowShortcut ||
                    actie->shortcutContext() == Qt::ApplicationShortcut) &&
                   Draagt(actie, toets)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Is_Typvak(const QWidget* w)
{
    if (const auto* vak = qobject_cast<const QLineEdit*>(w)) return !vak->isReadOnly();
    if (const auto* vak = qobject_cast<const QPlainTextEdit*>(w)) return !vak->isReadOnly();
    if (const auto* vak = qobject_cast<const QTextEdit*>(w)) return !vak->isReadOnly();
    if (const auto* vak = qobject_cast<const QAbstractSpinBox*>(w)) return !vak->isReadOnly();
    if (const auto* box = qobject_cast<const QComboBox*>(w))
        return box->isEditable() && box->lineEdit() && !box->lineEdit()->isReadOnly();
    return false;
}

bool Getypt_Met_Alt(const QWidget* w, const QKeyEvent* toets)
{
    return toets->type() == QEvent::KeyPress && (toets->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) &&
           !toets->text().isEmpty() && Is_Typvak(w);
}

bool Menu_Wint(const QWidget* w, const QKeyEvent* toets)
{
    if (!w || toets->key() == 0 || toets->key() == Qt::Key_unknown || Bewerktoets(toets)) return false;
    const QKeySequence sneltoets(
        QKeyCombination(toets->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(toets->key())));
    // The items of the widgets round `w`, as their shortcut's context reaches
    // it, up to its window; a shortcut of an item in a tool window (a child
    // window of the main window) reaches only that window's widgets.
    for (const QWidget* rond = w; rond; rond = rond->parentWidget()) {
        for (const QAction* actie : rond->actions())
            if ((rond == w || actie->shortcutContext() != Qt::WidgetShortcut) && Draagt(actie, sneltoets)) return true;
        if (rond->isWindow()) {
            // The items of the window's menu bar, reached through their menus.
            for (const QMenuBar* balk : rond->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
                if (balk->isVisible() && balk->isEnabled() && Menu_Draagt(balk, sneltoets)) return true;
            break;
        }
    }
    return false;
}

bool Opent_Menubalk(const QWidget* w, const QKeyEvent* toets)
{
    if (toets->type() != QEvent::KeyPress || toets->key() != Qt::Key_F10 ||
        (toets->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !w)
        return false;
    const QWidget* venster = w->window();
    for (QMenuBar* balk : venster->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
        if (!balk->isVisible() || !balk->isEnabled()) continue;
        for (QAction* actie : balk->actions()) {
            if (actie->isVisible() && actie->isEnabled() && actie->menu()) {
                balk->setActiveAction(actie);
                return true;
            }
        }
    }
    return false;
}

bool Verlaat_Menubalk(const QWidget* w, const QEvent* event)
{
    const QEvent::Type soort = event->type();
    if (soort != QEvent::KeyPress && soort != QEvent::ShortcutOverride && soort != QEvent::InputMethod) return false;
    if (!qobject_cast<const QMenuBar*>(w) || !w->hasFocus() || QApplication::activePopupWidget()) return false;
    if (soort == QEvent::InputMethod) {
        const auto* invoer = static_cast<const QInputMethodEvent*>(event);
        return !invoer->commitString().isEmpty() || !invoer->preeditString().isEmpty();
    }
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_F10:
        return false;
    default:
        return true;
    }
}

} // namespace dv::platform
