#pragma once
// Shared ground of the shell's window tests: the program's folders in the
// test's own home, the built-in English texts, and a way to drive a modal
// window from inside its own event loop.

#include "core/Declarations_language_creation.h"
#include "core/Mappen.h"
#include "core/Settings.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Systeem.h"

#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace dv::test {

// Folders and settings as start-up leaves them: the three built-in language
// files in `Taal_Map`, the English texts loaded, the defaults in `Settings`.
inline void Programma_Omgeving()
{
    const QString thuis = QDir::homePath();
    Programma_Versie = QStringLiteral("2.24");
    Programma_Titel = QStringLiteral("Dorvane FOOD");
    AppData_Map = thuis + QStringLiteral("/.config");
    Documenten_Map = thuis + QStringLiteral("/Documents");
    Settings_Pad = AppData_Map + QStringLiteral("/Tessvik/dvfset.dat");
    Taal_Map = Documenten_Map + QStringLiteral("/Dorvane FOOD/My Language/");
    Gebruikers_Map = Documenten_Map + QStringLiteral("/Dorvane FOOD/My Users/");
    Rapporten_Map = Documenten_Map + QStringLiteral("/Dorvane FOOD/My Reports/");
    for (const QString& map : {AppData_Map + QStringLiteral("/Tessvik/"), Taal_Map, Gebruikers_Map, Rapporten_Map})
        Maak_Map(map);
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    Decimaal_Teken_Start = QStringLiteral(".");
    Check_Taal_Bestanden();
    Vul_Engelse_Teksten();
    Default_Settings();
}

// The loaded window of a kind as a widget, or nullptr.
inline QWidget* Widget_Van(VensterId id) { return dynamic_cast<QWidget*>(vensters().venster(id)); }

template <class T>
T* Kind(VensterId id, const char* naam)
{
    QWidget* venster = Widget_Van(id);
    return venster ? venster->findChild<T*>(QString::fromLatin1(naam)) : nullptr;
}

// Opens the modal window `id` (through `openen`, by default its opener) and
// runs `script` inside its event loop; a window the script left open is
// closed afterwards. Returns whether the script ran.
inline bool Modaal(VensterId id, const std::function<void(QWidget&)>& script,
                   const std::function<void()>& openen = {})
{
    bool gedraaid = false;
    QTimer::singleShot(0, [&] {
        QWidget* venster = Widget_Van(id);
        if (!venster) {
            ADD_FAILURE() << "the window did not open";
            return;
        }
        gedraaid = true;
        script(*venster);
        if (auto* dialoog = dynamic_cast<QDialog*>(vensters().venster(id))) dialoog->reject();
    });
    if (openen) openen();
    else vensters().toon(id, Toon::Modaal);
    return gedraaid;
}

// What runs `run` inside the loop of the modal window `id` that `openen`
// opens, with `venster` the window while it is open (a fault run's
// `rondom`, so that a dialog that stays open after a failure is the one
// whose button is pressed again).
inline std::function<void(const std::function<void()>&)> In_Modaal_Venster(VensterId id, std::function<void()> openen,
                                                                            QWidget*& venster)
{
    return [id, openen = std::move(openen), &venster](const std::function<void()>& run) {
        EXPECT_TRUE(Modaal(
            id,
            [&](QWidget& v) {
                venster = &v;
                run();
            },
            openen));
        venster = nullptr;
    };
}

} // namespace dv::test
