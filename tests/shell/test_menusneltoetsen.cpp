// The main window's menu shortcuts run from every text box of the main window
// and its tool windows, also where Qt's box takes the key as a line-editing
// key of its own (Ctrl+E to the line's end, Ctrl+U to wipe the line), and the
// box keeps its text; a text box keeps its standard editing keys (Ctrl+X cut,
// Ctrl+C, Ctrl+V, Ctrl+Z, Ctrl+A), and Ctrl+X is Close elsewhere. The real
// main window with a day open, its food lists, diary and morning window, and
// keys as the window system sends them. The shortcuts tried are those the
// main window's items carry.

#include "HoofdvensterTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Gebruikersbestanden.h"
#include "core/Menustatus.h"
#include "core/OpenDag.h"
#include "core/Variabelen.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"
#include "tests/support/Tab.h"
#include "tests/support/Toetsenbord.h"
#include "tests/users/UsersTest.h"
#include "users/Registreer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace dv {
namespace {

using test::Toetsenbord;

class Menusneltoetsen : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Registreer_Users();
        Registreer_Foods();
        Registreer_Meals();
        Registreer_Summary();
        Zet_Omrekenfactoren();
        Max_Notities = 5000;
        test::Open_Dag_Van_Anna(QStringLiteral("03-05-07"));
        ASSERT_FALSE(HasFatalFailure());
        core = std::make_unique<DV_Core>();
        core->show();
        Bereken_Schermindeling();
        Set_Menu_Status();
        QApplication::setActiveWindow(core.get());
        // The food lists, the diary and the morning window with its compose
        // panel, whose boxes the keys are tried in.
        for (const char* item : {"mnu_voedingswaarde_tabel", "mnu_in_notities", "mnu_in_ochtend"})
            test::Menu_Actie(*core, item)->trigger();
        auto* samenstellen = test::Kind<QToolButton>(VensterId::Vochtend, "Toolbar_2");
        ASSERT_NE(samenstellen, nullptr);
        samenstellen->click();
        vakken = {test::Kind<QLineEdit>(VensterId::Lijsten, "txt_zoeken"),
                  test::Kind<Notitievak>(VensterId::Notities, "txt_notities"),
                  test::Kind<QLineEdit>(VensterId::Vochtend, "txt_nfo_8")};
        for (QWidget* vak : vakken) {
            ASSERT_NE(vak, nullptr);
            ASSERT_TRUE(vak->isVisible()) << vak->objectName().toStdString();
        }
    }

    void TearDown() override
    {
        core.reset();
        HoofdvensterTest::TearDown();
    }

    // The main window's items that carry a shortcut.
    QList<QAction*> Items() const
    {
        QList<QAction*> items;
        for (QAction* actie : core->actions())
            if (!actie->shortcut().isEmpty()) items << actie;
        return items;
    }

    // Every item runs no command of its own from here on: each of its runs
    // is counted instead.
    void Tel_Items()
    {
        for (QAction* actie : Items()) {
            QObject::disconnect(actie, &QAction::triggered, core.get(), nullptr);
            QObject::connect(actie, &QAction::triggered, core.get(), [this, actie] { ++gelopen[actie->objectName()]; });
        }
    }

    // The text of a box and where its cursor stands.
    static std::pair<QString, int> Stand(const QWidget* vak)
    {
        if (const auto* regel = qobject_cast<const QLineEdit*>(vak)) return {regel->text(), regel->cursorPosition()};
        const auto* regels = qobject_cast<const QPlainTextEdit*>(vak);
        return {regels->toPlainText(), regels->textCursor().position()};
    }

    // Gives `vak` the focus and `tekst`, with `van` to `tot` selected (the
    // cursor at `tot`).
    static void Vul(QWidget* vak, const QString& tekst, int van, int tot)
    {
        vak->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), vak);
        if (auto* regel = qobject_cast<QLineEdit*>(vak)) {
            regel->setText(tekst);
            regel->setSelection(van, tot - van);
            return;
        }
        auto* regels = qobject_cast<QPlainTextEdit*>(vak);
        regels->setPlainText(tekst);
        QTextCursor cursor = regels->textCursor();
        cursor.setPosition(van);
        cursor.setPosition(tot, QTextCursor::KeepAnchor);
        regels->setTextCursor(cursor);
    }

    static QString Gekozen(const QWidget* vak)
    {
        if (const auto* regel = qobject_cast<const QLineEdit*>(vak)) return regel->selectedText();
        return qobject_cast<const QPlainTextEdit*>(vak)->textCursor().selectedText();
    }

    std::unique_ptr<DV_Core> core;
    std::vector<QWidget*> vakken;
    std::map<QString, int> gelopen;
};

const QKeySequence Sluiten(Qt::CTRL | Qt::Key_X);

TEST_F(Menusneltoetsen, EveryMenuShortcutRunsFromEveryTextBoxAndLeavesItsTextAsItWas)
{
    const QList<QAction*> items = Items();
    ASSERT_EQ(items.size(), 18);
    Tel_Items();
    for (QWidget* vak : vakken) {
        for (QAction* item : items) {
            const QKeySequence toets = item->shortcut();
            if (toets == Sluiten) continue; // the boxes' Cut: below
            SCOPED_TRACE(vak->objectName().toStdString() + " " + toets.toString().toStdString());
            Vul(vak, QStringLiteral("ap"), 1, 1);
            Dag_Gewijzigd = 0; // filling the diary changed the day
            const int voor = gelopen[item->objectName()];
            Toetsenbord().Tik(toets[0].key(), toets[0].keyboardModifiers()).Speel();
            EXPECT_EQ(gelopen[item->objectName()], voor + 1) << "the item ran";
            EXPECT_EQ(Stand(vak), std::make_pair(QStringLiteral("ap"), 1)) << "the box took the key";
            EXPECT_EQ(QApplication::focusWidget(), vak);
            EXPECT_EQ(Dag_Gewijzigd, 0) << "the key reached the box";
        }
    }
    int samen = 0;
    for (const auto& [naam, keer] : gelopen) samen += keer;
    EXPECT_EQ(samen, 17 * static_cast<int>(vakken.size())) << "no other item ran";
}

// Cut, copy, paste, undo and select all stay the text boxes' own: Ctrl+X cuts
// there, and no item runs. Elsewhere (a list) Ctrl+X is Close.
TEST_F(Menusneltoetsen, TheTextBoxesKeepTheirEditingKeysAndCtrlXIsCloseElsewhere)
{
    Tel_Items();
    QClipboard* klembord = QGuiApplication::clipboard();
    for (QWidget* vak : vakken) {
        SCOPED_TRACE(vak->objectName().toStdString());
        Vul(vak, QStringLiteral("apple"), 1, 3); // "pp" selected
        Toetsenbord().Tik(Qt::Key_C, Qt::ControlModifier).Speel();
        EXPECT_EQ(klembord->text(), QStringLiteral("pp"));
        EXPECT_EQ(Stand(vak).first, QStringLiteral("apple"));
        Toetsenbord().Tik(Qt::Key_X, Qt::ControlModifier).Speel();
        EXPECT_EQ(Stand(vak), std::make_pair(QStringLiteral("ale"), 1));
        Toetsenbord().Tik(Qt::Key_V, Qt::ControlModifier).Tik(Qt::Key_V, Qt::ControlModifier).Speel();
        EXPECT_EQ(Stand(vak).first, QStringLiteral("apppple"));
        Toetsenbord().Tik(Qt::Key_Z, Qt::ControlModifier).Speel();
        EXPECT_NE(Stand(vak).first, QStringLiteral("apppple")) << "undone";
        Toetsenbord().Tik(Qt::Key_A, Qt::ControlModifier).Speel();
        EXPECT_EQ(Gekozen(vak), Stand(vak).first);
    }
    EXPECT_TRUE(gelopen.empty());

    QWidget* lijst = test::Kind<QAbstractItemView>(VensterId::Lijsten, "LV_browse_zoeken");
    ASSERT_NE(lijst, nullptr);
    lijst->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), lijst);
    Toetsenbord().Tik(Qt::Key_X, Qt::ControlModifier).Speel();
    EXPECT_EQ(gelopen[QStringLiteral("mnu_bestand_sluiten")], 1);
}

// The day's settings (Ctrl+E) open from the food lists' search box, where
// the focus stands at every day's start, and the search typed stays.
TEST_F(Menusneltoetsen, CtrlEOpensTheDaySettingsFromTheSearchBoxAndTheSearchStays)
{
    QWidget* zoekvak = vakken[0];
    Vul(zoekvak, QStringLiteral("ap"), 2, 2);
    bool geopend = false;
    Toetsenbord()
        .Tik(Qt::Key_E, Qt::ControlModifier)
        .Dan([&] {
            QWidget* dialoog = QApplication::activeModalWidget();
            ASSERT_NE(dialoog, nullptr);
            geopend = dialoog == test::Widget_Van(VensterId::Bestand);
            EXPECT_TRUE(geopend);
        })
        .Tik(Qt::Key_Escape)
        .Speel();
    EXPECT_TRUE(geopend);
    EXPECT_EQ(Stand(zoekvak), std::make_pair(QStringLiteral("ap"), 2));
}

// The menus carry no access keys: from the search box, the diary and a meal
// window's box, in English and in Dutch, Alt pressed and let go alone marks
// the menu bar's first menu, and no key typed next is lost or changed,
// however the bar was walked: a letter after Alt, after a menu opened and
// shut (Alt, Down, Escape; Alt, Right, Down, Escape) and a letter composed
// with a dead key go to the box (the bar unmarked again); F10 opens the first
// menu, Shift+F10 and Ctrl+F10 do not; Escape gives the focus back to the
// box.
TEST_F(Menusneltoetsen, AltAloneAndF10ReachTheMenuBarFromEveryBoxAndNoLetterIsLost)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(core.get(), 30000));
    QMenuBar* balk = core->menuBar();
    const std::pair<const char*, void (*)()> talen[] = {{"English", Vul_Engelse_Teksten},
                                                        {"Dutch", Vul_Nederlandse_Teksten}};
    for (const auto& [taal, vul] : talen) {
        vul();
        core->Set_Taal();
        QAction* bestand = balk->actions().value(0);
        ASSERT_NE(bestand, nullptr);
        for (QWidget* vak : vakken) {
            SCOPED_TRACE(std::string(taal) + ", " + vak->objectName().toStdString());
            Vul(vak, QStringLiteral("ap"), 2, 2);
            const auto ongemarkeerd = [&] {
                EXPECT_EQ(balk->activeAction(), nullptr);
                EXPECT_EQ(QApplication::focusWidget(), vak);
            };
            Toetsenbord()
                .Tik(Qt::Key_Alt, Qt::AltModifier)
                .Dan([&] { EXPECT_EQ(balk->activeAction(), bestand); })
                .Tik(Qt::Key_P)
                .Dan(ongemarkeerd)
                .Tik(Qt::Key_Alt, Qt::AltModifier)
                .Tik(Qt::Key_Down)
                .Dan([&] { EXPECT_EQ(QApplication::activePopupWidget(), bestand->menu()); })
                .Tik(Qt::Key_Escape)
                .Tik(Qt::Key_L)
                .Dan(ongemarkeerd)
                .Tik(Qt::Key_Alt, Qt::AltModifier)
                .Tik(Qt::Key_Right)
                .Tik(Qt::Key_Down)
                .Tik(Qt::Key_Escape)
                .Dode_Toets(Qt::Key_Dead_Acute, Qt::Key_E, QStringLiteral("\u00e9"))
                .Dan(ongemarkeerd)
                .Tik(Qt::Key_Alt, Qt::AltModifier)
                .Tik(Qt::Key_Escape)
                .Dan([&] { EXPECT_EQ(QApplication::focusWidget(), vak); })
                .Tik(Qt::Key_F10, Qt::ShiftModifier)
                .Tik(Qt::Key_F10, Qt::ControlModifier)
                .Dan([&] {
                    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                    ongemarkeerd();
                })
                .Tik(Qt::Key_F10)
                .Dan([&] { EXPECT_EQ(QApplication::activePopupWidget(), bestand->menu()); })
                .Tik(Qt::Key_Escape)
                .Tik(Qt::Key_Escape)
                .Dan([&] { EXPECT_EQ(QApplication::focusWidget(), vak); })
                .Speel();
            EXPECT_EQ(Stand(vak), std::make_pair(QStringLiteral("appl\u00e9"), 5));
        }
    }
}

// F10 in the diary then Up and Return reach the File menu's last item and
// type no line break into the diary.
TEST_F(Menusneltoetsen, F10UpAndReturnFromTheDiaryRunTheFileMenusLastItem)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(core.get(), 30000));
    QWidget* dagboek = vakken[1];
    Vul(dagboek, QStringLiteral("ap"), 2, 2);
    QMenu* bestand = core->menuBar()->actions().value(0)->menu();
    ASSERT_NE(bestand, nullptr);
    QAction* laatste = nullptr;
    for (QAction* actie : bestand->actions())
        if (!actie->isSeparator() && actie->isVisible() && actie->isEnabled()) laatste = actie;
    ASSERT_NE(laatste, nullptr);
    QObject::disconnect(laatste, &QAction::triggered, nullptr, nullptr);
    int gelopen = 0;
    QObject::connect(laatste, &QAction::triggered, core.get(), [&] { ++gelopen; });
    Toetsenbord().Tik(Qt::Key_F10).Tik(Qt::Key_Up).Tik(Qt::Key_Return).Speel();
    EXPECT_EQ(gelopen, 1);
    EXPECT_EQ(Stand(dagboek).first, QStringLiteral("ap"));
}

} // namespace
} // namespace dv
