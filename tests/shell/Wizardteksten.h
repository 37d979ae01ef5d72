#pragma once
// A translator's language file whose wizard texts are longer than the
// built-in ones: the welcome text, the options' titles and descriptions, the
// check box and the frame's title. Header-only.

#include "core/Declarations_language_vars.h"
#include "core/Taalbestanden.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace dv::test {

// Writes the language file `pad`: the texts of the table with the wizard's
// made longer, each `keer` times over (joined by a blank), the four
// descriptions `beschrijvingen` times. The table keeps those texts; the
// caller fills it again.
inline void Schrijf_Lange_Wizardteksten(const QString& pad, int keer = 1, int beschrijvingen = 1)
{
    const std::pair<int, const char*> lang[] = {
        {1, "Willkommen bei Dorvane FOOD! Wählen Sie unten eine der Möglichkeiten aus, um sofort zu beginnen, oder "
            "drücken Sie auf Schließen, um den Assistenten ohne weitere Aktion zu verlassen."},
        {2, "Einen neuen Tag beginnen und Mahlzeiten eintragen"},
        {3, "Einen bereits gespeicherten Tag öffnen"},
        {4, "Alle Einstellungen des Programms ändern"},
        {18, "Das Handbuch mit der vollständigen Hilfe öffnen"},
        {5, "Beginnen Sie einen neuen Tag und tragen Sie alle Mahlzeiten und Getränke ein, die Sie heute zu sich "
            "genommen haben."},
        {6, "Öffnen Sie einen bereits gespeicherten Tag, um ihn anzusehen, zu ändern oder zu vervollständigen."},
        {7, "Gehen Sie zum Fenster mit allen Einstellungen von Dorvane FOOD, wie Sprache, Maßeinheiten und Drucker."},
        {8, "Öffnen Sie das Handbuch mit Erklärungen zu allen Fenstern und Funktionen des Programms."},
        {12, "Diesen Assistenten bei jedem Start des Programms anzeigen, damit ich gleich beginnen kann."},
        {15, "Treffen Sie eine Wahl aus den folgenden Möglichkeiten:"},
    };
    for (const auto& [item, tekst] : lang) {
        const bool beschrijving = item >= 5 && item <= 8;
        Taal_Wizzard[item] = QStringList(beschrijving ? beschrijvingen : keer, QString::fromUtf8(tekst)).join(u' ');
    }
    Bewaar_Taalbestand(pad);
}

} // namespace dv::test
