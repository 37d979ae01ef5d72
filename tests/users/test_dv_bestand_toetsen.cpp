// The profile and day dialog's keys that the key filters pass: Tab, Escape
// and Enter from every filtered box, the notes box at its limit, and turning
// the pages with Ctrl+Tab; an undo and a redo in a box before the Save.

#include "DvBestandTest.h"

namespace dv::test {
namespace {

// ---- Keys that the key filters pass ----------------------------------------------

// Every box with a key filter lets through the keys that move the focus,
// close the dialog or press its default button: Tab leaves the box for the
// next one in the tab order (a height typed after the age lands in the
// height box), Escape closes the dialog as Cancel does, Enter reaches the
// dialog's default button and types nothing.
struct Filtervak {
    const char* naam;
    const char* systeem;
    const char* volgende; // after Tab
    const char* vorige;   // after Shift+Tab
};
void PrintTo(const Filtervak& v, std::ostream* uit) { *uit << v.naam; }

class Filtervakken : public DV_bestandTest, public testing::WithParamInterface<Filtervak> {
protected:
    // The dialog active, `vak` holding the focus.
    static QLineEdit* Focus_Op(const char* naam)
    {
        QLineEdit* vak = Ctl(naam);
        QApplication::setActiveWindow(vak->window());
        vak->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), vak);
        return vak;
    }
};

TEST_P(Filtervakken, TabMovesTheFocusToTheNextBox)
{
    const Filtervak& v = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(v.systeem);
    Open(0, [&] {
        QLineEdit* vak = Focus_Op(v.naam);
        QTest::keyClick(vak, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(v.volgende));
        vak = Focus_Op(v.naam);
        QTest::keyClick(vak, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(v.vorige));
    });
}

TEST_P(Filtervakken, EscapeClosesTheDialogAsCancelDoes)
{
    const Filtervak& v = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(v.systeem);
    Open(0, [&] {
        Vul_Goed();
        QLineEdit* vak = Focus_Op(v.naam);
        auto* dialoog = qobject_cast<QDialog*>(vak->window());
        QTest::keyClick(vak, Qt::Key_Escape);
        EXPECT_EQ(Open_Bestand, 0);
        EXPECT_EQ(dialoog->result(), QDialog::Rejected);
    });
    EXPECT_TRUE(Gebruiker.isEmpty());
    EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
}

TEST_P(Filtervakken, EnterPressesTheDefaultButton)
{
    const Filtervak& v = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(v.systeem);
    Open(0, [&] {
        QLineEdit* vak = Focus_Op(v.naam);
        // The dialog has no default button of its own: a probe stands in.
        auto* standaard = new QPushButton(vak->window());
        standaard->setDefault(true);
        standaard->show();
        int gedrukt = 0;
        QObject::connect(standaard, &QPushButton::clicked, [&] { ++gedrukt; });
        const QString voor = vak->text();
        QTest::keyClick(vak, Qt::Key_Return);
        QTest::keyClick(vak, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(gedrukt, 2);
        EXPECT_EQ(vak->text(), voor);
        delete standaard;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Dialoog, Filtervakken,
    testing::Values(Filtervak{"pg_8", "0", "txt_lengte_m", "pg_7"},
                    Filtervak{"txt_lengte_m", "0", "txt_streefgewicht", "pg_8"},
                    Filtervak{"txt_lengte_i1", "1", "txt_lengte_i2", "pg_8"},
                    Filtervak{"txt_lengte_i2", "1", "txt_streefgewicht", "txt_lengte_i1"},
                    Filtervak{"txt_streefgewicht", "0", "pg_9_a", "txt_lengte_m"},
                    Filtervak{"pg_9_a", "0", "pg_9_b", "txt_streefgewicht"},
                    Filtervak{"pg_9_b", "0", "pg_9_c", "pg_9_a"},
                    Filtervak{"pg_9_c", "0", "pg_11", "pg_9_b"},
                    Filtervak{"txt_gewicht", "0", "chk_apply", "pg_11"}),
    [](const testing::TestParamInfo<Filtervak>& info) { return std::string(info.param.naam); });

// The notes box counts the tab and the line break that Tab and Enter type
// there against its limit; Escape closes the dialog even at the limit.
TEST_F(DV_bestandTest, EscapeInTheFullNotesBoxClosesTheDialog)
{
    Open(0, [&] {
        Ctl<QTabBar>("TabStrip1")->setCurrentIndex(1);
        auto* notities = Ctl<QPlainTextEdit>("pg_14");
        notities->setPlainText(QString(500, u'x'));
        notities->moveCursor(QTextCursor::End);
        QApplication::setActiveWindow(notities->window());
        notities->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(notities, Qt::Key_Tab);
        QTest::keyClick(notities, Qt::Key_Return);
        EXPECT_EQ(notities->toPlainText(), QString(500, u'x'));
        QTest::keyClick(notities, Qt::Key_Escape);
        EXPECT_EQ(Open_Bestand, 0);
    });
}

// Tab and Shift+Tab leave the notes box for the next and the previous box, as
// from every other box of the dialog, at the limit too; they type nothing.
TEST_F(DV_bestandTest, TabAndShiftTabLeaveTheNotesBox)
{
    Open(0, [&] {
        Ctl<QTabBar>("TabStrip1")->setCurrentIndex(1);
        auto* notities = Ctl<QPlainTextEdit>("pg_14");
        QApplication::setActiveWindow(notities->window());
        for (const QString& tekst : {QStringLiteral("Runs on Sundays."), QString(500, u'x')}) {
            SCOPED_TRACE(tekst.size());
            notities->setPlainText(tekst);
            notities->moveCursor(QTextCursor::End);
            notities->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(notities, Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), u"chk_apply");
            notities->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(notities, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), u"pg_13");
            EXPECT_EQ(notities->toPlainText(), tekst);
        }
    });
}

// Ctrl+Tab, Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp turn the pages from
// every kind of control, as a click on the tab does, and reach the control
// itself with nothing (no tab typed in the notes, no slider moved).
TEST_F(DV_bestandTest, CtrlTabTurnsThePagesFromAnywhereInTheDialog)
{
    test::Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
    Open(0, [&] {
        auto* tabs = Ctl<QTabBar>("TabStrip1");
        QApplication::setActiveWindow(tabs->window());
        auto pagina = [&](int i) { return Ctl<QFrame>(QStringLiteral("ChoiceFrame(%1)").arg(i).toLatin1().constData()); };
        auto getoond = [&] {
            int zichtbaar = -1;
            for (int i = 0; i < 3; ++i)
                if (pagina(i)->isVisible()) {
                    EXPECT_EQ(zichtbaar, -1) << "one page at a time";
                    zichtbaar = i;
                }
            EXPECT_EQ(zichtbaar, tabs->currentIndex());
            return zichtbaar;
        };
        Ctl<QListWidget>("lst_users")->setCurrentRow(0); // Anna's profile in the fields
        auto* notities = Ctl<QPlainTextEdit>("pg_14");
        notities->setPlainText(QStringLiteral("Runs on Sundays."));
        auto* slider = Ctl<QSlider>("Slider_kj");
        const int waarde = slider->value();
        struct Stap {
            int van;          // the page shown first
            const char* waar; // the control with the focus
            Qt::Key toets;
            Qt::KeyboardModifiers mod;
            int naar;
        };
        const Stap stappen[] = {
            {0, "pg_8", Qt::Key_Tab, Qt::ControlModifier, 1},
            {0, "lst_users", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
            {1, "pg_14", Qt::Key_Tab, Qt::ControlModifier, 2},
            {1, "pg_1", Qt::Key_PageUp, Qt::ControlModifier, 0},
            {2, "Slider_kj", Qt::Key_PageDown, Qt::ControlModifier, 0},
            {2, "type_prioriteit(2)", Qt::Key_PageUp, Qt::ControlModifier, 1},
            {2, "Combo_default", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        };
        for (const Stap& s : stappen) {
            SCOPED_TRACE(s.waar);
            tabs->setCurrentIndex(s.van);
            QWidget* waar = Ctl<QWidget>(s.waar);
            waar->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), waar);
            QTest::keyClick(waar, s.toets, s.mod);
            EXPECT_EQ(getoond(), s.naar);
            EXPECT_TRUE(pagina(s.naar)->isAncestorOf(QApplication::focusWidget())) << "the focus is on the new page";
        }
        // Into the nutrition page the focus goes to the chosen priority, as
        // Tab goes into a group of options.
        tabs->setCurrentIndex(1);
        Ctl<QWidget>("pg_1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), Ctl<QRadioButton>("type_prioriteit(1)"));
        EXPECT_EQ(notities->toPlainText(), QStringLiteral("Runs on Sundays."));
        EXPECT_EQ(slider->value(), waarde);
        // From Cancel below the pages the focus stays on Cancel.
        tabs->setCurrentIndex(1);
        auto* annuleer = Ctl<QPushButton>("cmd_annuleer");
        annuleer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(annuleer, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(getoond(), 2);
        EXPECT_EQ(QApplication::focusWidget(), annuleer);
        EXPECT_EQ(Open_Bestand, 1);
    });
}

// ---- Undo and redo before the Save -------------------------------------------

// Address 1 holding "Main street": End, Shift+Left, Delete, Ctrl+Z, the redo
// X11 binds (Ctrl+Shift+Z), "x", Ctrl+Z. The "x" goes where the cursor is
// shown, each undo gives back a text the box held, and the Save writes that
// text and nothing the user never typed (no NUL in any member).
TEST_F(DV_bestandTest, AnUndoAndARedoBeforeTheSaveWriteOnlyWhatTheBoxHeld)
{
    Open(0, [&] {
        Vul_Goed();
        QLineEdit* adres = Ctl("pg_1");
        adres->setText(QStringLiteral("Main street"));
        QApplication::setActiveWindow(adres->window());
        adres->setFocus(Qt::OtherFocusReason);
        test::Druk(adres, Qt::Key_End);
        test::Druk(adres, Qt::Key_Left, Qt::ShiftModifier);
        test::Druk(adres, Qt::Key_Delete);
        EXPECT_EQ(adres->text(), u"Main stree");
        test::Ongedaan(adres);
        EXPECT_EQ(adres->text(), u"Main street");
        test::Doe_Opnieuw(adres, test::Herroep::X11_Ctrl_Shift_Z);
        EXPECT_EQ(adres->text(), u"Main stree");
        test::Druk(adres, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        EXPECT_EQ(adres->text(), u"Main streex");
        // The typed "x" and the removal before it are one step, as typing
        // over a selection is.
        test::Ongedaan(adres);
        EXPECT_EQ(adres->text(), u"Main street");
        Ctl<QPushButton>("cmd_opslaan")->click();
    });
    EXPECT_EQ(Open_Bestand, 0);
    const QStringList profiel = test::Profielbestand(QStringLiteral("Anna"));
    ASSERT_EQ(profiel.size(), Profiel_Leden);
    EXPECT_EQ(profiel[ProfielLid::Address1], u"Main street");
    for (const QString& lid : profiel) EXPECT_FALSE(lid.contains(QChar(0))) << "a NUL in Profile.usr";
}

} // namespace
} // namespace dv::test
