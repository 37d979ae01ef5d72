#include "Toetsherhaling.h"

#include "Toetsregels.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <array>
#include <memory>
#include <optional>

namespace dv::platform {

namespace {

constexpr std::array<int, 5> Bewaakte_Toetsen = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Delete,
                                                  Qt::Key_Escape};

// Whether `w` types the key `toets`, so that its repeats go on typing: Enter
// a line in an editable multi-line box, Space and Delete in any editable box.
// Escape types nowhere.
bool Typt(const QWidget* w, int toets)
{
    if (toets == Qt::Key_Escape || !Is_Typvak(w)) return false;
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter)
        return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
    return true;
}

// The box that `w` is part of: an editable drop-down and a spin box type
// through a line edit of their own, which may take the keys itself; the two
// are one box.
const QWidget* Vak(const QWidget* w)
{
    const QWidget* ouder = w ? w->parentWidget() : nullptr;
    if (!ouder || !qobject_cast<const QLineEdit*>(w)) return w;
    if (const auto* box = qobject_cast<const QComboBox*>(ouder)) return box->lineEdit() == w ? ouder : w;
    if (qobject_cast<const QAbstractSpinBox*>(ouder)) return ouder;
    return w;
}

// The judgement. One key event is seen several times: by the window, then by
// the widget it goes to and the parents it goes on to, and a press first as
// its shortcut override; each sight of it gets the same answer (a press by
// its time stamp, once the window system gives one). Qt's test functions
// send keys without a time stamp (0): those are judged by their mark alone.
//
// A hold types only into the box that took its first press (the widget that
// first got that press): a box that gets the focus during the hold (a dialog
// or a box closed, a window changed) takes none of its repeats, nor does a
// box made in place of one that was destroyed.
class Toetsherhaling final : public QObject {
public:
    explicit Toetsherhaling(QObject* ouder) : QObject(ouder)
    {
        setObjectName(QStringLiteral("dv_toetsherhaling"));
    }

protected:
    bool eventFilter(QObject* doel, QEvent* event) override
    {
        const QEvent::Type soort = event->type();
        if (soort == QEvent::ApplicationStateChange) {
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                Toetsenbord_Kwijt();
            return false;
        }
        if (soort == QEvent::FocusOut) {
            Focus_Weg(qobject_cast<QWidget*>(doel), static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
        if (soort == QEvent::FocusIn) {
            // The menu bar may now stand in for a box (Invoer_Voor_Vak):
            // Qt asked it before it had the focus.
            if (qobject_cast<QMenuBar*>(doel)) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
            return false;
        }
        if (soort == QEvent::InputMethodQuery) return Invoer_Voor_Vak(doel, event);
        const auto* widget = qobject_cast<const QWidget*>(doel);
        if (soort == QEvent::InputMethod) return Verlaat_Menubalk(widget, event) && Naar_Vak(widget, event);
        if (soort != QEvent::KeyPress && soort != QEvent::KeyRelease && soort != QEvent::ShortcutOverride)
            return false;
        auto* toets = static_cast<QKeyEvent*>(event);
        if (Verlaat_Menubalk(widget, toets) && Naar_Vak(widget, toets)) return true;
        if (Vastgehouden(widget, toets)) {
            // Taken: no shortcut runs on a repeat, and the press that
            // follows is dropped here too.
            if (soort == QEvent::ShortcutOverride) event->accept();
            return true;
        }
        // The window hands the key to its focused widget, where it is judged.
        if (!widget) return false;
        if (Getypt_Met_Alt(widget, toets) || Opent_Menubalk(widget, toets)) {
            event->accept();
            return true;
        }
        if (soort == QEvent::ShortcutOverride && Menu_Wint(widget, toets)) {
            // Not the box's: the shortcut runs.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // The box that gave the focus to the menu bar as Alt alone marked it
    // (or as Escape shut a menu that F10 opened). It is kept while the bar's
    // menus open and shut, which take the focus from the bar and give it back
    // (Escape in a menu leaves the bar marked), and forgotten when the bar
    // loses the focus in any other way.
    void Focus_Weg(QWidget* widget, Qt::FocusReason reden)
    {
        if (!widget) return;
        if (qobject_cast<QMenuBar*>(widget)) {
            if (reden != Qt::PopupFocusReason) voorMenubalk_.clear();
        } else if (reden == Qt::MenuBarFocusReason) {
            voorMenubalk_ = widget;
        }
    }

    // The menu bar marked by Alt alone stands in for the box before it
    // towards the input method: a dead key typed now is composed as it is in
    // the box, and the text it makes ends the bar's mode and goes to the box
    // (Verlaat_Menubalk). Qt's input context takes a key (on X11 the compose
    // context, a dead key and the letter after it) only while the object
    // with the focus accepts input methods, which a menu bar does not: the
    // dead key would come to the bar as a key without text, and the letter
    // after it would reach the box uncomposed. The box answers the query.
    bool Invoer_Voor_Vak(QObject* doel, QEvent* vraag)
    {
        const auto* balk = qobject_cast<const QMenuBar*>(doel);
        QWidget* vak = voorMenubalk_;
        if (!balk || !vak || !balk->hasFocus()) return false;
        QCoreApplication::sendEvent(vak, vraag);
        return true;
    }

    // An event that ends the keyboard mode of the menu bar `balk` (a key that
    // is not the bar's, or an input method's text): the focus goes back to
    // the box that had it before Alt, which ends the mode, and the event goes
    // to that box as if the bar had not been marked (for a key the box's
    // shortcut override first, then the press, which the window hands to the
    // box now that it has the focus; a press that came without its override
    // is handed on here). When the focus cannot leave the bar, the event goes
    // on to the bar.
    bool Naar_Vak(const QWidget* balk, QEvent* event)
    {
        QWidget* vak = voorMenubalk_;
        if (!vak || !vak->isVisible() || !vak->isEnabled()) return false;
        vak->setFocus(Qt::MenuBarFocusReason);
        QWidget* nu = QApplication::focusWidget();
        if (!nu || nu == balk) return false;
        const std::unique_ptr<QEvent> doorgegeven(event->clone());
        QCoreApplication::sendEvent(nu, doorgegeven.get());
        event->setAccepted(doorgegeven->isAccepted());
        return true;
    }

    // Whether `toets`, on its way to `widget` (or to a window, when it is no
    // widget), is a repeat of a held key that does nothing there.
    bool Vastgehouden(const QWidget* widget, const QKeyEvent* toets)
    {
        Staat* staat = Staat_Van(toets->key());
        if (!staat) return false;
        if (!Herhaald(*staat, toets)) {
            if (toets->type() == QEvent::KeyPress && widget) Begin(*staat, widget, toets->timestamp());
            return false;
        }
        if (!widget) return false;
        return !(staat->begin && Vak(widget) == Vak(staat->begin) && Typt(widget, toets->key()));
    }

    // The program lost the keyboard (another program's window became
    // active): a key held now is let go where the program cannot see it.
    // Every hold ends; the next press of each key is a new one, also when Qt
    // marks it as a repeat: X11's marks are worked out from the releases that
    // reach the program, and the last one it saw of a held key may have been
    // a repeat's.
    void Toetsenbord_Kwijt()
    {
        for (Staat& s : staten_) {
            s.druk.reset();
            s.los.reset();
            s.losPaart = false;
            s.kwijt = true;
        }
    }

    struct Staat {
        std::optional<ulong> druk; // the time of the last press, while it is not let go
        bool drukHerhaald = false; // and whether it was the keyboard's repeat
        std::optional<ulong> los;  // the time of the last release since
        bool losPaart = false;     // whether a press of that time is the keyboard's repeat
        // The widget that took the hold's first press, once one took it.
        QPointer<const QWidget> begin;
        bool beginGezocht = false; // the hold's first press has not reached a widget yet
        // The program lost the keyboard since this key's last release or
        // press: a mark of a repeat on the next press is not to be trusted.
        bool kwijt = false;
    };

    Staat* Staat_Van(int toets)
    {
        for (std::size_t i = 0; i < Bewaakte_Toetsen.size(); ++i)
            if (Bewaakte_Toetsen[i] == toets) return &staten_[i];
        return nullptr;
    }

    // A sight of a new press that reaches `widget`: the first widget it
    // reaches took it (then it goes on to the parents). A press without a
    // time stamp cannot be told from the next one: the innermost widget it
    // reaches took it.
    static void Begin(Staat& s, const QWidget* widget, ulong tijd)
    {
        if (tijd != 0) {
            if (!s.beginGezocht) return;
        } else if (s.begin && (s.begin == widget || widget->isAncestorOf(s.begin))) {
            return;
        }
        s.begin = widget;
        s.beginGezocht = false;
    }

    static bool Herhaald(Staat& s, const QKeyEvent* toets)
    {
        const ulong tijd = toets->timestamp();
        if (toets->type() == QEvent::KeyRelease) {
            if (tijd == 0 || s.los != tijd) {
                // A key is never let go in the millisecond it went down: a
                // press of this time after such a release is a new one.
                s.losPaart = tijd != 0 && s.druk != tijd;
                s.los = tijd;
                s.druk.reset();
            }
            s.kwijt = false;
            return toets->isAutoRepeat();
        }
        if (tijd != 0 && s.druk == tijd) return s.drukHerhaald; // this press seen again
        const bool paar = tijd != 0 && s.los == tijd && s.losPaart;
        const bool herhaald = paar || (toets->isAutoRepeat() && (tijd == 0 || !s.kwijt));
        if (tijd != 0) s.kwijt = false;
        s.druk = tijd;
        s.drukHerhaald = herhaald;
        s.los.reset();
        if (!herhaald && (tijd != 0 || toets->type() == QEvent::ShortcutOverride)) {
            // A new hold: it has taken no widget yet.
            s.begin.clear();
            s.beginGezocht = true;
        }
        return herhaald;
    }

    std::array<Staat, Bewaakte_Toetsen.size()> staten_{};
    QPointer<QWidget> voorMenubalk_;
};

} // namespace

void Zet_Toetsherhaling()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    const QString naam = QStringLiteral("dv_toetsherhaling");
    if (app->findChild<QObject*>(naam, Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new Toetsherhaling(app));
}

} // namespace dv::platform
