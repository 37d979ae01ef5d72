#pragma once
// Shared ground of the main window's own tests (the program test_dv_core):
// the fixtures of a start-up, of the window as built and with its tool
// windows, and the built-in language files as an earlier build wrote them.

#include "HoofdvensterTest.h"

#include "core/Declarations_language_vars.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Taalbestanden.h"
#include "foods/Registreer.h"
#include "meals/Registreer.h"
#include "summary/Registreer.h"
#include "trends/Registreer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace dv::test {

inline QString Menu_Actie_Tekst(const DV_Core& core, const char* naam) { return test::Menu_Actie(core, naam)->text(); }

// Deletes the windows that closed (they go with deleteLater).
inline void Opruimen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A start-up of the main window: a settings file of an earlier start, and a
// watcher that closes the splash at once.
class StartTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        settingsPad = QDir::homePath() + QStringLiteral("/.config/Tessvik/dvfset.dat");
    }

    // A settings file of an earlier start.
    void Schrijf_Settings(std::initializer_list<std::pair<int, const char*>> leden)
    {
        QStringList record(Settings_Leden, QString());
        record[SettingsLid::Taalbestand] = QStringLiteral("English.dvt");
        record[SettingsLid::Toon_Wizard] = QStringLiteral("0");
        record[SettingsLid::Startups] = QStringLiteral("41");
        record[SettingsLid::Toon_Help] = QStringLiteral("1");
        for (const auto& [lid, waarde] : leden) record[lid] = QString::fromUtf8(waarde);
        QDir().mkpath(QFileInfo(settingsPad).path());
        Schrijf_Record(settingsPad, record);
    }

    QStringList Gelezen_Settings()
    {
        const RecordLezing lezing = Lees_Record(settingsPad, Settings_Leden);
        EXPECT_EQ(lezing.status, LeesStatus::Ok);
        return lezing.leden;
    }

    QString settingsPad;
    test::Modaalwachter wachter; // closes the splash at once
};

// The texts added since the built-in language files of this version were
// first written, the last entries of their sections: the help's and the web
// site's boxes, the export's box, the day summary's pie remainder, the meal
// windows' refusal of more than 10 dropped items.
inline constexpr std::pair<int, int> Nieuwere_Items[] = {{2, 130}, {2, 131}, {2, 132}, {2, 133}, {4, 50},
                                                         {8, 111}, {16, 50}, {17, 48}, {18, 51}};

// Each entry of the language table that differs from `verwacht`, with its text.
inline QStringList Andere_Teksten(const TaalTabel& verwacht)
{
    QStringList anders;
    for (int s = 0; s < Taal_Aantal_Secties; ++s)
        for (int e = 0; e < Taal_Aantal_Items; ++e)
            if (Taal[s][e] != verwacht[s][e])
                anders << Geheel(s) + u'.' + Geheel(e) + QStringLiteral(": \"") + Taal[s][e] + u'"';
    return anders;
}

// Writes the built-in texts `teksten` as a language file as an earlier build
// of this version wrote it, the texts added since left empty, with
// `aanpassen` applied before it is written.
inline void Schrijf_Oud_Taalbestand(const QString& pad, const TaalTabel& teksten,
                                    const std::function<void()>& aanpassen = {})
{
    Taal = teksten;
    for (const auto& [s, e] : Nieuwere_Items) Taal[s][e].clear();
    if (aanpassen) aanpassen();
    Bewaar_Taalbestand(pad);
    Taal_Leegmaken();
}

// The main window as built, in the program's folders with the English texts.
class BouwTest : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
    }
};

// The main window shown, with the windows of the later subsystems registered.
class ToolvensterTest : public BouwTest {
protected:
    void SetUp() override
    {
        BouwTest::SetUp();
        Registreer_Foods();
        Registreer_Meals();
        Registreer_Summary();
        Registreer_Trends();
        core = std::make_unique<DV_Core>();
        core->show();
        Bereken_Schermindeling();
    }

    void TearDown() override
    {
        core.reset();
        BouwTest::TearDown();
    }

    int Open_Vensters()
    {
        Opruimen();
        return int(core->Werkgebied()->subWindowList().size());
    }

    QMdiSubWindow* Venster(const char* naam)
    {
        Opruimen();
        return core->findChild<QMdiSubWindow*>(QString::fromLatin1(naam)); }

    std::unique_ptr<DV_Core> core;
};

} // namespace dv::test
