#pragma once
// Shared ground of the profile and day dialog's tests: its controls found by
// name, and the fixture that opens the dialog in a mode and fills it with
// sound entries for a new user.

#include "UsersTest.h"

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "platform/Twips.h"
#include "tests/support/Invoerroutes.h"
#include "tests/support/Tab.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>
#include <map>
#include <ostream>

namespace dv::test {

inline const QString CRLF = QStringLiteral("\r\n");

template <class T = QLineEdit>
T* Ctl(const char* naam)
{
    T* w = test::Kind<T>(VensterId::Bestand, naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}
inline QString Tekst(const char* naam) { return Ctl(naam)->text(); }
inline QString Label(const char* naam) { return Ctl<QLabel>(naam)->text(); }

// The seven target boxes.
inline QStringList Doelen()
{
    QStringList uit;
    for (const char* naam : {"txt_kj", "txt_kcal", "txt_ovet", "txt_vvet", "txt_nat", "txt_ew", "txt_kdr"})
        uit << Tekst(naam);
    return uit;
}

inline QStringList Profielbestand(const QString& naam)
{
    return Lees_Record(Gebruikers_Map + naam + QStringLiteral("/Profile/Profile.usr"), Profiel_Leden).leden;
}

class DV_bestandTest : public test::UsersTest {
protected:
    // Opens the dialog in `modus` and runs `script` in it.
    void Open(float modus, const std::function<void()>& script)
    {
        Bestand_Modus = modus;
        EXPECT_TRUE(test::Modaal(VensterId::Bestand, [&](QWidget&) { script(); }));
    }

    // Sound entries for a new user "Anna" (the date is today's).
    static void Vul_Goed()
    {
        Ctl("pg_0")->setText(QStringLiteral("Anna"));
        Ctl<QComboBox>("pg_7")->setCurrentIndex(0);
        Ctl("pg_8")->setText(QStringLiteral("40"));
        Ctl("pg_5")->setText(QStringLiteral("1.80"));
        Ctl("pg_6")->setText(QStringLiteral("80"));
        Ctl("pg_10")->setText(QStringLiteral("75"));
    }
};

} // namespace dv::test
