/*
 * Routes every message box to the installed MessageService, or to a fallback that prints the title
 * and text to stderr and answers with the default button. Melding and Melding_Voorgrond fill in an
 * empty title with the program's default title and a missing default button before handing the box
 * on.
 */
#include "Meldingen.h"

#include "Systeem.h"

#include <cstdio>

namespace dv::platform {

namespace {
class StderrMeldingen final : public MessageService {
public:
    Antwoord toon(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst) override
    {
        // The default is derived from the set of buttons: for example, JaNeeAnnuleren gives Ja and
        // OkAnnuleren gives Ok.
        return toonMetStandaard(icoon, knoppen, titel, tekst, Standaard_Knop(knoppen));
    }
    // No one can be asked: the answer is the button Enter would press.
    Antwoord toonMetStandaard(Icoon, Knoppen, const QString& titel, const QString& tekst,
                              Antwoord standaard) override
    {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(titel), qPrintable(tekst));
        return standaard;
    }
};

StderrMeldingen standaardService;
MessageService* huidige = nullptr;
} // namespace

QString Standaard_Titel() { return QStringLiteral("Dorvane Food"); }

Antwoord Standaard_Knop(Knoppen knoppen)
{
    switch (knoppen) {
    case Knoppen::Ok:
    case Knoppen::OkAnnuleren: return Antwoord::Ok;
    case Knoppen::JaNee:
    case Knoppen::JaNeeAnnuleren: return Antwoord::Ja;
    }
    // Reached only when knoppen holds a value outside the four named ones; Ok is then the answer.
    return Antwoord::Ok;
}

// A null huidige, at the start or after setMessageService(nullptr), selects the stderr service.
MessageService& meldingen() { return huidige ? *huidige : standaardService; }

void setMessageService(MessageService* service) { huidige = service; }

Antwoord Melding(const QString& tekst, Knoppen knoppen, Icoon icoon, const QString& titel,
                 std::optional<Antwoord> standaard)
{
    // A question is never asked under the busy pointer.
    const Normale_Aanwijzer aanwijzer;
    // An explicit standaard, such as Nee for a question whose Yes discards work, wins over
    // Standaard_Knop.
    return meldingen().toonMetStandaard(icoon, knoppen, titel.isEmpty() ? Standaard_Titel() : titel, tekst,
                                        standaard.value_or(Standaard_Knop(knoppen)));
}

Antwoord Melding_Voorgrond(const Voorgrond& voorgrond, const QString& tekst, Knoppen knoppen, Icoon icoon,
                           const QString& titel)
{
    const Normale_Aanwijzer aanwijzer;
    return meldingen().toonVoorgrond(icoon, knoppen, titel.isEmpty() ? Standaard_Titel() : titel, tekst, voorgrond);
}

} // namespace dv::platform
