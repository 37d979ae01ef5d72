// The new food item dialog through its real widgets: opening in grams and
// ounces, the recalculation, the kilojoule coupling, the key filters, the
// checks of Add, storing in the own list, and the submission to a food item
// service played by a local server on 127.0.0.1.

#include "tests/shell/ShellTest.h"

#include "core/DV_data.h"
#include "core/Eenheden.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "foods/DV_add_voedingsmiddel.h"
#include "foods/Registreer.h"
#include "platform/Codec1252.h"
#include "platform/ui/Opbouw.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Druppel.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Tekstpassing.h"
#include "tests/support/Toevoegserver.h"
#include "tests/support/Toetsenbord.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

namespace dv {
namespace {

using platform::Antwoord;
using platform::Icoon;
using test::Regel;

using test::Testserver;

// Fixture for the new food item dialog: each test starts from a program state with one own-list
// item, grams as weight unit, internet search on and submission off, and a local Testserver as the
// submission target. The static helpers drive the dialog's widgets with real key events, as a user
// would.
class AddTest : public testing::Test {
protected:
    // The server member is built when the fixture is built, before SetUp runs, so its basis() is
    // ready when the submission URL is set below.
    void SetUp() override
    {
        test::Programma_Omgeving();
        // With this factor, 100 g shows as 3.527, written "3.5" oz. Read back, 3.5 oz gives 3.5 /
        // 0.035273962 = 99.2, kept as 99 whole grams, which the ounce tests expect.
        Gram_Oz_Factor = 0.035273962f;
        Gebruiker = QStringLiteral("Anna");
        // Creates the user's Databases folder, where the store test later reads Custom.dat back.
        QDir().mkpath(Gebruikers_Map + QStringLiteral("Anna/Databases"));
        Registreer_Foods();
        // "0" selects grams and "1" ounces; tests that need ounces overwrite this before they open
        // the dialog.
        Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
        // With search off, the internet box is hidden and the submission setting is forced to "0"
        // (see WithoutInternetSearchTheSubmissionIsOff), so search stays on here to keep that box
        // usable.
        Settings[SettingsLid::Internet_Zoeken] = QStringLiteral("1");
        // Submission off by default, so an Add sends nothing unless a test turns it on; tests
        // check server.doelen is empty.
        Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("0");
        // The submission goes to the local server, which records each request's path and query in
        // server.doelen for the tests to compare.
        Toevoeg_URL = server.basis() + QStringLiteral("/modules/dvadd.php");
        // The USER value reaches the submission's gepost field; the submission test sets one with
        // a space and an ampersand to check its encoding.
        qputenv("USER", "anna");
        // The one own-list record that the duplicate-name cases compare against and the list-size
        // checks count from: 1 before an Add, 2 after one stored item.
        DV_data.Custom_list = {Regel({"Apple", "1 piece", "120", "200", "48", "0", "0", "0", "10", "0.010", "0", ""})};
    }

    // Finds a child widget by object name, as a QLineEdit unless T says otherwise; a missing name
    // is recorded as a failure that carries the name.
    template <class T = QLineEdit>
    static T* K(QWidget& v, const char* naam)
    {
        T* w = v.findChild<T*>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }

    // Types `tekst` key by key: a press with the character, then its release.
    static void Typ(QLineEdit* box, const QString& tekst)
    {
        for (QChar c : tekst) {
            // A backspace character maps to Key_Backspace; any other character's upper-case code
            // point is used as the key code, as Qt's letter keys are the upper-case codes ('a'
            // gives Qt::Key_A). The character still travels as the event text, so the box sees
            // lower case.
            const int toets = c == u'\b' ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
            QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier, QString(c));
            // sendEvent delivers at once, so the box has handled the press before the release is
            // sent and before Typ returns. Both are sent because the dialog's handlers also react
            // to releases (see KeysThatChangeNoWeightKeepTheWeight).
            QApplication::sendEvent(box, &in);
            QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &los);
        }
    }
    // Pastes `tekst` over what the box holds, as the user does with Ctrl+A
    // and Ctrl+V.
    static void Plak(QLineEdit* box, const QString& tekst)
    {
        // The clipboard holds the text before the paste key, and selectAll makes the paste replace
        // the box's whole content instead of inserting at the cursor.
        QGuiApplication::clipboard()->setText(tekst);
        box->selectAll();
        // Ctrl+V is sent with the control character that key produces as its text, so filters that
        // look at the text see what a real Ctrl+V gives them.
        QKeyEvent in(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(box, &in);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(box, &los);
    }
    // Empties a box as the user does (select all, Backspace) and types `tekst`.
    static void Vervang(QLineEdit* box, const QString& tekst)
    {
        // With everything selected, the Backspace deletes the selection; an empty `tekst` leaves
        // an emptied box, which the weight tests use.
        box->selectAll();
        // Typing the Backspace, rather than calling clear(), lets the key filters and
        // recalculation run as they do for a user.
        Typ(box, QStringLiteral("\b") + tekst);
    }

    // Collects the seven boxes named rij(0) to rij(6) in index order, e.g. "txt_s" gives
    // txt_s(0)…txt_s(6), to compare with lists of seven texts.
    static QStringList Teksten(QWidget& v, const char* rij)
    {
        QStringList uit;
        for (int k = 0; k < 7; ++k)
            uit << v.findChild<QLineEdit*>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(rij)).arg(k))->text();
        return uit;
    }
    // Same naming as Teksten for one index; no check is made that the box exists.
    static QLineEdit* Box(QWidget& v, const char* rij, int k)
    {
        return v.findChild<QLineEdit*>(QStringLiteral("%1(%2)").arg(QString::fromLatin1(rij)).arg(k));
    }

    // Fills name, unit and reference values for 100 g (values per unit equal).
    static void Vul(QWidget& v, const QString& naam, const QString& natrium = QStringLiteral("0.2"))
    {
        // The name is typed, so the name box's key filter applies to it.
        Typ(K(v, "txt_dNaam"), naam);
        // The unit is set as edit text, not typed, so no completion or key filter of the combo
        // comes into play.
        K<QComboBox>(v, "combo_dEenheid")->setEditText(QStringLiteral("1 piece"));
        // Reference values go to boxes 0 (400), 1 (95), 2 (1.5) and 6 (sodium). Boxes 3 to 5 stay
        // empty. Reference and unit weight stay at their opening 100, so the computed row equals
        // the reference row.
        Typ(Box(v, "txt_s", 0), QStringLiteral("400"));
        Typ(Box(v, "txt_s", 1), QStringLiteral("95"));
        Typ(Box(v, "txt_s", 2), QStringLiteral("1.5"));
        Typ(Box(v, "txt_s", 6), natrium);
    }

    // Builds an expected message from the dialog's text items, e.g. {43, 44} gives item 43,
    // "\r\n", item 44.
    static QString Tekst(std::initializer_list<int> items, const char* tussen = "\r\n")
    {
        QStringList delen;
        for (int i : items) delen << Taal_Add_Voedingsmiddel[i];
        return delen.join(QString::fromLatin1(tussen));
    }

    // Runs `actie` once the server has received the request.
    void Zodra_Verzocht(QWidget& v, std::function<void()> actie)
    {
        // Polls every 10 ms with single-shot timers whose context is the dialog, so a pending poll
        // is dropped if the dialog object is destroyed. The timers run inside the event loop the
        // waiting Add keeps turning, which is why the action is scheduled before the click.
        QTimer::singleShot(10, &v, [this, &v, actie] {
            // Re-arms itself until the server has recorded a request, then runs the action once.
            if (server.doelen.isEmpty()) return Zodra_Verzocht(v, actie);
            actie();
        });
    }

    Testserver server;
    // Counts calls from the dialog into the lists window, such as populate_custom, checked by the
    // store test.
    test::FakeLijsten lijsten;
};

TEST_F(AddTest, OpensWithItsInitialTextsInGramsOrOunces)
{
    // "0" is grams and "1" ounces; each pass opens and closes the dialog anew.
    for (const char* eenheid : {"0", "1"}) {
        SCOPED_TRACE(eenheid);
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
        const bool ons = eenheid[0] == '1';
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            // The open flag is 1 while the dialog is shown and back to 0 once it closes (checked
            // after Modaal returns).
            EXPECT_EQ(Open_Add_Voedingsmiddel, 1);
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Add new food items"));
            EXPECT_EQ(K(v, "txt_dGram")->isVisible(), !ons);
            EXPECT_EQ(K(v, "txt_dOz")->isVisible(), ons);
            EXPECT_EQ(K(v, "txt_sOz")->isVisible(), ons);
            EXPECT_EQ(K(v, "txt_dGram")->text(), QStringLiteral("100"));
            // The reference ounce box reads 3.5 in both units: 100 g × 0.035273962 = 3.527, shown
            // with one decimal.
            EXPECT_EQ(K(v, "txt_sOz")->text(), QStringLiteral("3.5"));
            EXPECT_EQ(K<QLabel>(v, "lbl_13")->text(), ons ? QStringLiteral("oz ") : QStringLiteral("Gram"));
            EXPECT_EQ(Teksten(v, "txt_s"), QStringList(7, QString()));
            // Opening zeros follow each column's format: two whole numbers, four with two
            // decimals, and sodium with three.
            const QStringList nul = {"0", "0", "0.00", "0.00", "0.00", "0.00", "0.000"};
            EXPECT_EQ(Teksten(v, "txt_d"), nul);
            EXPECT_EQ(Teksten(v, "txt_i"), nul);
            auto* combo = K<QComboBox>(v, "combo_dEenheid");
            // Five preset units; the combo starts with no unit chosen.
            EXPECT_EQ(combo->count(), 5);
            EXPECT_EQ(combo->itemText(4), QStringLiteral("1 slice, for"));
            EXPECT_EQ(combo->currentText(), QString());
            EXPECT_TRUE(K<QCheckBox>(v, "chk_inet")->isVisible());
        }));
        EXPECT_EQ(Open_Add_Voedingsmiddel, 0);
    }
}

// A unit typed by key stays as typed when the user leaves the box, also
// where it begins an entry of the list ("1 slice" of "1 slice, for"), and
// the entry typed whole stays whole.
TEST_F(AddTest, ATypedUnitStaysAsTyped)
{
    // "1 slice, for" is the fifth preset entry; "1 slice" is its beginning; each must stay exactly
    // as typed after Tab.
    for (const char* getypt : {"1 slice", "1 p", "1 slice, for"}) {
        SCOPED_TRACE(getypt);
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            // The window is made active so focus set on its widgets takes effect and hasFocus
            // reports it.
            QApplication::setActiveWindow(&v);
            auto* combo = K<QComboBox>(v, "combo_dEenheid");
            combo->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(combo->lineEdit()->hasFocus());
            Typ(combo->lineEdit(), QString::fromLatin1(getypt));
            // The Tab makes the combo lose focus; any completion on leaving must not change the
            // typed text.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QApplication::sendEvent(combo->lineEdit(), &tab);
            EXPECT_FALSE(combo->lineEdit()->hasFocus());
            EXPECT_EQ(combo->currentText(), QString::fromLatin1(getypt));
        }));
    }
}

TEST_F(AddTest, EveryTextFitsInEnglishAndDutchInGramsAndOunces)
{
    for (const bool nederlands : {false, true}) {
        // Switching to Dutch once covers both unit passes after it; the language is not switched
        // back.
        if (nederlands) Vul_Nederlandse_Teksten();
        for (const char* eenheid : {"0", "1"}) {
            SCOPED_TRACE(std::string(nederlands ? "Dutch " : "English ") + eenheid);
            Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
            ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
                // Lists every text that its widget cuts off; empty means everything fits.
                const QStringList cut = test::Afgesneden_Teksten(v);
                EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
                // The dialog fits the smallest screen the program supports.
                EXPECT_LE(v.frameGeometry().height(), 768 - 40);
            }));
        }
    }
}

// The key filters of the weight and value boxes take no Tab, Shift+Tab or
// Escape: the focus moves on and Escape closes the dialog, from every box.
TEST_F(AddTest, TabAndEscapeLeaveEveryFilteredBox)
{
    for (const char* eenheid : {"0", "1"}) {
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            QApplication::setActiveWindow(&v);
            const bool ons = eenheid[0] == '1';
            // The filtered boxes: the two weight boxes of the chosen unit, and the first and last
            // reference value boxes.
            for (QLineEdit* box : {K(v, ons ? "txt_dOz" : "txt_dGram"), K(v, ons ? "txt_sOz" : "txt_sGram"),
                                   Box(v, "txt_s", 0), Box(v, "txt_s", 6)}) {
                // Shift+Tab arrives as Key_Backtab with the Shift modifier, as a window system
                // delivers it.
                for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                    box->setFocus();
                    // Setting focus must work first, or the moved-focus check below would pass for
                    // the wrong reason.
                    ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
                    QKeyEvent in(QEvent::KeyPress, key, key == Qt::Key_Tab ? Qt::NoModifier : Qt::ShiftModifier,
                                 QStringLiteral("\t"));
                    QApplication::sendEvent(box, &in);
                    EXPECT_NE(QApplication::focusWidget(), box) << box->objectName().toStdString();
                }
            }
            // Escape sent to a filtered reference box must still close the dialog; afterwards the
            // window list no longer holds it.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(Box(v, "txt_s", 0), &esc);
            EXPECT_EQ(vensters().venster(VensterId::Add_Voedingsmiddel), nullptr);
        }));
    }
}

// Only a key that changes a weight box recomputes: the release of the Tab
// that brought the focus into an ounce box, or an arrow key there, keeps the
// weight of 100 g (3.5 oz read back is 99 g).
TEST_F(AddTest, KeysThatChangeNoWeightKeepTheWeight)
{
    // Ounces, so the weight boxes the user sees are the ounce boxes, and the grams stay in the
    // hidden weight boxes.
    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("1");
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // 400 per 100 g, with unit weight 100, gives a computed 400; any recalculation from the
        // shown 3.5 oz would make it 396.
        Typ(Box(v, "txt_s", 0), QStringLiteral("400"));
        for (const char* naam : {"txt_dOz", "txt_sOz"}) {
            // Only the Tab's release is sent, as when a Tab pressed in the previous box lands its
            // release in this one.
            QKeyEvent tab(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QApplication::sendEvent(K(v, naam), &tab);
            // Left moves the cursor and changes no text.
            QKeyEvent in(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
            QKeyEvent uit(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
            QApplication::sendEvent(K(v, naam), &in);
            QApplication::sendEvent(K(v, naam), &uit);
        }
        // Both hidden weights must keep 100; recomputing from "3.5" would give 99.
        EXPECT_EQ(K(v, "txt_dGewicht")->text(), QStringLiteral("100"));
        EXPECT_EQ(K(v, "txt_sGewicht")->text(), QStringLiteral("100"));
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("400"));
        // A key that changes the box still recomputes.
        Vervang(K(v, "txt_dOz"), QStringLiteral("7"));
        EXPECT_EQ(K(v, "txt_dGewicht")->text(), QStringLiteral("198"));
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("792"));
    }));
}

// Every number box shows a long number from its first digit: whole where
// it can be (set smaller), else its first digits in the smallest size, with
// the number as its tooltip. The boxes the recalculation fills, and the
// reference values and weights the user pastes a number into and leaves by
// Tab, in grams and in ounces: 1e10 must never read "0000000000".
TEST_F(AddTest, EveryNumberBoxShowsALongNumberFromItsFirstDigit)
{
    for (const char* eenheid : {"0", "1"}) {
        // Eleven digits, the same negative, and seventeen digits: each too long for a box's width
        // at the normal font size.
        for (const char* getal : {"10000000000", "-10000000000", "12345678901234567"}) {
            SCOPED_TRACE(std::string(eenheid[0] == '0' ? "grams, " : "ounces, ") + getal);
            Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
            const bool ons = eenheid[0] == '1';
            const QString waarde = QString::fromLatin1(getal);
            ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
                QApplication::setActiveWindow(&v);
                // What a box shows of its number.
                const auto kijk = [&](QLineEdit* box, const char* wat) {
                    SCOPED_TRACE(box->objectName().toStdString() + ", " + wat);
                    // An empty box would pass the checks below without testing anything.
                    ASSERT_FALSE(box->text().isEmpty());
                    // The box's view must begin at its first character, not be scrolled to the
                    // end.
                    EXPECT_TRUE(test::Begin_Getoond(box)) << box->text().toStdString();
                    const QStringList cut = test::Afgesneden_Vakken(v, {box});
                    if (!cut.isEmpty()) {
                        // A box still cut off must be at the smallest number font, with the whole
                        // number as its tooltip.
                        EXPECT_EQ(box->font().pixelSize(), platform::Kleinste_Getalletter) << cut.join(u'\n').toStdString();
                        EXPECT_EQ(platform::Tiptekst(box->toolTip()), box->text());
                    }
                };
                const auto plak_en_verlaat = [&](QLineEdit* box) {
                    box->setFocus(Qt::TabFocusReason);
                    ASSERT_TRUE(box->hasFocus());
                    Plak(box, waarde);
                    // A paste keeps what typing keeps: the digits, as many as
                    // the box takes (a weight 4, a value 6).
                    const int limiet = box->objectName().startsWith(u"txt_s(") ? 6 : 4;
                    // The expected text is built from the pasted value with its minus removed,
                    // then cut to the box's limit.
                    ASSERT_EQ(box->text(), QString(waarde).remove(u'-').left(limiet));
                    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
                    QApplication::sendEvent(box, &tab);
                    ASSERT_FALSE(box->hasFocus());
                };
                // All seven reference values are filled first, so every computed box holds a
                // number when looked at.
                for (int k = 0; k < 7; ++k) plak_en_verlaat(Box(v, "txt_s", k));
                for (int k = 0; k < 7; ++k) {
                    kijk(Box(v, "txt_s", k), "pasted and left");
                    kijk(Box(v, "txt_d", k), "computed");
                }
                for (const char* naam : {"txt_dGram", "txt_sGram"}) {
                    // In ounces the pasted box is the matching ounce box; in grams it is the gram
                    // box itself.
                    QLineEdit* box = K(v, ons ? naam == std::string("txt_dGram") ? "txt_dOz" : "txt_sOz" : naam);
                    plak_en_verlaat(box);
                    kijk(box, "pasted and left");
                    // Each new weight recomputes the whole computed row, so every computed box is
                    // looked at again.
                    for (int k = 0; k < 7; ++k) kijk(Box(v, "txt_d", k), "computed for that weight");
                }
            }));
        }
    }
}

// While the user edits at the end of a long number, the box shows where he
// edits; when he leaves it, its first digit, and its tooltip the whole
// number. (No box takes so long a number typed: the program computed it.)
TEST_F(AddTest, ABoxTheUserLeavesShowsItsNumberFromTheStart)
{
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        QApplication::setActiveWindow(&v);
        // The kcal reference box, chosen because its neighbour txt_s(2) receives the focus on Tab.
        QLineEdit* box = Box(v, "txt_s", 1);
        box->setFocus(Qt::TabFocusReason);
        // setText bypasses the key filters; nineteen digits stand in the box as if the program had
        // put them there.
        box->setText(QStringLiteral("1234567890123456789"));
        box->end(false);
        // Deleting the last digit leaves 18 digits with the cursor at 18, so the box is scrolled
        // to its end.
        Typ(box, QStringLiteral("\b"));
        EXPECT_EQ(box->cursorPosition(), 18);
        EXPECT_FALSE(test::Begin_Getoond(box));
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(box, &tab);
        // Tab moves on to the next reference box.
        EXPECT_EQ(QApplication::focusWidget(), Box(v, "txt_s", 2));
        // Leaving resets the cursor to 0, which scrolls the view back to the first digit.
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_TRUE(test::Begin_Getoond(box));
        // The tooltip holds the 18 digits left after the Backspace.
        EXPECT_EQ(platform::Tiptekst(box->toolTip()), QStringLiteral("123456789012345678"));
        // The computed box shows the value from its first digit too.
        EXPECT_TRUE(test::Begin_Getoond(Box(v, "txt_d", 1)));
    }));
}

TEST_F(AddTest, WithoutInternetSearchTheSubmissionIsOff)
{
    // Search off with submission on: the dialog must hide the box and turn the submission setting
    // off.
    Settings[SettingsLid::Internet_Zoeken] = QStringLiteral("0");
    Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("1");
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        EXPECT_FALSE(K<QCheckBox>(v, "chk_inet")->isVisible());
        EXPECT_FALSE(K<QCheckBox>(v, "chk_inet")->isChecked());
    }));
    // The dialog rewrote the submission setting to "0" while it was open.
    EXPECT_EQ(Settings[SettingsLid::Internet_Toevoegen], QStringLiteral("0"));
}

TEST_F(AddTest, TickingTheInternetBoxSavesTheSettingAtOnce)
{
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // The click alone writes the setting; no Add is needed.
        K<QCheckBox>(v, "chk_inet")->click();
        EXPECT_EQ(Settings[SettingsLid::Internet_Toevoegen], QStringLiteral("1"));
    }));
    // Clearing the value in memory and reloading shows the "1" came from the settings file.
    Settings[SettingsLid::Internet_Toevoegen].clear();
    Laad_Settings();
    EXPECT_EQ(Settings[SettingsLid::Internet_Toevoegen], QStringLiteral("1"));
}

// A tick that cannot be written is not taken: the box shows the setting the
// file holds, and the Add that follows submits nothing.
TEST_F(AddTest, AnInternetTickThatCannotBeSavedIsNotTaken)
{
    // Writes the current settings, submission "0", so the file holds the value the box must return
    // to.
    Bewaar_Settings();
    test::ScriptedMeldingen meldingen;
    // Two boxes are scripted: the failed write's report and the information that the item was
    // stored.
    meldingen.verwacht().verwacht();
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        {
            // While this object lives, the settings write from the tick fails; it ends before the
            // Add, so storing the item can still write.
            const test::Bestandsgrens grens(50);
            K<QCheckBox>(v, "chk_inet")->click();
        }
        EXPECT_FALSE(K<QCheckBox>(v, "chk_inet")->isChecked());
        EXPECT_EQ(Settings[SettingsLid::Internet_Toevoegen], QStringLiteral("0"));
        Vul(v, QStringLiteral("Apple pie"));
        // The Add stores the item, but with the tick not taken no request goes out.
        K<QPushButton>(v, "cmd_opslaan")->click();
    }));
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    // Only the end of the first box's text is compared, after whatever message text comes before
    // it.
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF1-0")));
    EXPECT_EQ(meldingen.boxen()[1].tekst, Taal_Add_Voedingsmiddel[41]);
    EXPECT_TRUE(server.doelen.isEmpty()) << "nothing is sent";
}

TEST_F(AddTest, ScalesTheReferenceValuesToTheUnitAndTo100Grams)
{
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // Reference weight 50 g, so values per 100 g double: 400 kJ per 50 g is 800 per 100 g.
        Vervang(K(v, "txt_sGram"), QStringLiteral("50"));
        Typ(Box(v, "txt_s", 0), QStringLiteral("400"));
        Typ(Box(v, "txt_s", 6), QStringLiteral("0.2"));
        // Unit weight 25 g: 400 × 25 / 50 = 200, and 0.2 × 25 / 50 = 0.100. Per 100 g, 800 and
        // 0.400. In ounces, 25 × 0.035273962 = 0.88, shown as 0.9.
        Vervang(K(v, "txt_dGram"), QStringLiteral("25"));
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("200"));
        EXPECT_EQ(Box(v, "txt_d", 6)->text(), QStringLiteral("0.100"));
        EXPECT_EQ(Box(v, "txt_i", 0)->text(), QStringLiteral("800"));
        EXPECT_EQ(Box(v, "txt_i", 6)->text(), QStringLiteral("0.400"));
        EXPECT_EQ(K(v, "txt_dOz")->text(), QStringLiteral("0.9"));

        // Ounces become whole grams in the hidden weight.
        Vervang(K(v, "txt_dOz"), QStringLiteral("3.5"));
        EXPECT_EQ(K(v, "txt_dGewicht")->text(), QStringLiteral("99"));
        EXPECT_EQ(K(v, "txt_dGram")->text(), QStringLiteral("99"));
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("792"));

        // An emptied unit weight is refilled from the reference weight by
        // the next recalculation; the visible box stays empty.
        Vervang(K(v, "txt_dGram"), QString());
        EXPECT_EQ(K(v, "txt_dGewicht")->text(), QString());
        // The typed 0 makes the reference value 4000. The recalculation refills the hidden unit
        // weight with the reference weight, 50, so 4000 × 50 / 50 = 4000.
        Typ(Box(v, "txt_s", 0), QStringLiteral("0"));
        EXPECT_EQ(K(v, "txt_dGewicht")->text(), QStringLiteral("50"));
        EXPECT_EQ(K(v, "txt_dGram")->text(), QString());
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("4000"));

        // An emptied or zero reference weight stops the recalculation.
        Vervang(K(v, "txt_sGram"), QStringLiteral("0"));
        Typ(Box(v, "txt_s", 0), QStringLiteral("0"));
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("4000"));
        // Emptying the reference weight also empties its hidden box, and the next key, making
        // 400000, again leaves 4000.
        Vervang(K(v, "txt_sGram"), QString());
        EXPECT_EQ(K(v, "txt_sGewicht")->text(), QString());
        Typ(Box(v, "txt_s", 0), QStringLiteral("0"));
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("4000"));
    }));
}

TEST_F(AddTest, CouplesKilojoulesAndKilocaloriesWhenAsked)
{
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // Without the coupling box ticked, kilojoules leave the kilocalorie box empty.
        Typ(Box(v, "txt_s", 0), QStringLiteral("1000"));
        EXPECT_EQ(Box(v, "txt_s", 1)->text(), QString());
        K<QCheckBox>(v, "chk_kj")->click();
        // The value is typed again after the tick, since the coupling acts on a key and not on the
        // tick itself.
        Vervang(Box(v, "txt_s", 0), QStringLiteral("1000"));
        // 1000 kJ gives 238 kcal (1000 / 4.2 = 238.1), in both the reference and the computed box.
        EXPECT_EQ(Box(v, "txt_s", 1)->text(), QStringLiteral("238"));
        EXPECT_EQ(Box(v, "txt_d", 1)->text(), QStringLiteral("238"));
        Vervang(Box(v, "txt_s", 1), QStringLiteral("100"));
        // The other way: 100 kcal gives 420 kJ.
        EXPECT_EQ(Box(v, "txt_s", 0)->text(), QStringLiteral("420"));
        // A value that rounds to 0 leaves the other box empty.
        Vervang(Box(v, "txt_s", 0), QStringLiteral("1"));
        EXPECT_EQ(Box(v, "txt_s", 1)->text(), QString());
    }));
}

TEST_F(AddTest, KeyFiltersLetThroughDigitsAndTheLocaleSeparator)
{
    // The system's decimal separator is a comma for this test, so the filters must accept ',' as
    // the separator.
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // A whole-gram box takes digits only: "1,2.a3" keeps "123".
        Vervang(K(v, "txt_dGram"), QStringLiteral("1,2.a3"));
        EXPECT_EQ(K(v, "txt_dGram")->text(), QStringLiteral("123"));
        // A value box drops the 'x' and turns the typed point into the locale comma: "1.5x,2"
        // becomes "1,5,2".
        Typ(Box(v, "txt_s", 2), QStringLiteral("1.5x,2"));
        EXPECT_EQ(Box(v, "txt_s", 2)->text(), QStringLiteral("1,5,2"));
        // The name takes any key, but no character the own-list file cannot hold.
        Typ(K(v, "txt_dNaam"), QStringLiteral("a.b\u4E2D\u20AC"));
        EXPECT_EQ(K(v, "txt_dNaam")->text(), QStringLiteral("a.b\u20AC"));
    }));
}

// A box keeps only what its keys let through, whatever route the text takes:
// "per 12é3 g" with a dead key is 123 g, never 12, and no box takes more
// than a number's characters. The new item's values are stored as they
// stand, so they keep what a number box keeps too. A weight or a reference
// value that comes in without a key (a drop, an input method, the box's
// menu) is computed with, as a typed one is.
TEST_F(AddTest, EveryBoxKeepsWhatItsKeysLetThroughByEveryRoute)
{
    using test::Vaksoort;
    // Comma separator, as in the key filter test, so routes that bring a point are checked against
    // the locale.
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    for (const char* eenheid : {"0", "1"}) {
        SCOPED_TRACE(eenheid[0] == '0' ? "grams" : "ounces");
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
        const bool ons = eenheid[0] == '1';
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            // Each entry names a box, its kind of content, a sample text and, for number boxes,
            // the character limit: six for values, four for weights.
            std::vector<test::Invoervak> vakken = {{"txt_s(3)", Vaksoort::Decimaal, "1", 6},
                                                   {"txt_dNaam", Vaksoort::Vrij}};
            for (int k = 0; k < 7; ++k) {
                // Static, so the c_str pointers stored in the entries stay valid after each loop
                // pass; a temporary string would leave them dangling.
                static const std::array<std::string, 7> namen = {"txt_d(0)", "txt_d(1)", "txt_d(2)", "txt_d(3)",
                                                                 "txt_d(4)", "txt_d(5)", "txt_d(6)"};
                vakken.push_back({namen[std::size_t(k)].c_str(), Vaksoort::Decimaal, "1", 6});
            }
            // The weight boxes of the chosen unit: ounce boxes take a decimal, gram boxes only
            // digits.
            if (ons)
                vakken.insert(vakken.end(),
                              {{"txt_dOz", Vaksoort::Decimaal, "1", 4}, {"txt_sOz", Vaksoort::Decimaal, "1", 4}});
            else
                vakken.insert(vakken.end(),
                              {{"txt_dGram", Vaksoort::Cijfers, "1", 4}, {"txt_sGram", Vaksoort::Cijfers, "1", 4}});
            // For every box and every input route, the box is found, emptied, filled by that
            // route, and then checked by the last callback.
            test::Elke_Route(
                vakken, [&](const char* naam) { return K<QWidget>(v, naam); },
                [](QWidget* box) { qobject_cast<QLineEdit*>(box)->clear(); },
                [&](const char* naam, QWidget* box) {
                    const std::string n = naam;
                    const QString tekst = test::Inhoud(box);
                    // With reference and unit weight both 100 g, the computed value equals the
                    // entered one after single precision and the "##0.00" format.
                    if (n == "txt_s(3)") {
                        // Per 100 g for 100 g: the value itself.
                        EXPECT_EQ(Box(v, "txt_d", 3)->text(),
                                  Formatteer(Naar_Enkel(Lees_Getal(tekst)), QStringView(u"##0.00")));
                    } else if (n.starts_with("txt_dO") || n.starts_with("txt_sO") || n.ends_with("Gram")) {
                        // The hidden weight holds grams, so in ounces the expected text is the
                        // converted ounce value.
                        const QString gewicht = ons ? Oz_Naar_Gram(tekst) : tekst;
                        // The character after "txt_" is 'd' for the unit boxes and 's' for the
                        // reference boxes, picking the matching hidden weight.
                        EXPECT_EQ(K(v, n[4] == 'd' ? "txt_dGewicht" : "txt_sGewicht")->text(), gewicht);
                    }
                });
        }));
    }
}

TEST_F(AddTest, AValueBeyondSinglePrecisionIsReportedNeverShownAsInfinity)
{
    test::ScriptedMeldingen meldingen;
    // Two reports are scripted: one for the typed value and one for the Add.
    meldingen.verwacht().verwacht();
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // 3E+38 per gram is more than single precision holds per 100 g. No
        // box takes so long a number typed: it stands there as if computed.
        Vervang(K(v, "txt_sGram"), QStringLiteral("1"));
        // Thirty-nine characters set past the filters: 3 followed by 38 zeros.
        Box(v, "txt_s", 0)->setText(QStringLiteral("3") + QString(38, u'0'));
        Box(v, "txt_s", 0)->end(false);
        // The Backspace is the key that triggers the recalculation and leaves 3e37. Times 100 that
        // is 3e39, beyond the single-precision maximum of about 3.4e38.
        Typ(Box(v, "txt_s", 0), QStringLiteral("\b"));
        // Exactly one report for that one key.
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_TRUE(meldingen.boxen()[0].tekst.contains(QStringLiteral("Tessvik CODE:#F1-1")))
            << meldingen.boxen()[0].tekst.toStdString();
        // No computed box in either row may show an infinity text.
        for (const char* rij : {"txt_d", "txt_i"})
            for (const QString& t : Teksten(v, rij)) EXPECT_FALSE(t.contains(QStringLiteral("inf"))) << t.toStdString();

        // A value typed over a computed box is refused by Add the same way.
        Box(v, "txt_s", 0)->clear();
        Vervang(K(v, "txt_sGram"), QStringLiteral("100"));
        Vul(v, QStringLiteral("Big"));
        // Set straight into a computed box, past its filter, so only Add's own check can refuse
        // it.
        Box(v, "txt_d", 4)->setText(QStringLiteral("1e39"));
        K<QPushButton>(v, "cmd_opslaan")->click();
        ASSERT_EQ(meldingen.boxen().size(), 2u);
        EXPECT_TRUE(meldingen.boxen()[1].tekst.contains(QStringLiteral("Tessvik CODE:#F1-2")));
    }));
    // Neither the overflow nor the Add stored anything: the list still holds only the fixture's
    // item.
    EXPECT_EQ(DV_data.Custom_list.size(), 1);
}

// A value beyond single precision typed in a reference box is reported
// once, with the real box and keys as a window system gives them: Enter
// closes the report, and the release of that Enter, which the box under it
// gets, reports nothing again (each Enter brought the next report, and only
// the mouse got out).
TEST_F(AddTest, EnterClosesTheReportOfAValueTooLargeForGood)
{
    // Real message boxes are shown; their texts are collected, and the open one can be read.
    test::Echte_Boxen boxen;
    QPointer<QWidget> dialoog;
    // The steps and keys are queued and played in order by Speel, so keys reach whatever widget
    // has focus, including the report box.
    test::Toetsenbord()
        .Dan([] { vensters().toon(VensterId::Add_Voedingsmiddel, Toon::Modaal); })
        .Dan([&] {
            dialoog = QApplication::activeModalWidget();
            ASSERT_NE(dialoog, nullptr);
            QApplication::setActiveWindow(dialoog);
            Vervang(K(*dialoog, "txt_sGram"), QStringLiteral("1"));
            QLineEdit* kj = Box(*dialoog, "txt_s", 0);
            kj->setFocus(Qt::TabFocusReason);
            // Set past the filters with the cursor at the end, so the next typed 8 makes "3e38":
            // 3e38 × 100 per 100 g is beyond single precision.
            kj->setText(QStringLiteral("3e3"));
            kj->end(false);
        })
        .Tik(Qt::Key_8) // 3E+38 per gram: more than single precision holds per 100 g
        .Dan([] { EXPECT_NE(test::Echte_Boxen::Open(), nullptr); })
        .Tik(Qt::Key_Return)
        .Dan([&] {
            // Return closed the report, and the dialog is the active modal window again.
            EXPECT_EQ(test::Echte_Boxen::Open(), nullptr) << "the report went";
            EXPECT_EQ(QApplication::activeModalWidget(), dialoog);
        })
        .Tik(Qt::Key_Escape)
        .Speel();
    // The Escape after the report reached the dialog and closed it.
    EXPECT_EQ(test::Widget_Van(VensterId::Add_Voedingsmiddel), nullptr);
    // Only one report: the Return's release, which reached the box under it, reported nothing.
    ASSERT_EQ(boxen.teksten.size(), 1);
    EXPECT_TRUE(boxen.teksten[0].contains(QStringLiteral("Tessvik CODE:#F1-1")));
}

TEST_F(AddTest, StoresTheItemInTheOwnListAndReturnsToTheOpeningState)
{
    test::ScriptedMeldingen meldingen;
    // One information box, confirming the item was stored.
    meldingen.verwacht();
    // With the lists window counted as open, storing asks it to repopulate the own list, seen in
    // populate_custom.
    Open_Lijsten = 1;
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // The spaces around the name are trimmed when stored, giving "Apple pie", which differs
        // from "Apple" in length.
        Vul(v, QStringLiteral("  Apple pie "));
        // Unit weight 50 g halves the values: 400 gives 200, 95 gives 47.5 stored as 48, 1.5 gives
        // 0.75, and sodium 0.2 gives 0.100.
        Vervang(K(v, "txt_dGram"), QStringLiteral("50"));
        K<QPushButton>(v, "cmd_opslaan")->click();
        // After storing, the dialog returns to its opening texts, ready for the next item.
        EXPECT_EQ(K(v, "txt_dNaam")->text(), QString());
        EXPECT_EQ(K<QComboBox>(v, "combo_dEenheid")->currentText(), QString());
        EXPECT_EQ(K<QComboBox>(v, "combo_dEenheid")->count(), 5);
        EXPECT_EQ(K(v, "txt_dGram")->text(), QStringLiteral("100"));
        EXPECT_EQ(K(v, "txt_dGewicht")->text(), QStringLiteral("100"));
        EXPECT_EQ(Box(v, "txt_s", 0)->text(), QString());
        EXPECT_EQ(Box(v, "txt_d", 0)->text(), QStringLiteral("0"));
    }));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    EXPECT_EQ(meldingen.boxen()[0].tekst, Taal_Add_Voedingsmiddel[41]);
    const QString record = Regel({"Apple pie", "1 piece", "50", "200", "48", "0.00", "0.00", "0.75", "0.00", "0.100", "0", ""});
    ASSERT_EQ(DV_data.Custom_list.size(), 2);
    EXPECT_EQ(DV_data.Custom_list[1], record);
    EXPECT_EQ(Selectie_Eigen, QStringLiteral("Apple pie"));
    EXPECT_EQ(lijsten.populate_custom, 1);
    // The record must also be in the user's Custom.dat on disk, not only in memory.
    const QStringList opgeslagen = Lees_Record_Of_Fout(Gebruikers_Map + QStringLiteral("Anna/Databases/Custom.dat"), Lijst_Leden);
    EXPECT_TRUE(opgeslagen.value(0).contains(record));
    EXPECT_TRUE(server.doelen.isEmpty());
}

TEST_F(AddTest, RefusesIncompleteIllegalTooLongAndExistingItems)
{
    // A case: what it changes in a filled dialog, and the message items and separator of the
    // refusal it expects.
    struct Geval {
        const char* wat;
        std::function<void(QWidget&)> zet;
        std::initializer_list<int> items;
        const char* tussen;
    };
    // The long-name cases take 49 from the length because the record adds 49 characters to the
    // name with Vul's values. Here 852 x's make 901 characters, one over; the accepted case checks
    // that 900 - 49 gives a record of 900.
    const Geval gevallen[] = {
        {"no name", [](QWidget& v) { K(v, "txt_dNaam")->clear(); }, {43, 44}, "\r\n"},
        {"no unit", [](QWidget& v) { K<QComboBox>(v, "combo_dEenheid")->setEditText({}); }, {43, 44}, "\r\n"},
        {"weight with a point", [](QWidget& v) { K(v, "txt_dGewicht")->setText("12.5"); }, {43, 44}, "\r\n"},
        {"empty value", [](QWidget& v) { Box(v, "txt_d", 6)->clear(); }, {43, 44}, "\r\n"},
        {"value starts with ,", [](QWidget& v) { Box(v, "txt_d", 2)->setText(",5"); }, {43, 44}, "\r\n"},
        {"value ends with .", [](QWidget& v) { Box(v, "txt_d", 3)->setText("5."); }, {43, 44}, "\r\n"},
        {"two separators in a row", [](QWidget& v) { Box(v, "txt_d", 0)->setText("1..2"); }, {43, 44}, "\r\n"},
        {"half in the unit", [](QWidget& v) { K<QComboBox>(v, "combo_dEenheid")->setEditText("\u00BD cup"); }, {45, 46, 47}, "\r\n"},
        {"three-quarter in a value", [](QWidget& v) { Box(v, "txt_d", 5)->setText("1\u00BE"); }, {45, 46, 47}, "\r\n"},
        {"901 characters", [](QWidget& v) { K(v, "txt_dNaam")->setText(QString(901 - 49, u'x')); }, {48, 49}, "\r\n"},
        {"existing name", [](QWidget& v) { K(v, "txt_dNaam")->setText(" Apple "); }, {39, 40}, "\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        // Each case fills the dialog validly, then spoils one thing.
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            Vul(v, QStringLiteral("Pear"));
            g.zet(v);
            const QString naam = K(v, "txt_dNaam")->text();
            K<QPushButton>(v, "cmd_opslaan")->click();
            // A refused Add keeps the user's entries, so the name is unchanged.
            EXPECT_EQ(K(v, "txt_dNaam")->text(), naam);
        }));
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        // A refusal is a critical box, and nothing is added to the own list.
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
        EXPECT_EQ(meldingen.boxen()[0].tekst, Tekst(g.items, g.tussen));
        EXPECT_EQ(DV_data.Custom_list.size(), 1);
    }
}

TEST_F(AddTest, AcceptsTheBoundaryCases)
{
    // 900 characters, a one-separator value, a unit weight of 0, names that
    // differ from an own-list item in case or length.
    struct Geval {
        const char* wat;
        std::function<void(QWidget&)> zet;
    };
    const Geval gevallen[] = {
        {"900 characters", [](QWidget& v) { K(v, "txt_dNaam")->setText(QString(900 - 49, u'x')); }},
        {"two separators apart", [](QWidget& v) { Box(v, "txt_d", 2)->setText("1.2.3"); }},
        {"unit weight 0", [](QWidget& v) { K(v, "txt_dGewicht")->setText("0"); }},
        {"other case", [](QWidget& v) { K(v, "txt_dNaam")->setText("apple"); }},
        {"beginning of a name", [](QWidget& v) { K(v, "txt_dNaam")->setText("Appl"); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Drops the item stored by the previous case, so each case starts with only the fixture's
        // item and "Pear" is new.
        DV_data.Custom_list.resize(1);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            Vul(v, QStringLiteral("Pear"));
            g.zet(v);
            K<QPushButton>(v, "cmd_opslaan")->click();
        }));
        ASSERT_EQ(DV_data.Custom_list.size(), 2);
        // Only the long-name case checks the record length, 900 characters exactly.
        if (std::string_view(g.wat) == "900 characters") {
            EXPECT_EQ(DV_data.Custom_list[1].size(), 900);
        }
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    }
}

TEST_F(AddTest, AsksAboutSodiumAbove05Gram)
{
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    struct Geval {
        const char* natrium;
        std::optional<Antwoord> vraag; // the answer when a question comes
        bool opgeslagen;
        const char* getoond;
    };
    // 0,5 asks nothing. 0,501 asks and is answered No, so nothing is stored. 0,6 asks, is answered
    // Yes, and is stored. The question shows the value as typed, with a comma.
    const Geval gevallen[] = {{"0,5", std::nullopt, true, ""},
                              {"0,501", Antwoord::Nee, false, "0,501"},
                              {"0,6", Antwoord::Ja, true, "0,6"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.natrium);
        DV_data.Custom_list.resize(1);
        test::ScriptedMeldingen meldingen;
        // The scripted answers follow the order of the boxes: first the question, then the stored
        // information.
        if (g.vraag) meldingen.verwacht(*g.vraag);
        if (g.opgeslagen) meldingen.verwacht();
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            Vul(v, QStringLiteral("Salt"), QString::fromLatin1(g.natrium));
            K<QPushButton>(v, "cmd_opslaan")->click();
        }));
        EXPECT_EQ(DV_data.Custom_list.size(), g.opgeslagen ? 2 : 1);
        // Without a question there is no question text to check.
        if (!g.vraag) continue;
        const test::Box& vraag = meldingen.boxen().at(0);
        EXPECT_EQ(vraag.icoon, Icoon::Vraag);
        EXPECT_EQ(vraag.titel, Taal_Add_Voedingsmiddel[38]);
        const QString waarde = QString::fromLatin1(g.getoond);
        // The question is items 34 to 37 with blank lines between them, and the typed sodium value
        // after item 35.
        EXPECT_EQ(vraag.tekst, Tekst({34}) + "\r\n\r\n" + Tekst({35}) + ' ' + waarde + "\r\n" + Tekst({36}) +
                                   "\r\n\r\n" + Tekst({37}));
    }
}

TEST_F(AddTest, SubmitsThePer100GramValuesWithEveryValuePercentEncoded)
{
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("1");
    // The submission counter starts at 4 and must become 5 after an accepted reply.
    Settings[SettingsLid::Toevoegingen] = QStringLiteral("4");
    qputenv("USER", "jan de&vries");
    // This reply counts as accepted, unlike "ok" or "NOT OK" in the next test.
    server.lichaam = "OK, thank you";
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        // The name holds every character that needs encoding in a query; é is sent as the single
        // byte %E9.
        Vul(v, QStringLiteral("A&b=c #%+ \u00E9"));
        // Unit weight 50 g, yet the request carries the per-100 g values (kj=400, kcal=95), not
        // the halved ones.
        Vervang(K(v, "txt_dGram"), QStringLiteral("50"));
        K<QPushButton>(v, "cmd_opslaan")->click();
        EXPECT_EQ(K(v, "txt_dNaam")->text(), QString());
    }));
    ASSERT_EQ(server.doelen.size(), 1);
    // Decimal values go with the locale comma, encoded %2C, and spaces as %20.
    EXPECT_EQ(server.doelen[0], QStringLiteral("/modules/dvadd.php?naam=A%26b%3Dc%20%23%25%2B%20%E9&kj=400&kcal=95"
                                               "&vvet=1%2C50&ovet=0%2C00&kdr=0%2C00&ew=0%2C00&nat=0%2C200"
                                               "&opmerking=Dorvane%20FOOD&gepost=jan%20de%26vries"));
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Informatie);
    EXPECT_EQ(meldingen.boxen()[0].tekst,
              Tekst({53}) + "\r\n\r\n" + Tekst({54, 55}) + "\r\n\r\n" + Tekst({56}));
    // Only an accepted reply raises the counter; the item is stored in every case.
    EXPECT_EQ(Settings[SettingsLid::Toevoegingen], QStringLiteral("5"));
    EXPECT_EQ(DV_data.Custom_list.size(), 2);
}

TEST_F(AddTest, OtherRepliesAndFailuresCountNothingAndKeepTheItem)
{
    Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("1");
    struct Geval {
        const char* wat;
        Testserver::Gedrag gedrag;
        QByteArray status;
        QByteArray lichaam;
        bool fout;
    };
    // Success-coded replies other than the accepted one fail silently. Error pages, dropped
    // connections and a reply that never ends bring a box.
    const Geval gevallen[] = {
        {"ok in small letters", Testserver::Gedrag::Antwoord, "HTTP/1.1 200 OK", "ok", false},
        {"empty reply", Testserver::Gedrag::Antwoord, "HTTP/1.1 200 OK", "", false},
        {"another reply", Testserver::Gedrag::Antwoord, "HTTP/1.1 200 OK", "NOT OK", false},
        {"error page", Testserver::Gedrag::Antwoord, "HTTP/1.1 500 Internal Server Error", "<html>OK</html>", true},
        {"dropped connection", Testserver::Gedrag::Verbreek, "", "", true},
        // Never silent, and ended by the request's deadline.
        {"a reply that drips", Testserver::Gedrag::Druppel, "HTTP/1.1 200 OK", QByteArray(200, 'x'), true},
    };
    struct Terug {
        // Restores the default wait when the test ends, including an early return from an ASSERT.
        ~Terug() { DV_add_voedingsmiddel::Wachttijd_Ms() = 60000; }
    } terug;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DV_data.Custom_list.resize(1);
        // The dripping reply is ended by a one-second deadline, so the case does not last a full
        // minute.
        DV_add_voedingsmiddel::Wachttijd_Ms() = g.gedrag == Testserver::Gedrag::Druppel ? 1000 : 60000;
        server.gedrag = g.gedrag;
        server.status = g.status;
        server.lichaam = g.lichaam;
        test::ScriptedMeldingen meldingen;
        // Only failing cases script a box; a silent case with an unexpected box would not match
        // the script.
        if (g.fout) meldingen.verwacht();
        ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
            Vul(v, QStringLiteral("Pear"));
            K<QPushButton>(v, "cmd_opslaan")->click();
            EXPECT_EQ(K(v, "txt_dNaam")->text(), QString());
        }));
        // The item is stored before the submission, so it stays whatever the server does, and the
        // counter stays at 0.
        EXPECT_EQ(DV_data.Custom_list.size(), 2);
        EXPECT_EQ(Settings[SettingsLid::Toevoegingen], QStringLiteral("0"));
        if (!g.fout) continue;
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("Error #504"));
        EXPECT_EQ(meldingen.boxen()[0].tekst, Tekst({57, 58}));
        // Set only once the drip case has run, so the check applies to that case.
        if (server.druppel) {
            EXPECT_TRUE(test::Afgebroken(*server.druppel)) << "the drip ended by itself";
        }
    }
}

TEST_F(AddTest, ClosingTheDialogDuringTheWaitCancelsTheRequest)
{
    Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("1");
    // The server never replies, so the Add waits until something ends the wait.
    server.gedrag = Testserver::Gedrag::Zwijg;
    test::ScriptedMeldingen meldingen;
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        Vul(v, QStringLiteral("Pear"));
        // Scheduled before the click, because the click does not return while the request is
        // pending.
        Zodra_Verzocht(v, [&v] {
            // A second Add during the wait sends nothing and stores nothing.
            K(v, "txt_dNaam")->setText(QStringLiteral("Plum"));
            // The second Add with "Plum" must neither send nor store; Cancel then closes the
            // dialog and ends the wait.
            K<QPushButton>(v, "cmd_opslaan")->click();
            K<QPushButton>(v, "cmd_annuleer")->click();
        });
        K<QPushButton>(v, "cmd_opslaan")->click();
        // The click returns only once the dialog is closed.
        EXPECT_FALSE(v.isVisible());
    }));
    // One request, no box, no count; "Pear", stored before sending, stays stored and selected.
    EXPECT_EQ(server.doelen.size(), 1);
    EXPECT_TRUE(meldingen.boxen().empty());
    EXPECT_EQ(Settings[SettingsLid::Toevoegingen], QStringLiteral("0"));
    EXPECT_EQ(DV_data.Custom_list.size(), 2);
    EXPECT_EQ(Selectie_Eigen, QStringLiteral("Pear"));
}

TEST_F(AddTest, EndingTheProgramDuringTheWaitEndsItWithoutAMessage)
{
    Settings[SettingsLid::Internet_Toevoegen] = QStringLiteral("1");
    server.gedrag = Testserver::Gedrag::Zwijg;
    test::ScriptedMeldingen meldingen;
    ASSERT_TRUE(test::Modaal(VensterId::Add_Voedingsmiddel, [&](QWidget& v) {
        Vul(v, QStringLiteral("Pear"));
        // Quitting the event loop during the wait must end the Add without any message box.
        Zodra_Verzocht(v, [] { QCoreApplication::exit(0); });
        K<QPushButton>(v, "cmd_opslaan")->click();
    }));
    EXPECT_TRUE(meldingen.boxen().empty());
    EXPECT_EQ(Settings[SettingsLid::Toevoegingen], QStringLiteral("0"));
    // The item was stored before the request went out, so it stays.
    EXPECT_EQ(DV_data.Custom_list.size(), 2);
}

} // namespace
} // namespace dv
