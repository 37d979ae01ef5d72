// A menu item's shortcut against a box's own keys, on a main window of its
// own with the kinds of text box: an item that carries a key the box takes
// as a line-editing key of its own (End, Ctrl+Backspace, Ctrl+Left: keys
// every desktop's boxes take; X11's take Ctrl+E and Ctrl+U too) runs from the
// box, and the box's text and cursor stay; the standard editing keys stay the
// box's; an item that cannot run (disabled, or in a disabled menu) leaves the
// key to the box. Keys as the window system sends them, through the one
// judgement of keys that the test main installs as the programs' start does.

#include "tests/support/Toetsenbord.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dv::platform {
namespace {

using test::Toetsenbord;

struct Menuvenster {
    Menuvenster()
    {
        auto* midden = new QWidget;
        auto* lagen = new QVBoxLayout(midden);
        regel = new QLineEdit(midden);
        regels = new QPlainTextEdit(midden);
        opgemaakt = new QTextEdit(midden);
        keuze = new QComboBox(midden);
        keuze->setEditable(true);
        getal = new QSpinBox(midden);
        getal->setRange(0, 9999);
        knop = new QPushButton(QStringLiteral("Button"), midden);
        for (QWidget* w : std::initializer_list<QWidget*>{regel, regels, opgemaakt, keuze, getal, knop})
            lagen->addWidget(w);
        venster.setCentralWidget(midden);

        QMenu* ga = venster.menuBar()->addMenu(QStringLiteral("Go"));
        // As the program's main window does, the item also stands on the
        // window; the others are reached through the menu bar alone.
        venster.addAction(Item(ga, "end", QKeySequence(Qt::Key_End)));
        Item(ga, "word", QKeySequence(Qt::CTRL | Qt::Key_Backspace));
        Item(ga, "left", QKeySequence(Qt::CTRL | Qt::Key_Left));
        Item(ga, "home", QKeySequence(Qt::Key_Home))->setEnabled(false);
        QMenu* uit = ga->addMenu(QStringLiteral("Off"));
        uit->menuAction()->setEnabled(false);
        venster.addAction(Item(uit, "right", QKeySequence(Qt::CTRL | Qt::Key_Right)));
        QMenu* bewerk = venster.menuBar()->addMenu(QStringLiteral("Edit"));
        for (const auto& [naam, toets] : {std::pair{"cut", Qt::Key_X}, {"copy", Qt::Key_C}, {"paste", Qt::Key_V},
                                          {"undo", Qt::Key_Z}, {"redo", Qt::Key_Y}, {"all", Qt::Key_A}})
            venster.addAction(Item(bewerk, naam, QKeySequence(Qt::CTRL | toets)));
        venster.show();
        QApplication::setActiveWindow(&venster);
        // The window system's activation comes first (it would end a held
        // Alt as a focus change does).
        EXPECT_TRUE(QTest::qWaitForWindowActive(&venster, 30000));
    }

    QAction* Item(QMenu* menu, const char* naam, const QKeySequence& toets)
    {
        QAction* actie = menu->addAction(QString::fromLatin1(naam));
        actie->setShortcut(toets);
        QObject::connect(actie, &QAction::triggered, [this, naam] { ++gelopen[naam]; });
        return actie;
    }

    int Samen() const
    {
        int samen = 0;
        for (const auto& [naam, keer] : gelopen) samen += keer;
        return samen;
    }

    QMainWindow venster;
    QLineEdit* regel;
    QPlainTextEdit* regels;
    QTextEdit* opgemaakt;
    QComboBox* keuze;
    QSpinBox* getal;
    QPushButton* knop;
    std::map<std::string, int> gelopen;
};

// The text of a box and where its cursor stands.
std::pair<QString, int> Stand(QWidget* vak)
{
    if (auto* v = qobject_cast<QPlainTextEdit*>(vak)) return {v->toPlainText(), v->textCursor().position()};
    if (auto* v = qobject_cast<QTextEdit*>(vak)) return {v->toPlainText(), v->textCursor().position()};
    auto* regel = qobject_cast<QLineEdit*>(vak);
    if (!regel) regel = vak->findChild<QLineEdit*>();
    return {regel->text(), regel->cursorPosition()};
}

// Gives `vak` the focus and "1234" with the cursor in the middle.
void Vul(QWidget* vak)
{
    vak->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), vak);
    if (auto* v = qobject_cast<QPlainTextEdit*>(vak)) {
        v->setPlainText(QStringLiteral("1234"));
        QTextCursor c = v->textCursor();
        c.setPosition(2);
        v->setTextCursor(c);
    } else if (auto* v = qobject_cast<QTextEdit*>(vak)) {
        v->setPlainText(QStringLiteral("1234"));
        QTextCursor c = v->textCursor();
        c.setPosition(2);
        v->setTextCursor(c);
    } else {
        auto* regel = qobject_cast<QLineEdit*>(vak);
        if (!regel) regel = vak->findChild<QLineEdit*>();
        regel->setText(QStringLiteral("1234"));
        regel->setCursorPosition(2);
    }
    ASSERT_EQ(Stand(vak), std::make_pair(QStringLiteral("1234"), 2));
}

TEST(Toetsregels, AMenuItemRunsFromEveryTextBoxThatWouldTakeItsKey)
{
    Menuvenster m;
    const std::pair<const char*, QKeyCombination> items[] = {{"end", QKeyCombination(Qt::Key_End)},
                                                             {"word", Qt::CTRL | Qt::Key_Backspace},
                                                             {"left", Qt::CTRL | Qt::Key_Left}};
    for (QWidget* vak : std::initializer_list<QWidget*>{m.regel, m.regels, m.opgemaakt, m.keuze, m.getal}) {
        SCOPED_TRACE(vak->metaObject()->className());
        for (const auto& [naam, toets] : items) {
            SCOPED_TRACE(naam);
            Vul(vak);
            const int voor = m.gelopen[naam];
            Toetsenbord().Tik(toets.key(), toets.keyboardModifiers()).Speel();
            EXPECT_EQ(m.gelopen[naam], voor + 1) << "the item ran";
            EXPECT_EQ(Stand(vak), std::make_pair(QStringLiteral("1234"), 2)) << "the box took the key";
        }
    }
    EXPECT_EQ(m.Samen(), 15);
}

// An item carried by a widget round the box (not the window, not in a menu),
// for that widget and its children, runs from the box too.
TEST(Toetsregels, AnItemOfAWidgetRoundTheBoxRunsFromIt)
{
    QWidget venster;
    auto* rond = new QWidget(&venster);
    (new QVBoxLayout(&venster))->addWidget(rond);
    auto* lagen = new QVBoxLayout(rond);
    auto* regel = new QLineEdit(rond);
    auto* regels = new QPlainTextEdit(rond);
    lagen->addWidget(regel);
    lagen->addWidget(regels);
    auto* actie = new QAction(QStringLiteral("end"), rond);
    actie->setShortcut(QKeySequence(Qt::Key_End));
    actie->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    rond->addAction(actie);
    int gelopen = 0;
    QObject::connect(actie, &QAction::triggered, [&] { ++gelopen; });
    venster.show();
    QApplication::setActiveWindow(&venster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster, 30000));
    for (QWidget* vak : std::initializer_list<QWidget*>{regel, regels}) {
        SCOPED_TRACE(vak->metaObject()->className());
        Vul(vak);
        const int voor = gelopen;
        Toetsenbord().Tik(Qt::Key_End).Speel();
        EXPECT_EQ(gelopen, voor + 1) << "the item ran";
        EXPECT_EQ(Stand(vak), std::make_pair(QStringLiteral("1234"), 2)) << "the box took the key";
    }
}

// The standard editing keys stay the text box's, where an item carries them
// too; elsewhere the item runs. An item that cannot run leaves its key to the
// box: one disabled, one in a disabled menu.
TEST(Toetsregels, ATextBoxKeepsItsEditingKeysAndTheKeysOfItemsThatCannotRun)
{
    Menuvenster m;
    for (QWidget* vak : std::initializer_list<QWidget*>{m.regel, m.regels, m.opgemaakt, m.keuze, m.getal}) {
        SCOPED_TRACE(vak->metaObject()->className());
        Vul(vak);
        for (const Qt::Key toets : {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y})
            Toetsenbord().Tik(toets, Qt::ControlModifier).Speel();
        EXPECT_EQ(m.Samen(), 0);
        Vul(vak);
        Toetsenbord().Tik(Qt::Key_Home).Speel();
        EXPECT_EQ(Stand(vak).second, 0);
        Toetsenbord().Tik(Qt::Key_Right, Qt::ControlModifier).Speel();
        EXPECT_GT(Stand(vak).second, 0);
        EXPECT_EQ(m.Samen(), 0);
    }
    m.knop->setFocus(Qt::TabFocusReason);
    for (const Qt::Key toets : {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y})
        Toetsenbord().Tik(toets, Qt::ControlModifier).Speel();
    for (const char* naam : {"all", "copy", "cut", "paste", "undo", "redo"}) EXPECT_EQ(m.gelopen[naam], 1) << naam;
}

// The menus carry no access keys: Alt pressed and let go alone puts the menu
// bar in keyboard mode on its first menu, which shows it, and F10 opens that
// menu, from a text box; Escape gives the focus back to the box. Alt with a
// key does neither (and types nothing), nor do Shift+F10 and Ctrl+F10.
TEST(Toetsregels, AltAloneAndF10ReachTheMenuBar)
{
    Menuvenster m;
    QMenuBar* balk = m.venster.menuBar();
    QAction* eerste = balk->actions().value(0);
    ASSERT_NE(eerste, nullptr);
    Vul(m.regel);
    const QImage zonder = balk->grab().toImage();
    Toetsenbord()
        .Tik(Qt::Key_Alt, Qt::AltModifier)
        .Dan([&] {
            EXPECT_EQ(balk->activeAction(), eerste);
            EXPECT_EQ(QApplication::focusWidget(), balk);
            EXPECT_NE(balk->grab().toImage(), zonder) << "the menu bar shows where the keyboard stands";
        })
        .Tik(Qt::Key_Escape)
        .Dan([&] {
            EXPECT_EQ(balk->activeAction(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), m.regel);
        })
        .Druk(Qt::Key_Alt, Qt::AltModifier)
        .Tik(Qt::Key_G, Qt::AltModifier)
        .Los(Qt::Key_Alt, Qt::AltModifier)
        .Dan([&] {
            EXPECT_EQ(balk->activeAction(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), m.regel);
        })
        .Tik(Qt::Key_F10)
        .Dan([&] {
            EXPECT_EQ(QApplication::activePopupWidget(), eerste->menu());
            EXPECT_EQ(balk->activeAction(), eerste);
        })
        .Tik(Qt::Key_Escape)
        .Tik(Qt::Key_Escape)
        .Dan([&] {
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), m.regel);
        })
        .Tik(Qt::Key_F10, Qt::ShiftModifier)
        .Tik(Qt::Key_F10, Qt::ControlModifier)
        .Dan([&] {
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(balk->activeAction(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), m.regel);
        })
        .Speel();
    EXPECT_EQ(Stand(m.regel), std::make_pair(QStringLiteral("1234"), 2));
    EXPECT_EQ(m.Samen(), 0);
}

// A box whose own key handling takes every key, as the diary's does.
class Allesvak : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        QPlainTextEdit::keyPressEvent(e);
        e->accept();
    }
};

// Taps `tekst` (small letters, digits and blanks) key by key.
Toetsenbord& Typ(Toetsenbord& t, const char* tekst)
{
    for (const char* c = tekst; *c; ++c) {
        const char k = *c;
        const auto toets = static_cast<Qt::Key>(k == ' ' ? Qt::Key_Space : k >= 'a' ? Qt::Key_A + (k - 'a') : int(k));
        t.Tik(toets);
    }
    return t;
}

// The ways the keyboard walks the menu bar after Alt alone marked it, each
// leaving it marked: none, Left and Right, a menu opened and shut (Escape
// shuts it and leaves the bar marked), another menu reached in the bar or
// from an open menu.
struct Gang {
    const char* naam;
    std::vector<Qt::Key> toetsen;
};
const Gang Gangen[] = {
    {"Alt", {}},
    {"Alt, Right, Left", {Qt::Key_Right, Qt::Key_Left}},
    {"Alt, Down, Escape", {Qt::Key_Down, Qt::Key_Escape}},
    {"Alt, Right, Down, Escape", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape}},
    {"Alt, Down, Right, Left, Escape", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Escape}},
    {"Alt, Down, Escape, Right, Down, Escape", {Qt::Key_Down, Qt::Key_Escape, Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape}},
};

// No key typed after Alt alone is lost or changed, however the menu bar was
// walked: the next key that is not the menu bar's (a letter, Backspace, a
// dead key) ends its keyboard mode and goes to the box that had the focus
// before Alt, as if the bar had not been marked, and a dead key composes
// there as it does without Alt. The menu bar's own keys keep their meaning:
// Down, Return and the keypad's Enter open the marked menu.
TEST(Toetsregels, NoKeyTypedAfterAltAloneIsLost)
{
    Menuvenster m;
    auto* alles = new Allesvak(m.venster.centralWidget());
    m.venster.centralWidget()->layout()->addWidget(alles);
    alles->show();
    QMenuBar* balk = m.venster.menuBar();
    QAction* eerste = balk->actions().value(0);
    // What is typed after the walk, and the text it leaves of "1234" with
    // the cursor after "12".
    const struct {
        const char* naam;
        std::function<void(Toetsenbord&)> typ;
        QString tekst;
        bool getal; // tried in the spin box too
    } getypt[] = {
        {"letter", [](Toetsenbord& t) { t.Tik(Qt::Key_X); }, QStringLiteral("12x34"), false},
        {"dead acute, e", [](Toetsenbord& t) { t.Dode_Toets(Qt::Key_Dead_Acute, Qt::Key_E, QStringLiteral("\u00e9")); },
         QStringLiteral("12\u00e934"), false},
        {"Backspace", [](Toetsenbord& t) { t.Tik(Qt::Key_Backspace); }, QStringLiteral("134"), true},
    };
    for (const Gang& gang : Gangen) {
        for (const auto& g : getypt) {
            for (QWidget* vak : std::initializer_list<QWidget*>{m.regel, m.regels, m.opgemaakt, m.keuze, m.getal, alles}) {
                if (vak == m.getal && !g.getal) continue;
                SCOPED_TRACE(std::string(gang.naam) + ", " + g.naam + " in " + vak->metaObject()->className());
                Vul(vak);
                Toetsenbord t;
                t.Tik(Qt::Key_Alt, Qt::AltModifier);
                for (const Qt::Key toets : gang.toetsen) t.Tik(toets);
                t.Dan([&] {
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                    EXPECT_NE(balk->activeAction(), nullptr) << "the menu bar is marked";
                    EXPECT_EQ(QApplication::focusWidget(), balk);
                });
                g.typ(t);
                t.Dan([&] {
                    EXPECT_EQ(balk->activeAction(), nullptr) << "the menu bar is no longer marked";
                    EXPECT_EQ(QApplication::focusWidget(), vak);
                }).Speel();
                EXPECT_EQ(Stand(vak).first, g.tekst);
                // A failed row leaves the next one a bar as it found it.
                if (balk->hasFocus()) Toetsenbord().Tik(Qt::Key_Escape).Speel();
            }
        }
    }
    // A word typed after Alt goes to the box whole.
    for (QWidget* vak : std::initializer_list<QWidget*>{m.regel, alles}) {
        Vul(vak);
        Toetsenbord t;
        t.Tik(Qt::Key_Alt, Qt::AltModifier);
        Typ(t, "apple 7").Speel();
        EXPECT_EQ(Stand(vak), std::make_pair(QStringLiteral("12apple 734"), 9));
    }
    // The menu bar's own keys.
    for (const Qt::Key opent : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(opent).toString().toStdString());
        Vul(m.regel);
        Toetsenbord()
            .Tik(Qt::Key_Alt, Qt::AltModifier)
            .Tik(Qt::Key_Right)
            .Dan([&] { EXPECT_EQ(balk->activeAction(), balk->actions().value(1)); })
            .Tik(Qt::Key_Left)
            .Tik(opent)
            .Dan([&] { EXPECT_EQ(QApplication::activePopupWidget(), eerste->menu()); })
            .Tik(Qt::Key_Escape)
            .Tik(Qt::Key_Escape)
            .Dan([&] { EXPECT_EQ(QApplication::focusWidget(), m.regel); })
            .Speel();
        EXPECT_EQ(Stand(m.regel), std::make_pair(QStringLiteral("1234"), 2));
    }
    EXPECT_EQ(m.Samen(), 0);
}

// A key after Alt alone goes to the box that had the focus only when the
// focus can go back to it: here the box hands its focus on to a widget that
// cannot take it, and the key stays with the menu bar, which has no use for
// it.
TEST(Toetsregels, AKeyAfterAltAloneGoesToTheBoxOnlyWhenTheFocusCanGoBack)
{
    Menuvenster m;
    QMenuBar* balk = m.venster.menuBar();
    auto* uit = new QLineEdit(m.venster.centralWidget());
    uit->setEnabled(false);
    Vul(m.regel);
    Toetsenbord()
        .Tik(Qt::Key_Alt, Qt::AltModifier)
        .Dan([&] { m.regel->setFocusProxy(uit); })
        .Tik(Qt::Key_X)
        .Dan([&] {
            EXPECT_EQ(QApplication::focusWidget(), balk);
            m.regel->setFocusProxy(nullptr);
        })
        .Tik(Qt::Key_Escape)
        .Dan([&] { EXPECT_EQ(QApplication::focusWidget(), m.regel); })
        .Speel();
    EXPECT_EQ(Stand(m.regel), std::make_pair(QStringLiteral("1234"), 2));
}

// F10 opens the menu bar also from a box that takes every key itself; in a
// dialog, which has no menu bar, F10 and Alt alone leave the box's keys to it.
TEST(Toetsregels, F10ReachesTheMenuBarFromEveryBoxAndADialogKeepsItsKeys)
{
    Menuvenster m;
    auto* alles = new Allesvak(m.venster.centralWidget());
    m.venster.centralWidget()->layout()->addWidget(alles);
    alles->show();
    QAction* eerste = m.venster.menuBar()->actions().value(0);
    Vul(alles);
    Toetsenbord()
        .Tik(Qt::Key_F10)
        .Dan([&] { EXPECT_EQ(QApplication::activePopupWidget(), eerste->menu()); })
        .Tik(Qt::Key_Escape)
        .Tik(Qt::Key_Escape)
        .Dan([&] { EXPECT_EQ(QApplication::focusWidget(), alles); })
        .Speel();
    EXPECT_EQ(Stand(alles), std::make_pair(QStringLiteral("1234"), 2));

    QDialog dialoog(&m.venster);
    auto* vak = new QLineEdit(&dialoog);
    (new QVBoxLayout(&dialoog))->addWidget(vak);
    dialoog.setModal(true);
    dialoog.show();
    QApplication::setActiveWindow(&dialoog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialoog, 30000));
    Vul(vak);
    Toetsenbord t;
    t.Tik(Qt::Key_F10).Tik(Qt::Key_Alt, Qt::AltModifier);
    Typ(t, "ab").Speel();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(m.venster.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(Stand(vak), std::make_pair(QStringLiteral("12ab34"), 4));
}

} // namespace
} // namespace dv::platform
