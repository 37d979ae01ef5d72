#pragma once
// Shared ground of the meal windows' tests: a few food items, and the
// fixture (English texts, the meal windows registered with their places, the
// main window as a fake, scripted message boxes) with its finders, keys and
// drops on a window's list.

#include "../support/FakeVensters.h"
#include "../support/Laatvallen.h"
#include "../support/Lijstcellen.h"
#include "../support/ScriptedMeldingen.h"
#include "../support/Tekstpassing.h"

#include "core/Declarations_language_creation.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "meals/Registreer.h"
#include "platform/Systeem.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv::test {

// The four states of a meal window's panels, in an order in which each is
// reached from the one before by pressing one button.
struct Paneeltoestand {
    const char* knop; // pressed to come from the state before
    bool info, samen;
};
inline constexpr Paneeltoestand Paneeltoestanden[] = {
    {"", false, false},         // the list alone
    {"Toolbar_1", true, false}, // the info panel under it
    {"Toolbar_2", true, true},  // both panels
    {"Toolbar_1", false, true}, // the compose panel under the info panel's empty band
};

inline const QString Brood = Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", ""});
inline const QString Brood_DB =
    Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", "", "Bakery.dat"});
inline const QString Boter = Regel({"Butter", "knob", "10", "300", "72", "0", "2", "6", "0", "0.01", "2", ""});
inline const QString Koffie = Regel({"Coffee", "cup", "150", "10", "2.4", "0.3", "0", "0", "0.4", "0.005", "4", ""});

class MaaltijdTest : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        Decimaal_Teken_Start = QStringLiteral(".");
        Max_Consumpties = 50;
        Gram_Oz_Factor = 0.035273962f;
        Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
        Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {7500, 5400, 0, 0};
        Registreer_Meals();
    }
    void TearDown() override
    {
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) vensters().sluit(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static DV_tb_maaltijd* Open(VensterId id)
    {
        vensters().toon(id);
        return dynamic_cast<DV_tb_maaltijd*>(vensters().venster(id));
    }
    static QTreeWidget* Lijst(DV_tb_maaltijd* w) { return w->findChild<QTreeWidget*>(QStringLiteral("LV_consumpties")); }
    template <class T>
    static T* Kind(DV_tb_maaltijd* w, const QString& naam)
    {
        return w->findChild<T*>(naam);
    }
    static void Klik(DV_tb_maaltijd* w, const char* knop)
    {
        Kind<QToolButton>(w, QString::fromLatin1(knop))->click();
    }
    static void Toets(DV_tb_maaltijd* w, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier,
                      const QString& tekst = {})
    {
        QKeyEvent druk(QEvent::KeyPress, toets, mod, tekst);
        QApplication::sendEvent(Lijst(w), &druk);
    }
    // The rows as "count name unit weight nutrient".
    static QStringList Rijen(DV_tb_maaltijd* w)
    {
        QStringList rijen;
        QTreeWidget* lv = Lijst(w);
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            QStringList cellen;
            for (int k = 0; k < lv->columnCount(); ++k) cellen << lv->topLevelItem(r)->text(k);
            rijen << cellen.join(u'|');
        }
        return rijen;
    }
    static void Kies_Rij(DV_tb_maaltijd* w, int rij)
    {
        QTreeWidget* lv = Lijst(w);
        lv->clearSelection();
        lv->setCurrentItem(lv->topLevelItem(rij));
        w->LV_consumpties_Click();
    }
    // Drops `tekst` on the list as another program does (no source in this
    // program, Copy or Move offered, Move proposed): whether the drop was
    // accepted, and the action it answers the source with.
    static std::pair<bool, Qt::DropAction> Laat_Vallen(DV_tb_maaltijd* w, const QString& tekst)
    {
        return Laat_Vallen_Van_Buiten(Lijst(w)->viewport(), tekst);
    }
    static QString Melding(std::initializer_list<QString> teksten, const char* tussen = "\r\n")
    {
        QStringList delen(teksten);
        return delen.join(QString::fromLatin1(tussen));
    }

    test::FakeCore core;
    test::ScriptedMeldingen meldingen;
};

} // namespace dv::test
