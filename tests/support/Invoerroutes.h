#pragma once
// Text brought into a box by every route a user has: typed key by key, the
// text of an input method or a dead key (a commit, no key press), a paste by
// Ctrl+V, by Shift+Insert and by the box's own menu (the middle button
// pastes the same way, from the selection), and a drop from another
// program. With the table of what each kind of box keeps of a character.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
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
    case Route::Menu: {
        QGuiApplication::clipboard()->setText(tekst);
        std::unique_ptr<QMenu> menu(regel ? regel->createStandardContextMenu() : vlak->createStandardContextMenu());
        // The item that names the paste shortcut.
        const QString plak = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* plakken = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().endsWith(plak)) plakken = a;
        ASSERT_NE(plakken, nullptr);
        ASSERT_TRUE(plakken->isEnabled());
        plakken->trigger();
        break;
    }
    case Route::Slepen: {
        QWidget* doel = vlak ? vlak->viewport() : box;
        QMimeData data;
        data.setText(tekst);
        const QPoint plek(doel->width() - 3, doel->height() / 2);
        QDragEnterEvent binnen(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        QDragMoveEvent boven(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &boven);
        QDropEvent neer(QPointF(plek), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &neer);
        break;
    }
    }
}

inline QString Inhoud(const QWidget* box)
{
    if (auto* regel = qobject_cast<const QLineEdit*>(box)) return regel->text();
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}

// What a box keeps of a text by any route, with "," as the locale's
// decimal separator.
struct Invoergeval {
    const char16_t* tekst;
    const char16_t* cijfers;  // a box of whole numbers
    const char16_t* decimaal; // a box of decimal numbers
    const char16_t* vrij;     // a box of stored text
    const char16_t* veld;     // a box of a field of the settings file
};

inline const std::vector<Invoergeval>& Invoergevallen()
{
    static const std::vector<Invoergeval> gevallen = {
        {u"7", u"7", u"7", u"7", u"7"},
        {u".", u"", u",", u".", u"."},
        {u",", u"", u",", u",", u","},
        {u"a", u"", u"", u"a", u"a"},
        {u"\u00e9", u"", u"", u"\u00e9", u"\u00e9"}, // é, from a dead key
        {u"\u0151", u"", u"", u"", u""},             // ő, outside Windows-1252
        {u"7x.5\u00e9", u"75", u"7,5", u"7x.5\u00e9", u"7x.5\u00e9"},
        {u"a\u00bd\u00be", u"", u"", u"a\u00bd\u00be", u"a"}, // the settings file's separators
    };
    return gevallen;
}

enum class Vaksoort { Cijfers, Decimaal, Vrij, Veld };

inline QString Verwacht(const Invoergeval& geval, Vaksoort soort)
{
    switch (soort) {
    case Vaksoort::Cijfers: return QString::fromUtf16(geval.cijfers);
    case Vaksoort::Decimaal: return QString::fromUtf16(geval.decimaal);
    case Vaksoort::Vrij: return QString::fromUtf16(geval.vrij);
    case Vaksoort::Veld: return QString::fromUtf16(geval.veld);
    }
    return {};
}

// A box of a window and what it keeps.
struct Invoervak {
    const char* naam;
    Vaksoort soort;
    const char* voor = "1"; // typed first (none in a box too short for it and the longest text)
};

// Every text of the table by every route into each box of `vakken`, which
// `vind` finds by name: the box holds what its kind keeps, behind what it
// held. `leeg` empties a box; `daarna` checks what follows from the box's
// text (a hidden field it feeds).
template <class Vind, class Leeg, class Daarna>
void Elke_Route(const std::vector<Invoervak>& vakken, Vind vind, Leeg leeg, Daarna daarna)
{
    for (const Invoervak& vak : vakken) {
        QWidget* box = vind(vak.naam);
        ASSERT_NE(box, nullptr) << vak.naam;
        for (Route route : Alle_Routes) {
            for (const Invoergeval& geval : Invoergevallen()) {
                const QString tekst = QString::fromUtf16(geval.tekst);
                SCOPED_TRACE(std::string(vak.naam) + ", " + Naam(route) + ", \"" + tekst.toStdString() + "\"");
                leeg(box);
                // A digit first, so that a refused text shows as the box kept
                // as it was.
                const QString voor = QString::fromLatin1(vak.voor);
                Breng(box, Route::Toetsen, voor);
                ASSERT_EQ(Inhoud(box), voor);
                Breng(box, route, tekst);
                EXPECT_EQ(Inhoud(box), voor + Verwacht(geval, vak.soort));
                daarna(vak.naam, box);
            }
        }
    }
}

} // namespace dv::test
