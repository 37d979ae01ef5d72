// An undo or a redo in a box of one line gives back a text the box held,
// with its selection and cursor inside the text as shown, and the next
// change goes where the cursor is shown: for every kind of box (a rule of
// each kind, an editable drop-down's line, the search box's rule within Qt's
// maximum length), by every route of the undo and the redo and of the
// change.

#include "platform/Systeem.h"
#include "platform/ui/Typlimiet.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/Slepen_In_Vak.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>

namespace dv::platform {
namespace {

using test::Herroep;
using test::Route;

// A kind of box, the text it starts from and what each step brings in.
struct Regelvak {
    const char* naam;
    Invoersoort soort;
    int limiet;      // the rule's limit
    int lengte;      // Qt's maximum length (the search box's), which cuts first
    bool keuzelijst; // the line of an editable drop-down
    const char16_t* begin;
    const char16_t* getypt;  // typed over the selection
    const char16_t* geplakt; // pasted over it, kept whole
    // The next change, by the routes of `Volgende`.
    const char16_t* volgend[4];
    // Characters the random run brings in (a key types only the printable
    // ones).
    const char16_t* tekens;
    // A text the program puts in that the rule refuses (a stored value).
    const char16_t* geweigerd;
};

constexpr Route Volgende[] = {Route::Toetsen, Route::Ctrl_V, Route::Slepen, Route::Invoermethode};

const Regelvak Vakken[] = {
    // Address 1 of the day dialog.
    {"tekst", Invoersoort::Tekst, 30, 0, false, u"Main street", u"q", u"Ab",
     {u"x", u"y\u0151z", u"d", u"e\u0301"}, u"aZ5 .,\u00e9\u00bd\u0151\te\u0301\r\n", u"Ma\tin \u0151st"},
    // A weight.
    {"decimaal", Invoersoort::Decimaal, 10, 0, false, u"172,5", u"8", u"3456", {u"9", u"a8", u"6", u"7"},
     u"0123456789.,a-", u"-72,5e3"},
    // Grams.
    {"cijfers", Invoersoort::Cijfers, 6, 0, false, u"12500", u"7", u"34", {u"7", u"x5", u"6", u"8"},
     u"0123456789a,", u"12,5"},
    // The printer box: a field of the settings file, in a drop-down.
    {"printer", Invoersoort::Veld, 0, 0, true, u"Printer", u"q", u"ab", {u"x", u"\u00bey", u"d", u"n"},
     u"ab \u00bd\u00be,.\u00e9", u"Pr\u00bdn\u00be"},
    // The food lists' search box: the text rule and Qt's maximum length.
    {"zoeken", Invoersoort::Tekst, 0, 25, false, u"Oak lane", u"q", u"pq", {u"x", u"y\tz", u"d", u"\u00e9"},
     u"ab1 .\u00bd\u00e9\t\u200f", u"Oak\t\uffffane"},
};

enum class Weg { Getypt, Geplakt, Delete, Backspace, Knippen };
constexpr Weg Wegen[] = {Weg::Getypt, Weg::Geplakt, Weg::Delete, Weg::Backspace, Weg::Knippen};

const char* Naam(Weg w)
{
    switch (w) {
    case Weg::Getypt: return "typed over";
    case Weg::Geplakt: return "pasted over";
    case Weg::Delete: return "Delete";
    case Weg::Backspace: return "Backspace";
    case Weg::Knippen: return "cut";
    }
    return "";
}

class HerroepTest : public testing::Test {
protected:
    void SetUp() override
    {
        vorig_ = systeem().decimaalTeken;
        systeem().decimaalTeken = [] { return QStringLiteral(","); };
        venster_.resize(700, 60 * int(std::size(Vakken)));
        int y = 0;
        for (const Regelvak& v : Vakken) {
            QLineEdit* box = nullptr;
            if (v.keuzelijst) {
                auto* lijst = new QComboBox(&venster_);
                lijst->setEditable(true);
                lijst->setInsertPolicy(QComboBox::NoInsert);
                lijst->addItems({QStringLiteral("Printer 2"), QStringLiteral("Pdf")});
                Zet_Invoer(lijst, v.soort, v.limiet);
                lijst->setCompleter(nullptr);
                lijst->setGeometry(0, y, 650, 30);
                box = lijst->lineEdit();
            } else {
                auto* regel = new Invoerregel(&venster_);
                Zet_Invoer(regel, v.soort, v.limiet);
                if (v.lengte > 0) regel->setMaxLength(v.lengte);
                regel->setGeometry(0, y, 650, 30);
                box = regel;
            }
            y += 40;
            boxen_.push_back(box);
        }
    }
    void TearDown() override { systeem().decimaalTeken = vorig_; }

    QWidget venster_;
    std::vector<QLineEdit*> boxen_;

private:
    std::function<QString()> vorig_;
};

// What `v` keeps of `tekst` brought in place of `a` to `b` of `oud`: Qt
// cuts what passes its maximum length, then the rule judges the rest.
QString Gehouden(const Regelvak& v, const QString& oud, int a, int b, const QString& tekst)
{
    const qsizetype rest = oud.size() - (b - a);
    const QString toegelaten =
        Toegelaten(v.lengte > 0 ? tekst.left(std::max<qsizetype>(v.lengte - rest, 0)) : tekst, v.soort);
    if (v.limiet <= 0) return toegelaten;
    const qsizetype ruimte = std::max<qsizetype>(v.limiet, oud.size()) - rest;
    return toegelaten.left(std::max<qsizetype>(ruimte, 0));
}

// `tekst` brought into `box` by `route`; a drop lands where the cursor is
// shown.
void Breng_Bij_Cursor(QLineEdit* box, Route route, const QString& tekst)
{
    if (route == Route::Slepen) test::Laat_Vallen(box, tekst, test::Getoonde_Cursor(box));
    else test::Breng(box, route, tekst);
}

// Selects `a` to `b` by Shift and the arrows: leftwards (the cursor at `a`)
// or rightwards.
void Selecteer(QLineEdit* box, int a, int b, bool links)
{
    box->setCursorPosition(links ? b : a);
    for (int i = a; i < b; ++i) test::Druk(box, links ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
}

// The table: start text × a selection of one character and of three, made
// leftwards and rightwards, at the end and in the middle × its removal
// (typed over, pasted over, Delete, Backspace, cut) × an undo and a redo by
// every route × the next change (typed, pasted, dropped at the shown cursor,
// an input method's text). The redo gives back the text the removal left,
// with no selection and the cursor where the removal left it; the change
// goes there; each Ctrl+Z after it gives a text the box held.
TEST_F(HerroepTest, ARedoGivesBackTheTextAndTheNextChangeGoesToTheShownCursor)
{
    int rijen = 0;
    for (std::size_t k = 0; k < std::size(Vakken); ++k) {
        const Regelvak& v = Vakken[k];
        QLineEdit* box = boxen_[k];
        const QString begin = QString::fromUtf16(v.begin);
        for (const int lengte : {1, 3}) {
            for (const bool eind : {true, false}) {
                const int a = eind ? int(begin.size()) - lengte : 1, b = a + lengte;
                for (const bool links : {true, false}) {
                    for (const Weg weg : Wegen) {
                        for (const Herroep herroep : test::Alle_Herroepingen) {
                            for (std::size_t r = 0; r < std::size(Volgende); ++r) {
                                ++rijen;
                                SCOPED_TRACE(std::string(v.naam) + ": " + std::to_string(lengte) +
                                             (links ? " leftwards" : " rightwards") + (eind ? " at the end, " : " in the middle, ") +
                                             Naam(weg) + ", redo by " + test::Naam(herroep) + ", then " +
                                             test::Naam(Volgende[r]));
                                box->setText(begin);
                                Selecteer(box, a, b, links);
                                ASSERT_EQ(box->selectedText(), begin.mid(a, lengte));
                                QString erin;
                                switch (weg) {
                                case Weg::Getypt:
                                    erin = QString::fromUtf16(v.getypt);
                                    test::Breng(box, Route::Toetsen, erin);
                                    break;
                                case Weg::Geplakt:
                                    erin = QString::fromUtf16(v.geplakt);
                                    test::Breng(box, Route::Ctrl_V, erin);
                                    break;
                                case Weg::Delete: test::Druk(box, Qt::Key_Delete); break;
                                case Weg::Backspace: test::Druk(box, Qt::Key_Backspace); break;
                                case Weg::Knippen: test::Druk(box, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18")); break;
                                }
                                const QString weggehaald = begin.left(a) + erin + begin.mid(b);
                                const int cursor = a + int(erin.size());
                                ASSERT_EQ(box->text(), weggehaald);
                                ASSERT_EQ(box->cursorPosition(), cursor);
                                test::Ongedaan(box);
                                ASSERT_EQ(box->text(), begin);
                                test::Doe_Opnieuw(box, herroep);
                                ASSERT_EQ(box->text(), weggehaald);
                                EXPECT_TRUE(test::Binnen_De_Tekst(box));
                                EXPECT_FALSE(box->hasSelectedText());
                                EXPECT_EQ(box->cursorPosition(), cursor);

                                const QString tekst = QString::fromUtf16(v.volgend[r]);
                                const QString nieuw = Gehouden(v, weggehaald, cursor, cursor, tekst);
                                Breng_Bij_Cursor(box, Volgende[r], tekst);
                                EXPECT_EQ(box->text(), weggehaald.left(cursor) + nieuw + weggehaald.mid(cursor));
                                EXPECT_EQ(box->cursorPosition(), cursor + nieuw.size());
                                EXPECT_TRUE(test::Binnen_De_Tekst(box));
                                const QSet<QString> gehouden = {begin, weggehaald, box->text()};
                                for (int keer = 0; keer < 4 && box->isUndoAvailable(); ++keer) {
                                    test::Ongedaan(box);
                                    EXPECT_TRUE(gehouden.contains(box->text()))
                                        << "an undo gives \"" << box->text().toStdString() << "\"";
                                    EXPECT_TRUE(test::Binnen_De_Tekst(box));
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(rijen, 3200);
}

// The day dialog's Address 1 as a user on X11 met it: End, Shift+Left,
// Delete, Ctrl+Z, Ctrl+Shift+Z, "x" gives "Main streex"; the next Ctrl+Z a
// text the box held, never a character nobody typed. And the weight: "72,5",
// its last digit typed over, undone and redone, then "9".
TEST_F(HerroepTest, TheStepsAUserTookOnX11)
{
    QLineEdit* adres = boxen_[0];
    adres->setText(QStringLiteral("Main street"));
    test::Druk(adres, Qt::Key_End);
    test::Druk(adres, Qt::Key_Left, Qt::ShiftModifier);
    test::Druk(adres, Qt::Key_Delete);
    test::Ongedaan(adres);
    test::Doe_Opnieuw(adres, Herroep::X11_Ctrl_Shift_Z);
    test::Breng(adres, Route::Toetsen, QStringLiteral("x"));
    EXPECT_EQ(adres->text(), u"Main streex");
    test::Ongedaan(adres);
    EXPECT_TRUE(adres->text() == u"Main stree" || adres->text() == u"Main street") << adres->text().toStdString();

    QLineEdit* gewicht = boxen_[1];
    gewicht->setText(QStringLiteral("72,5"));
    test::Druk(gewicht, Qt::Key_End);
    test::Druk(gewicht, Qt::Key_Left, Qt::ShiftModifier);
    test::Breng(gewicht, Route::Toetsen, QStringLiteral("8"));
    test::Ongedaan(gewicht);
    test::Doe_Opnieuw(gewicht, Herroep::X11_Ctrl_Shift_Z);
    test::Breng(gewicht, Route::Toetsen, QStringLiteral("9"));
    EXPECT_EQ(gewicht->text(), u"72,89");
    test::Ongedaan(gewicht);
    EXPECT_TRUE(gewicht->text() == u"72,8" || gewicht->text() == u"72,5") << gewicht->text().toStdString();
}

// The program's redo() with the box's signals blocked (no caller does so
// today): the next key still goes where the cursor is shown, not into Qt's
// stale selection, and Ctrl+Z takes it back with the removal it follows, as
// after the removal itself.
TEST_F(HerroepTest, ARedoWithTheSignalsBlockedIsMendedBeforeTheNextKey)
{
    for (std::size_t k = 0; k < std::size(Vakken); ++k) {
        SCOPED_TRACE(Vakken[k].naam);
        QLineEdit* box = boxen_[k];
        box->setText(QStringLiteral("12345"));
        Selecteer(box, 4, 5, true);
        test::Druk(box, Qt::Key_Delete);
        test::Ongedaan(box);
        ASSERT_EQ(box->text(), u"12345");
        box->blockSignals(true);
        box->redo();
        box->blockSignals(false);
        test::Breng(box, Route::Toetsen, QStringLiteral("7"));
        EXPECT_EQ(box->text(), u"12347");
        test::Ongedaan(box);
        EXPECT_EQ(box->text(), u"12345");
    }
}

// A step of an edit sequence.
enum class Doe {
    Typ, Plak, Laat_Vallen, Invoermethode, Stuurtoets, Verplaats, Delete, Backspace, Knip, Alles, Beweeg, Selecteer,
    Ongedaan, Opnieuw
};

struct Stap {
    Doe doe;
    QString tekst{};                   // what a change brings in
    Route route = Route::Ctrl_V;       // a paste's route
    int toets = Qt::Key_Left;          // a move or a selection: Left, Right, Home or End
    Herroep herroep = Herroep::Menu;   // an undo's or a redo's route
    // An input method's preedit, and the range before or after the cursor
    // its commit replaces; a control key's modifiers; where a move is let
    // go.
    QString voorlopig{};
    int van = 0, lengte = 0;
    Qt::KeyboardModifiers mod{};
};

std::string Beschrijf(const Stap& s)
{
    const std::string tekst = " \"" + s.tekst.toStdString() + "\"";
    switch (s.doe) {
    case Doe::Typ: return "type" + tekst;
    case Doe::Plak: return std::string(test::Naam(s.route)) + tekst;
    case Doe::Laat_Vallen: return "drop at the cursor" + tekst;
    case Doe::Invoermethode:
        return "input method" + tekst + (s.voorlopig.isEmpty() ? "" : ", preedit \"" + s.voorlopig.toStdString() + "\"") +
               (s.lengte ? ", replacing " + std::to_string(s.lengte) + " from " + std::to_string(s.van) : "");
    case Doe::Stuurtoets:
        return QKeySequence(QKeyCombination(s.mod, Qt::Key(s.toets))).toString().toStdString() + " with" + tekst;
    case Doe::Verplaats: return "the selection moved to " + std::to_string(s.van);
    case Doe::Delete: return "Delete";
    case Doe::Backspace: return "Backspace";
    case Doe::Knip: return "cut";
    case Doe::Alles: return "Ctrl+A";
    case Doe::Beweeg: return QKeySequence(s.toets).toString().toStdString();
    case Doe::Selecteer: return "Shift+" + QKeySequence(s.toets).toString().toStdString();
    case Doe::Ongedaan: return std::string("undo by ") + test::Naam(s.herroep);
    case Doe::Opnieuw: return std::string("redo by ") + test::Naam(s.herroep);
    }
    return "";
}

// Takes `stap` in `box` of kind `v`, which started from `begin` and has
// held `gehouden` since, and checks the box after it: the selection and the
// cursor lie inside the text, which holds only what the rule keeps and
// what the box started with; a change gives exactly what the rule keeps of
// it in place of the selection, or at the cursor (a drop lands where the
// cursor is shown); an undo or a redo gives a text the box held.
void Doe_Stap(QLineEdit* box, const Regelvak& v, const QString& begin, const Stap& stap, QSet<QString>& gehouden,
              const std::string& spoor)
{
    const QString oud = box->text();
    const int c = box->cursorPosition();
    const bool selectie = box->hasSelectedText();
    const int a = selectie ? box->selectionStart() : c, b = selectie ? box->selectionEnd() : c;
    // The text a change gives, and where it leaves the cursor (-1: as it was).
    std::optional<std::pair<QString, int>> verwacht;
    bool los = false; // no exact text to expect
    const auto vervang = [&](int van, int tot, const QString& erin) {
        verwacht = {oud.left(van) + erin + oud.mid(tot), van + int(erin.size())};
    };
    const auto breng = [&](int van, int tot, const QString& tekst) {
        const QString erin = Gehouden(v, oud, van, tot, tekst);
        if (erin.isEmpty()) verwacht = {oud, -1}; // refused whole, or no room
        else vervang(van, tot, erin);
    };
    switch (stap.doe) {
    case Doe::Typ:
        breng(a, b, stap.tekst);
        test::Breng(box, Route::Toetsen, stap.tekst);
        break;
    case Doe::Plak:
        breng(a, b, stap.tekst);
        test::Breng(box, stap.route, stap.tekst);
        break;
    case Doe::Laat_Vallen:
        breng(c, c, stap.tekst);
        Breng_Bij_Cursor(box, Route::Slepen, stap.tekst);
        break;
    case Doe::Invoermethode: {
        // A replacement range is judged as the part the change brings in
        // (what it shares with what it replaces stays), and a composition
        // that ends takes a selection out as Qt's line edit does: there only
        // what any change keeps is checked.
        if (stap.lengte == 0 && stap.voorlopig.isEmpty()) breng(a, b, stap.tekst);
        else los = true;
        QInputMethodEvent commit(stap.voorlopig, {});
        commit.setCommitString(stap.tekst, stap.van, stap.lengte);
        QApplication::sendEvent(box, &commit);
        if (!stap.voorlopig.isEmpty()) {
            // The input method ends its composition before any key or menu
            // reaches the box.
            QInputMethodEvent einde;
            QApplication::sendEvent(box, &einde);
        }
        break;
    }
    case Doe::Stuurtoets: {
        // Past the program's key judgement, which drops a key with Alt.
        QKeyEvent in(QEvent::KeyPress, stap.toets, stap.mod, stap.tekst);
        static_cast<QObject*>(box)->event(&in);
        QKeyEvent los_(QEvent::KeyRelease, stap.toets, stap.mod, stap.tekst);
        static_cast<QObject*>(box)->event(&los_);
        break;
    }
    case Doe::Verplaats:
        // A move reorders what the box holds, all of it, and keeps it
        // selected.
        if (selectie && (stap.van < a || stap.van > b)) {
            const QString stuk = oud.mid(a, b - a);
            const QString nieuw = stap.van < a ? oud.left(stap.van) + stuk + oud.mid(stap.van, a - stap.van) + oud.mid(b)
                                               : oud.left(a) + oud.mid(b, stap.van - b) + stuk + oud.mid(stap.van);
            verwacht = {nieuw, -1};
        }
        if (selectie) {
            test::Sleep_Selectie<QLineEdit>(box, stap.van, Qt::MoveAction);
            QApplication::processEvents(); // the drag is gone
        }
        break;
    case Doe::Delete:
        if (selectie) vervang(a, b, {});
        else if (c < oud.size()) vervang(c, c + 1, {});
        test::Druk(box, Qt::Key_Delete);
        break;
    case Doe::Backspace:
        if (selectie) vervang(a, b, {});
        else if (c > 0) vervang(c - 1, c, {});
        test::Druk(box, Qt::Key_Backspace);
        break;
    case Doe::Knip:
        if (selectie) vervang(a, b, {});
        test::Druk(box, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
        break;
    case Doe::Alles: test::Druk(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")); break;
    case Doe::Beweeg: test::Druk(box, stap.toets); break;
    case Doe::Selecteer: test::Druk(box, stap.toets, Qt::ShiftModifier); break;
    case Doe::Ongedaan: test::Maak_Ongedaan(box, stap.herroep); break;
    case Doe::Opnieuw: test::Doe_Opnieuw(box, stap.herroep); break;
    }
    ASSERT_TRUE(test::Binnen_De_Tekst(box)) << spoor;
    const QString nu = box->text();
    for (const QChar t : nu) {
        const bool mag = begin.contains(t) || Toegelaten(QString(t), v.soort) == QString(t);
        ASSERT_TRUE(mag) << "U+" << std::hex << int(t.unicode()) << " in \"" << nu.toStdString() << "\" after "
                         << spoor;
    }
    if (v.limiet > 0 || v.lengte > 0) {
        // Within the limit, or no longer than a longer text the program put
        // in.
        const qsizetype grens = std::max<qsizetype>(v.limiet > 0 ? v.limiet : v.lengte, begin.size());
        ASSERT_LE(nu.size(), grens) << "\"" << nu.toStdString() << "\" after " << spoor;
    }
    if (stap.doe == Doe::Ongedaan || stap.doe == Doe::Opnieuw) {
        ASSERT_TRUE(gehouden.contains(nu)) << "\"" << nu.toStdString() << "\" after " << spoor;
    } else if (los) {
    } else if (verwacht) {
        ASSERT_EQ(nu, verwacht->first) << spoor;
        if (verwacht->second >= 0) {
            ASSERT_EQ(box->cursorPosition(), verwacht->second) << spoor;
        }
    } else {
        ASSERT_EQ(nu, oud) << spoor;
    }
    gehouden.insert(nu);
}

// Runs `stappen` in `box` from `begin`, with the cursor at `cursor`.
void Doe_Reeks(QLineEdit* box, const Regelvak& v, const QString& begin, int cursor, const std::vector<Stap>& stappen)
{
    box->setText(begin);
    box->setCursorPosition(cursor);
    QSet<QString> gehouden = {begin};
    std::string spoor = std::string(v.naam) + " from \"" + begin.toStdString() + "\", the cursor at " +
                        std::to_string(cursor);
    for (const Stap& stap : stappen) {
        spoor += "; " + Beschrijf(stap);
        ASSERT_NO_FATAL_FAILURE(Doe_Stap(box, v, begin, stap, gehouden, spoor));
    }
}

// Sequences the random run below found, each a fault Qt's line edit has
// after an undo or a redo.
TEST_F(HerroepTest, TheSequencesTheRandomRunFound)
{
    struct Gevonden {
        std::size_t vak;
        const char16_t* begin;
        int cursor;
        std::vector<Stap> stappen;
    };
    const Gevonden gevonden[] = {
        // A redo leaves the cursor past the end of the text.
        {1, u"", 0,
         {{Doe::Plak, QStringLiteral("7.7"), Route::Menu},
          {Doe::Laat_Vallen, QStringLiteral("13")},
          {Doe::Knip},
          {Doe::Invoermethode, QStringLiteral("41")},
          {Doe::Ongedaan, {}, Route::Ctrl_V, 0, Herroep::Menu},
          {Doe::Ongedaan, {}, Route::Ctrl_V, 0, Herroep::Platformtoets},
          {Doe::Opnieuw, {}, Route::Ctrl_V, 0, Herroep::Menu},
          {Doe::Typ, QStringLiteral("5")}}},
        // A text brought over a selection that begins as the selection
        // began is judged whole: "." of ".¾" is kept in place of all.
        {3, u"", 0,
         {{Doe::Typ, QStringLiteral(".")},
          {Doe::Laat_Vallen, QStringLiteral("b \u00be")},
          {Doe::Laat_Vallen, QStringLiteral("\u00be.")},
          {Doe::Selecteer, {}, Route::Ctrl_V, Qt::Key_Home},
          {Doe::Invoermethode, QStringLiteral(".\u00be")}}},
    };
    // A text the program put in that the rule refuses (a stored weight in a
    // box of grams): a redo to the end of a history that a refused drop cut
    // short, by the program's call and by Ctrl+Shift+Z, after a selection
    // that no longer matches what the redo brings back. The redo passes,
    // and the letter typed after it is still refused.
    for (const Herroep herroep : {Herroep::Programma, Herroep::X11_Ctrl_Shift_Z}) {
        SCOPED_TRACE(test::Naam(herroep));
        Doe_Reeks(boxen_[2], Vakken[2], QStringLiteral("12,5"), 4,
                  {{Doe::Delete},
                   {Doe::Ongedaan, {}, Route::Ctrl_V, 0, Herroep::X11_Ctrl_Shift_Z},
                   {Doe::Backspace},
                   {Doe::Alles},
                   {Doe::Knip},
                   {Doe::Ongedaan, {}, Route::Ctrl_V, 0, Herroep::Programma},
                   {Doe::Laat_Vallen, QStringLiteral("x")},
                   {Doe::Ongedaan, {}, Route::Ctrl_V, 0, Herroep::X11_Ctrl_Shift_Z},
                   {Doe::Alles},
                   {Doe::Selecteer, {}, Route::Ctrl_V, Qt::Key_Right},
                   {Doe::Opnieuw, {}, Route::Ctrl_V, 0, herroep},
                   {Doe::Typ, QStringLiteral("z")},
                   {Doe::Typ, QStringLiteral("7")}});
    }
    for (const Gevonden& g : gevonden) {
        const QString begin = QString::fromUtf16(g.begin);
        Doe_Reeks(boxen_[g.vak], Vakken[g.vak], begin, g.cursor, g.stappen);
    }
}

// A seeded random run of edit sequences over every kind of box: typing,
// pasting by each route, a drop at the shown cursor, an input method's text,
// Delete, Backspace, cut, moving and selecting both ways, undo and redo by
// every route, each step checked as `Doe_Stap` checks it. `meer`: also from
// a text the program put in that the rule refuses, with an input method's
// preedit and replacement range, keys whose text is only control characters
// and moves of the selection within the box.
void Willekeurige_Reeksen(const std::vector<QLineEdit*>& boxen, unsigned zaad, int reeksen, bool meer)
{
    constexpr int Stappen = 10;
    std::mt19937 kans(zaad);
    const auto getal = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(kans)); };
    const auto stuk = [&](const QString& tekens, int max, bool afdrukbaar) {
        QString uit;
        const int n = 1 + getal(max);
        while (uit.size() < n) {
            const QChar c = tekens[getal(int(tekens.size()))];
            if (!afdrukbaar || c.isPrint()) uit += c;
        }
        return uit;
    };
    constexpr Qt::Key Pijlen[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
    constexpr Route Plakroutes[] = {Route::Ctrl_V, Route::Shift_Insert, Route::Menu};
    struct Stuur {
        int toets;
        Qt::KeyboardModifiers mod;
        const char16_t* tekst;
    };
    const Stuur Stuurtoetsen[] = {{Qt::Key_Tab, Qt::AltModifier, u"\t"},
                                  {Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, u"\t"},
                                  {Qt::Key_I, Qt::AltModifier, u"\t\x01"},
                                  {Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, u"\x02"}};
    for (int reeks = 0; reeks < reeksen; ++reeks) {
        const std::size_t k = std::size_t(getal(int(std::size(Vakken))));
        const Regelvak& v = Vakken[k];
        QLineEdit* box = boxen[k];
        const QString tekens = QString::fromUtf16(v.tekens);
        const int welk = getal(4);
        const QString begin = welk == 0                ? QString()
                              : meer && welk == 1 ? QString::fromUtf16(v.geweigerd)
                                                       : QString::fromUtf16(v.begin);
        const int cursor = getal(int(begin.size()) + 1);
        // The undo history as Qt keeps it decides which menu items are on:
        // the steps are drawn as they go.
        box->setText(begin);
        box->setCursorPosition(cursor);
        QSet<QString> gehouden = {begin};
        std::string spoor = std::string(v.naam) + " from \"" + begin.toStdString() + "\", the cursor at " +
                            std::to_string(cursor);
        for (int i = 0; i < Stappen; ++i) {
            Stap stap{Doe::Typ};
            switch (getal(meer ? 17 : 14)) {
            case 0:
            case 1: stap = {Doe::Typ, stuk(tekens, 1, true)}; break;
            case 2: stap = {Doe::Plak, stuk(tekens, 3, false), Plakroutes[getal(3)]}; break;
            case 3: stap = {Doe::Laat_Vallen, stuk(tekens, 3, false)}; break;
            case 4: stap = {Doe::Invoermethode, stuk(tekens, 2, false)}; break;
            case 5: stap = {Doe::Delete}; break;
            case 6: stap = {Doe::Backspace}; break;
            case 7: stap = {Doe::Knip}; break;
            case 8: stap = {Doe::Beweeg, {}, Route::Ctrl_V, Pijlen[getal(4)]}; break;
            case 9: stap = {Doe::Selecteer, {}, Route::Ctrl_V, Pijlen[getal(4)]}; break;
            case 10:
            case 11: stap = {Doe::Ongedaan, {}, Route::Ctrl_V, 0, test::Alle_Herroepingen[getal(4)]}; break;
            case 12:
            case 13: stap = {Doe::Opnieuw, {}, Route::Ctrl_V, 0, test::Alle_Herroepingen[getal(4)]}; break;
            case 14: {
                stap = {Doe::Invoermethode, getal(3) ? stuk(tekens, 2, false) : QString()};
                if (getal(2)) stap.voorlopig = stuk(tekens, 2, false);
                // A range of the text by the cursor, as an input method's
                // reconversion replaces.
                const int c = box->cursorPosition(), n = int(box->text().size());
                if (getal(2) && !box->hasSelectedText()) {
                    const bool ervoor = getal(2);
                    stap.lengte = std::min(1 + getal(2), ervoor ? c : n - c);
                    stap.van = ervoor ? -stap.lengte : 0;
                }
                break;
            }
            case 15: {
                const Stuur& t = Stuurtoetsen[getal(int(std::size(Stuurtoetsen)))];
                stap = {Doe::Stuurtoets, QString::fromUtf16(t.tekst), Route::Ctrl_V, t.toets};
                stap.mod = t.mod;
                break;
            }
            default:
                stap = {Doe::Verplaats};
                stap.van = getal(int(box->text().size()) + 1);
                break;
            }
            // An item of the menu that is off: the program's call instead.
            if (stap.herroep == Herroep::Menu &&
                ((stap.doe == Doe::Ongedaan && !box->isUndoAvailable()) ||
                 (stap.doe == Doe::Opnieuw && !box->isRedoAvailable())))
                stap.herroep = Herroep::Programma;
            spoor += "; " + Beschrijf(stap);
            SCOPED_TRACE(spoor);
                ASSERT_NO_FATAL_FAILURE(Doe_Stap(box, v, begin, stap, gehouden, spoor)) << "sequence " << reeks;
        }
    }
}

TEST_F(HerroepTest, ARandomRunOfEditsKeepsEveryTextOneTheBoxHeld)
{
    Willekeurige_Reeksen(boxen_, 55, 2000, false);
}

// The same from texts the program put in that the rule refuses, with
// preedits and replacement ranges, control keys and moves.
TEST_F(HerroepTest, ARandomRunFromRefusedTextsWithPreeditsControlKeysAndMoves)
{
    Willekeurige_Reeksen(boxen_, 60, 2000, true);
}

} // namespace
} // namespace dv::platform
