#pragma once
// Text brought into a box by every route a user has: typed key by key, the
// text of an input method or a dead key (a commit, no key press), a paste by
// Ctrl+V, by Shift+Insert and by the box's own menu (the middle button
// pastes the same way, from the selection), and a drop from another
// program. With the table of what each kind of box keeps of a text, from an
// empty box and from a text the rule refuses that the program put in, with
// an undo in the middle.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace dv::test {

enum class Route { Toetsen, Invoermethode, Ctrl_V, Shift_Insert, Menu, Slepen };

inline constexpr Route Alle_Routes[] = {Route::Toetsen, Route::Invoermethode, Route::Ctrl_V,
                                        Route::Shift_Insert, Route::Menu, Route::Slepen};

inline const char* Naam(Route r)
{
    switch (r) {
    case Route::Toetsen: return "typed";
    case Route::Invoermethode: return "input method";
    case Route::Ctrl_V: return "Ctrl+V";
    case Route::Shift_Insert: return "Shift+Insert";
    case Route::Menu: return "the box's menu";
    case Route::Slepen: return "dropped";
    }
    return "";
}

namespace invoer_detail {

inline void Toets(QWidget* box, int toets, Qt::KeyboardModifiers mod, const QString& tekst)
{
    QKeyEvent in(QEvent::KeyPress, toets, mod, tekst);
    QApplication::sendEvent(box, &in);
    QKeyEvent los(QEvent::KeyRelease, toets, mod, tekst);
    QApplication::sendEvent(box, &los);
}

} // namespace invoer_detail

// Picks the item of `box`'s own menu that names the shortcut of `item`
// (Undo, Redo, Cut, Paste ...), as the user picks it. A line edit's menu
// pops up as the user asks for it (from the keyboard); a text box's runs a
// loop of its own, so it is made as the box makes it.
inline void Kies_Uit_Menu(QWidget* box, QKeySequence::StandardKey item)
{
    auto* regel = qobject_cast<QLineEdit*>(box);
    auto* vlak = qobject_cast<QPlainTextEdit*>(box);
    ASSERT_TRUE(regel || vlak) << box->objectName().toStdString();
    std::unique_ptr<QMenu> eigen;
    QMenu* menu = nullptr;
    if (regel) {
        QContextMenuEvent vraag(QContextMenuEvent::Keyboard, QPoint(2, 2), regel->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(regel, &vraag);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    } else {
        eigen.reset(vlak->createStandardContextMenu());
        menu = eigen.get();
    }
    ASSERT_NE(menu, nullptr);
    const QString naam = u'\t' + QKeySequence(item).toString(QKeySequence::NativeText);
    QAction* gekozen = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(naam)) gekozen = a;
    ASSERT_NE(gekozen, nullptr) << naam.toStdString();
    ASSERT_TRUE(gekozen->isEnabled()) << naam.toStdString();
    gekozen->trigger();
    if (regel) menu->close();
}

// `tekst` dragged from another program and let go at `plek` of `doel` (a
// line edit, or a text box's viewport).
inline void Laat_Vallen(QWidget* doel, const QString& tekst, QPoint plek)
{
    QMimeData data;
    data.setText(tekst);
    QDragEnterEvent binnen(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &binnen);
    QDragMoveEvent boven(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &boven);
    QDropEvent neer(QPointF(plek), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(doel, &neer);
}

// Where a line edit shows its cursor.
inline QPoint Getoonde_Cursor(const QLineEdit* box)
{
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().toPoint();
}

// Brings `tekst` into `box` (a line edit or a text box of several lines) by
// `route`, at the box's cursor (a drop: at the end of a line edit's text).
inline void Breng(QWidget* box, Route route, const QString& tekst)
{
    using invoer_detail::Toets;
    auto* regel = qobject_cast<QLineEdit*>(box);
    auto* vlak = qobject_cast<QPlainTextEdit*>(box);
    ASSERT_TRUE(regel || vlak) << box->objectName().toStdString();
    switch (route) {
    case Route::Toetsen:
        for (QChar c : tekst) {
            const int toets = c == u'\r' ? int(Qt::Key_Return) : c == u'\b' ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
            Toets(box, toets, Qt::NoModifier, QString(c));
        }
        break;
    case Route::Invoermethode: {
        QInputMethodEvent commit;
        commit.setCommitString(tekst);
        QApplication::sendEvent(box, &commit);
        break;
    }
    case Route::Ctrl_V:
        QGuiApplication::clipboard()->setText(tekst);
        Toets(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        break;
    case Route::Shift_Insert:
        QGuiApplication::clipboard()->setText(tekst);
        Toets(box, Qt::Key_Insert, Qt::ShiftModifier, QString());
        break;
    case Route::Menu:
        QGuiApplication::clipboard()->setText(tekst);
        Kies_Uit_Menu(box, QKeySequence::Paste);
        break;
    case Route::Slepen: {
        QWidget* doel = vlak ? vlak->viewport() : box;
        Laat_Vallen(doel, tekst, QPoint(doel->width() - 3, doel->height() / 2));
        break;
    }
    }
}

inline QString Inhoud(const QWidget* box)
{
    if (auto* regel = qobject_cast<const QLineEdit*>(box)) return regel->text();
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}

// A key pressed and let go in `box`, as the user presses it.
inline void Druk(QWidget* box, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tekst = {})
{
    invoer_detail::Toets(box, toets, mod, tekst);
}

// Ctrl+Z in `box`.
inline void Ongedaan(QWidget* box) { invoer_detail::Toets(box, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")); }

// The ways a user or the program undoes or redoes: the key the platform
// binds (the first of its bindings: Ctrl+Z, and Ctrl+Y on Qt's offscreen
// platform), Ctrl+Shift+Z as X11 sends it (the letter with both modifiers
// and the control character Ctrl gives: the redo key of X11's binding,
// which Qt binds on every platform), the box's own menu, and the program's
// call of undo() or redo().
enum class Herroep { Platformtoets, X11_Ctrl_Shift_Z, Menu, Programma };

inline constexpr Herroep Alle_Herroepingen[] = {Herroep::Platformtoets, Herroep::X11_Ctrl_Shift_Z, Herroep::Menu,
                                               Herroep::Programma};

inline const char* Naam(Herroep h)
{
    switch (h) {
    case Herroep::Platformtoets: return "the platform's key";
    case Herroep::X11_Ctrl_Shift_Z: return "Ctrl+Shift+Z as X11 sends it";
    case Herroep::Menu: return "the box's menu";
    case Herroep::Programma: return "the program's call";
    }
    return "";
}

namespace invoer_detail {

// A key combination pressed as a window system sends it: with Ctrl, a letter
// brings its control character as text.
inline void Combinatie(QWidget* box, QKeyCombination k)
{
    const int toets = int(k.key());
    const bool letter = toets >= Qt::Key_A && toets <= Qt::Key_Z;
    const QString tekst = (k.keyboardModifiers() & Qt::ControlModifier) && letter
                              ? QString(QChar(char16_t(toets - Qt::Key_A + 1)))
                              : QString();
    Toets(box, toets, k.keyboardModifiers(), tekst);
}

inline void Herroep_Met(QLineEdit* box, Herroep route, bool opnieuw)
{
    const QKeySequence::StandardKey actie = opnieuw ? QKeySequence::Redo : QKeySequence::Undo;
    switch (route) {
    case Herroep::Platformtoets: Combinatie(box, QKeySequence::keyBindings(actie).value(0)[0]); break;
    case Herroep::X11_Ctrl_Shift_Z:
        if (opnieuw) Combinatie(box, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z));
        else Combinatie(box, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
        break;
    case Herroep::Menu: Kies_Uit_Menu(box, actie); break;
    case Herroep::Programma:
        if (opnieuw) box->redo();
        else box->undo();
        break;
    }
}

} // namespace invoer_detail

// An undo of the last change in `box` by `route` (X11's undo key is Ctrl+Z).
inline void Maak_Ongedaan(QLineEdit* box, Herroep route) { invoer_detail::Herroep_Met(box, route, false); }
// A redo by `route`.
inline void Doe_Opnieuw(QLineEdit* box, Herroep route) { invoer_detail::Herroep_Met(box, route, true); }

// Whether the selection and the cursor of `box` lie inside its text, as the
// box draws them: what the next change replaces, or where it goes.
inline testing::AssertionResult Binnen_De_Tekst(const QLineEdit* box)
{
    const int n = int(box->text().size()), c = box->cursorPosition();
    if (c < 0 || c > n) return testing::AssertionFailure() << "the cursor at " << c << " of " << n;
    if (!box->hasSelectedText()) return testing::AssertionSuccess();
    const int begin = box->selectionStart(), eind = box->selectionEnd();
    if (begin < 0 || eind > n || begin >= eind || (c != begin && c != eind))
        return testing::AssertionFailure() << "a selection of " << begin << " to " << eind << " with the cursor at "
                                           << c << " in \"" << box->text().toStdString() << "\"";
    return testing::AssertionSuccess();
}

// What a box keeps of a text by any route, with "," as the locale's
// decimal separator.
struct Invoergeval {
    std::u16string_view tekst; // may hold a NUL
    const char16_t* cijfers;  // a box of whole numbers
    const char16_t* decimaal; // a box of decimal numbers
    const char16_t* vrij;     // a box of one line of stored text
    const char16_t* veld;     // a box of a field of the settings file
    const char16_t* vlak;     // a box of several lines of stored text, in which Tab moves on
    // Whether a key can give the text, one character a key: a lone
    // combining accent or a control character comes only by the other
    // routes.
    bool getypt = true;
};

inline const std::vector<Invoergeval>& Invoergevallen()
{
    static constexpr char16_t Stuurtekens[] = u"a\x00" u"b\r\n\x1b\t\x7f" u"c\rd";
    static const std::vector<Invoergeval> gevallen = {
        {u"7", u"7", u"7", u"7", u"7", u"7"},
        {u".", u"", u",", u".", u".", u"."},
        {u",", u"", u",", u",", u",", u","},
        {u"a", u"", u"", u"a", u"a", u"a"},
        {u"\u00e9", u"", u"", u"\u00e9", u"\u00e9", u"\u00e9"}, // é, from a dead key
        {u"\u0151", u"", u"", u"", u"", u""},                     // ő, outside Windows-1252
        {u"7x.5\u00e9", u"75", u"7,5", u"7x.5\u00e9", u"7x.5\u00e9", u"7x.5\u00e9"},
        {u"a\u00bd\u00be", u"", u"", u"a\u00bd\u00be", u"a", u"a\u00bd\u00be"}, // the settings file's separators
        // Digits of other scripts are no digits of a number box.
        {u"\uff13\u0663", u"", u"", u"", u"", u""},
        // An accent written after its letter, as text copied from many
        // programs is: the one letter é, which the code page holds.
        {u"cafe\u0301", u"", u"", u"caf\u00e9", u"caf\u00e9", u"caf\u00e9", false},
        // Control characters: none is kept; a line break or a tab in a box
        // of one line is a blank, a line break in a box of several lines
        // one line break.
        {std::u16string_view(Stuurtekens, std::size(Stuurtekens) - 1), u"", u"", u"ab  c d", u"ab  c d", u"ab\nc\nd",
         false},
    };
    return gevallen;
}

enum class Vaksoort { Cijfers, Decimaal, Vrij, Veld };

inline QString Verwacht(const Invoergeval& geval, Vaksoort soort, bool regels = false)
{
    switch (soort) {
    case Vaksoort::Cijfers: return QString::fromUtf16(geval.cijfers);
    case Vaksoort::Decimaal: return QString::fromUtf16(geval.decimaal);
    case Vaksoort::Vrij: return QString::fromUtf16(regels ? geval.vlak : geval.vrij);
    case Vaksoort::Veld: return QString::fromUtf16(geval.veld);
    }
    return {};
}

// A box of a window and what it keeps.
struct Invoervak {
    const char* naam;
    Vaksoort soort;
    const char* voor = "1"; // typed first (none in a box too short for it and the longest text)
    int limiet = 0;         // the characters it takes (0: more than any text of the table)
};

namespace invoer_detail {

// A text the rule refuses, as a stored value may hold it: a number with a
// sign, a text with a tab.
inline QString Geweigerde_Begintekst(Vaksoort soort)
{
    switch (soort) {
    case Vaksoort::Cijfers:
    case Vaksoort::Decimaal: return QStringLiteral("-");
    case Vaksoort::Vrij: return QStringLiteral("\t");
    case Vaksoort::Veld: return QStringLiteral("\u00bd");
    }
    return {};
}

inline void Zet(QWidget* box, const QString& tekst)
{
    if (auto* regel = qobject_cast<QLineEdit*>(box)) regel->setText(tekst);
    else qobject_cast<QPlainTextEdit*>(box)->setPlainText(tekst);
}

inline void Naar_Eind(QWidget* box)
{
    if (auto* regel = qobject_cast<QLineEdit*>(box)) regel->end(false);
    else qobject_cast<QPlainTextEdit*>(box)->moveCursor(QTextCursor::End);
}

inline void Naar_Begin(QWidget* box)
{
    if (auto* regel = qobject_cast<QLineEdit*>(box)) regel->home(false);
    else qobject_cast<QPlainTextEdit*>(box)->moveCursor(QTextCursor::Start);
}

} // namespace invoer_detail

// Every text of the table by every route into each box of `vakken`, which
// `vind` finds by name: the box holds what its kind keeps, behind what it
// held. Then the same from a text the rule refuses that the program put in,
// two characters the rule refuses: the first deleted, then the last, which
// Ctrl+Z brings back; the text brought in, undone by Ctrl+Z and brought in
// again keeps the same each time, within the box's limit. `leeg` empties a box; `daarna` checks what follows from
// the box's text (a hidden field it feeds).
template <class Vind, class Leeg, class Daarna>
void Elke_Route(const std::vector<Invoervak>& vakken, Vind vind, Leeg leeg, Daarna daarna)
{
    using namespace invoer_detail;
    for (const Invoervak& vak : vakken) {
        QWidget* box = vind(vak.naam);
        ASSERT_NE(box, nullptr) << vak.naam;
        const bool regels = qobject_cast<QPlainTextEdit*>(box) != nullptr;
        for (Route route : Alle_Routes) {
            for (const Invoergeval& geval : Invoergevallen()) {
                if (route == Route::Toetsen && !geval.getypt) continue;
                const QString tekst = QString::fromUtf16(geval.tekst.data(), qsizetype(geval.tekst.size()));
                SCOPED_TRACE(std::string(vak.naam) + ", " + Naam(route) + ", \"" + tekst.toStdString() + "\"");
                leeg(box);
                // A digit first, so that a refused text shows as the box kept
                // as it was.
                const QString voor = QString::fromLatin1(vak.voor);
                Breng(box, Route::Toetsen, voor);
                ASSERT_EQ(Inhoud(box), voor);
                Breng(box, route, tekst);
                const QString verwacht = Verwacht(geval, vak.soort, regels);
                // What fits behind `ervoor` within the limit.
                const auto passend = [&](const QString& ervoor) {
                    return vak.limiet > 0 ? verwacht.left(std::max<qsizetype>(vak.limiet - ervoor.size(), 0))
                                          : verwacht;
                };
                EXPECT_EQ(Inhoud(box), voor + passend(voor));
                daarna(vak.naam, box);

                const QString geweigerd = Geweigerde_Begintekst(vak.soort);
                Zet(box, geweigerd + geweigerd);
                Naar_Begin(box);
                Druk(box, Qt::Key_Delete);
                Naar_Eind(box);
                Druk(box, Qt::Key_Backspace);
                ASSERT_EQ(Inhoud(box), QString());
                Ongedaan(box);
                // A text box of several lines undoes the two deletes as one.
                const QString begin = Inhoud(box);
                ASSERT_TRUE(begin == geweigerd || (regels && begin == geweigerd + geweigerd))
                    << "an undo brings back what the box held";
                const QString erbij = passend(begin);
                for (int keer = 0; keer < 2; ++keer) {
                    SCOPED_TRACE(keer == 0 ? "after an undo" : "after a second undo");
                    Naar_Eind(box);
                    Breng(box, route, tekst);
                    EXPECT_EQ(Inhoud(box), begin + erbij);
                    // (When nothing came in, Ctrl+Z would undo the delete.)
                    if (erbij.isEmpty()) continue;
                    Ongedaan(box);
                    EXPECT_EQ(Inhoud(box), begin) << "what came in is one step that Ctrl+Z undoes";
                }
            }
        }
    }
}

} // namespace dv::test
