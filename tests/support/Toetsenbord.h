#pragma once
// Keys as a window system gives them to the program: each key event to the
// window that has the keys when it comes (an open popup menu, else the modal
// window on top, else the active window), its press first as a shortcut,
// with a time stamp of its own, one event a turn of the event loop. So the
// keys after one that opened a box go on into that box, as a user's do, and
// a held key comes as a window system repeats it.

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace dv::test {

// How the window system repeats a held key.
enum class Herhaling {
    Gemarkeerd,   // X11 when Qt sees the next press queued: a release and a press of one time, both marked
    Ongemarkeerd, // X11 otherwise: a release and a press of one time stamp, neither marked
    Alleen_Druk,  // presses marked as repeats, no releases between them (Wayland, Windows)
};

inline constexpr Herhaling Alle_Herhalingen[] = {Herhaling::Gemarkeerd, Herhaling::Ongemarkeerd,
                                                 Herhaling::Alleen_Druk};

// About two seconds of a held key.
inline constexpr int Twee_Seconden = 60;

inline const char* Naam(Herhaling h)
{
    switch (h) {
    case Herhaling::Gemarkeerd: return "marked";
    case Herhaling::Ongemarkeerd: return "unmarked";
    case Herhaling::Alleen_Druk: return "presses_only";
    }
    return "";
}

// Whether the object with the focus accepts input methods, as Qt's input
// context knows it: Qt asks the focus object when it changes and when a
// widget calls QInputMethod::update for Qt::ImEnabled, and the context goes
// by that answer until it asks again, not by the object's state at a key.
class Invoerstaat : public QObject {
public:
    static bool Aanvaard() { return Van().aanvaard_; }
    // Starts following the focus, before the keys that rely on it.
    static Invoerstaat& Van()
    {
        static Invoerstaat* staat = new Invoerstaat;
        return *staat;
    }

protected:
    bool eventFilter(QObject* doel, QEvent* event) override
    {
        // QInputMethod::update asks the focus object.
        if (event->type() == QEvent::InputMethodQuery && !vraagt_ &&
            (static_cast<QInputMethodQueryEvent*>(event)->queries() & Qt::ImEnabled) &&
            doel == QGuiApplication::focusObject())
            aanvaard_ = Vraag(doel);
        return false;
    }

private:
    Invoerstaat() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [this](QObject* o) { aanvaard_ = Vraag(o); });
        aanvaard_ = Vraag(QGuiApplication::focusObject());
    }

    bool Vraag(QObject* o)
    {
        if (!o) return false;
        vraagt_ = true;
        QInputMethodQueryEvent vraag(Qt::ImEnabled);
        QCoreApplication::sendEvent(o, &vraag);
        vraagt_ = false;
        return vraag.value(Qt::ImEnabled).toBool();
    }

    bool aanvaard_ = false;
    bool vraagt_ = false;
};

class Toetsenbord {
public:
    // `toets` goes down.
    Toetsenbord& Druk(Qt::Key toets, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        klok() += 1000; // a new press, well after what came before
        return Event(QEvent::KeyPress, toets, mod, false);
    }
    // `toets` comes up.
    Toetsenbord& Los(Qt::Key toets, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        klok() += 80;
        return Event(QEvent::KeyRelease, toets, mod, false);
    }
    // `toets` pressed and let go.
    Toetsenbord& Tik(Qt::Key toets, Qt::KeyboardModifiers mod = Qt::NoModifier) { return Druk(toets, mod).Los(toets, mod); }
    // `toets` held down for `herhalingen` repeats of the keyboard, then let go.
    Toetsenbord& Houd(Qt::Key toets, int herhalingen, Herhaling hoe, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        return Druk(toets, mod).Herhaal(toets, herhalingen, hoe, mod).Los(toets, mod);
    }
    // The repeats of `toets`, which is down: after a press the keyboard's
    // delay, then its rate.
    Toetsenbord& Herhaal(Qt::Key toets, int herhalingen, Herhaling hoe, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        klok() += 500 - 33;
        for (int i = 0; i < herhalingen; ++i) {
            klok() += 33;
            if (hoe != Herhaling::Alleen_Druk) Event(QEvent::KeyRelease, toets, mod, hoe == Herhaling::Gemarkeerd);
            Event(QEvent::KeyPress, toets, mod, hoe != Herhaling::Ongemarkeerd);
        }
        return *this;
    }
    // An unmarked press or release of `toets` in the millisecond of the key
    // event before it.
    Toetsenbord& Zelfde_Tijd(QEvent::Type soort, Qt::Key toets, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        return Event(soort, toets, mod, false);
    }
    // A dead key `dood` tapped, then `letter`, as X11 gives them through Qt's
    // compose input context. The context takes each press before it reaches
    // the program while the object with the focus accepts input methods (as
    // Qt last asked it, Invoerstaat): the dead key's press is then kept back,
    // and the letter's press becomes the composed text `samen`, committed to
    // the object that has the focus then. Where the object with the focus
    // takes no input method, the dead key's press reaches the window as a key
    // without text, and the letter comes uncomposed. The releases always come
    // as keys.
    Toetsenbord& Dode_Toets(Qt::Key dood, Qt::Key letter, const QString& samen)
    {
        Invoerstaat::Van();
        Venster_Actief();
        auto bezig = std::make_shared<bool>(false); // the context holds the dead key
        klok() += 1000;
        const ulong druk = klok();
        Dan([=] {
            *bezig = Invoer_Aanvaard();
            if (!*bezig) Stuur(QEvent::KeyPress, dood, Qt::NoModifier, false, druk);
        });
        Los(dood);
        klok() += 1000;
        const ulong letterDruk = klok();
        Dan([=] {
            if (*bezig && Invoer_Aanvaard()) {
                QInputMethodEvent commit;
                commit.setCommitString(samen);
                QCoreApplication::sendEvent(Invoerdoel(), &commit);
            } else {
                Stuur(QEvent::KeyPress, letter, Qt::NoModifier, false, letterDruk);
            }
        });
        return Los(letter);
    }
    // `stap` runs between the keys (a check, or what a user does with the mouse).
    Toetsenbord& Dan(std::function<void()> stap)
    {
        stappen_.push_back({std::move(stap), {}});
        return *this;
    }
    // Another program's window is activated, and then one of the program's
    // own again, as the window system tells it: the program loses the
    // keyboard and gets it back, and sees nothing of the keys between (a
    // release that went to the other program).
    Toetsenbord& Weg_En_Terug()
    {
        for (const Qt::ApplicationState staat : {Qt::ApplicationInactive, Qt::ApplicationActive})
            Dan([staat] {
                QApplicationStateChangeEvent wissel(staat);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &wissel);
            });
        return *this;
    }
    // The keys after this wait until `klaar` holds.
    Toetsenbord& Wacht_Tot(std::function<bool()> klaar)
    {
        stappen_.push_back({{}, std::move(klaar)});
        return *this;
    }

    // Plays the script. Returns when it has run and every modal window that
    // its keys opened has closed again; one left open fails the test and is
    // closed.
    void Speel()
    {
        QPointer<QWidget> begin = QApplication::activeModalWidget();
        std::size_t i = 0;
        QEventLoop lus;
        QObject ontvanger;
        std::function<void()> beurt;
        beurt = [&] {
            if (i < stappen_.size()) {
                const Stap& stap = stappen_[i];
                if (stap.wacht && !stap.wacht()) {
                    QTimer::singleShot(5, &ontvanger, beurt);
                    return;
                }
                ++i;
                // The next step comes in the next turn, also inside a window
                // that this one opens.
                QTimer::singleShot(0, &ontvanger, beurt);
                if (stap.doe) stap.doe();
                return;
            }
            QWidget* open = QApplication::activeModalWidget();
            if (open && open != begin) {
                ADD_FAILURE() << "a window the keys opened stayed open: " << open->objectName().toStdString() << " "
                              << open->windowTitle().toStdString();
                if (auto* dialoog = qobject_cast<QDialog*>(open)) dialoog->reject();
                else open->close();
                QTimer::singleShot(0, &ontvanger, beurt);
                return;
            }
            lus.quit();
        };
        QTimer::singleShot(0, &ontvanger, beurt);
        // A bound on a script that never ends (a wait that never holds), not on its time.
        QTimer::singleShot(120000, &ontvanger, [&] {
            ADD_FAILURE() << "the keys did not all come: step " << i << " of " << stappen_.size();
            i = stappen_.size();
        });
        lus.exec();
        stappen_.clear();
    }

    // Time stamps as a window system gives them, in milliseconds: one clock
    // for every test of the program, so that no two tests' keys share one.
    static ulong& klok()
    {
        static ulong tijd = 10'000'000;
        return tijd;
    }

private:
    struct Stap {
        std::function<void()> doe;
        std::function<bool()> wacht;
    };

    Toetsenbord& Event(QEvent::Type soort, Qt::Key toets, Qt::KeyboardModifiers mod, bool herhaald)
    {
        const ulong tijd = klok();
        return Dan([=] { Stuur(soort, toets, mod, herhaald, tijd); });
    }

    // The window that takes the keys now. When the window that took the last
    // keys has gone and left no window active, the keys go back to the window
    // that had them before, as a window manager gives it the focus back.
    static QWidget* Doel()
    {
        static std::vector<QPointer<QWidget>> eerder; // the windows that took keys, the latest last
        QWidget* doel = QApplication::activePopupWidget();
        if (!doel) doel = QApplication::activeModalWidget();
        if (!doel) doel = QApplication::activeWindow();
        while (!doel && !eerder.empty()) {
            QWidget* w = eerder.back();
            if (w && w->isVisible()) {
                doel = w;
                QApplication::setActiveWindow(doel);
            } else {
                eerder.pop_back();
            }
        }
        if (doel && (eerder.empty() || eerder.back() != doel->window())) eerder.push_back(doel->window());
        return doel;
    }

    // The window that takes the keys, and the object with the focus there,
    // which an input method talks to.
    static QWindow* Sleutelvenster()
    {
        QWidget* doel = Doel();
        return doel ? doel->window()->windowHandle() : QGuiApplication::focusWindow();
    }
    static QObject* Invoerdoel()
    {
        QWindow* venster = Sleutelvenster();
        return venster ? venster->focusObject() : nullptr;
    }
    // A popup menu never becomes the window system's active window, so the
    // window whose menu closes stays active; Qt's offscreen platform makes
    // the menu active and leaves none when it closes. Makes the window that
    // takes the keys the active one again, as it is on the desktop.
    Toetsenbord& Venster_Actief()
    {
        Dan([] {
            QWindow* venster = Sleutelvenster();
            if (venster && venster != QGuiApplication::focusWindow()) venster->requestActivate();
        });
        return Wacht_Tot([] {
            QWindow* venster = Sleutelvenster();
            return !venster || venster == QGuiApplication::focusWindow();
        });
    }

    // Whether the input context takes the keys now (the window that takes
    // them made the active one first).
    static bool Invoer_Aanvaard()
    {
        return Invoerdoel() && Invoerstaat::Aanvaard();
    }

    static void Stuur(QEvent::Type soort, Qt::Key toets, Qt::KeyboardModifiers mod, bool herhaald, ulong tijd)
    {
        QWidget* doel = Doel();
        QWindow* venster = doel ? doel->window()->windowHandle() : QGuiApplication::focusWindow();
        if (!venster) return; // every window of the program has gone: the key goes to another program
        // A dead key gives no text of its own.
        const bool dood = toets >= Qt::Key_Dead_Grave && toets <= Qt::Key_Dead_Longsolidusoverlay;
        const char teken = toets == Qt::Key_Delete ? '\x7f' : dood ? '\0' : QTest::keyToAscii(toets);
        const QString tekst = teken ? QString(QChar::fromLatin1(teken)) : QString();
        // As Qt takes a key from the window system: a shortcut first, unless
        // the focused widget overrides it.
        if (soort == QEvent::KeyPress && qt_sendShortcutOverrideEvent(venster, tijd, toets, mod, tekst, herhaald)) return;
        QKeyEvent event(soort, toets, mod, tekst, herhaald);
        event.setTimestamp(tijd);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::sendEvent(venster, &event);
    }

    std::vector<Stap> stappen_;
};

} // namespace dv::test
