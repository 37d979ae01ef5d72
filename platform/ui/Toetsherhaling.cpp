#include "Toetsherhaling.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <array>
#include <optional>

namespace dv::platform {

namespace {

constexpr std::array<int, 4> Bewaakte_Toetsen = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Delete};

// Whether `w` types the key `toets`, so that its repeats go on typing: Enter
// a line in an editable multi-line box, Space and Delete in any editable box.
bool Typt(const QWidget* w, int toets)
{
    if (const auto* vak = qobject_cast<const QPlainTextEdit*>(w)) return !vak->isReadOnly();
    if (const auto* vak = qobject_cast<const QTextEdit*>(w)) return !vak->isReadOnly();
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter) return false;
    if (const auto* vak = qobject_cast<const QLineEdit*>(w)) return !vak->isReadOnly();
    if (const auto* vak = qobject_cast<const QAbstractSpinBox*>(w)) return !vak->isReadOnly();
    if (const auto* box = qobject_cast<const QComboBox*>(w))
        return box->isEditable() && box->lineEdit() && !box->lineEdit()->isReadOnly();
    return false;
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
        if (soort != QEvent::KeyPress && soort != QEvent::KeyRelease && soort != QEvent::ShortcutOverride)
            return false;
        auto* toets = static_cast<QKeyEvent*>(event);
        Staat* staat = Staat_Van(toets->key());
        if (!staat) return false;
        const auto* widget = qobject_cast<const QWidget*>(doel);
        if (!Herhaald(*staat, toets)) {
            if (soort == QEvent::KeyPress && widget) Begin(*staat, widget, toets->timestamp());
            return false;
        }
        // The window hands the key to its focused widget, where it is judged.
        if (!widget) return false;
        if (staat->begin && Vak(widget) == Vak(staat->begin) && Typt(widget, toets->key())) return false;
        // Taken: no shortcut runs on a repeat, and the press that follows
        // is dropped here too.
        if (soort == QEvent::ShortcutOverride) event->accept();
        return true;
    }

private:
    struct Staat {
        std::optional<ulong> druk; // the time of the last press, while it is not let go
        bool drukHerhaald = false; // and whether it was the keyboard's repeat
        std::optional<ulong> los;  // the time of the last release since
        bool losPaart = false;     // whether a press of that time is the keyboard's repeat
        // The widget that took the hold's first press, once one took it.
        QPointer<const QWidget> begin;
        bool beginGezocht = false; // the hold's first press has not reached a widget yet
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
            return toets->isAutoRepeat();
        }
        if (tijd != 0 && s.druk == tijd) return s.drukHerhaald; // this press seen again
        const bool herhaald = toets->isAutoRepeat() || (tijd != 0 && s.los == tijd && s.losPaart);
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
