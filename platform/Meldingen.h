#pragma once
// The one message service. Every message box of the program goes through it,
// so that tests can replace it with a scripted fake that records each box and
// answers from a queue.

#include <QString>

#include <optional>

class QObject;

namespace dv::platform {

enum class Icoon { Geen, Kritiek, Vraag, Uitroep, Informatie };
enum class Knoppen { Ok, OkAnnuleren, JaNee, JaNeeAnnuleren };
enum class Antwoord { Ok, Annuleren, Ja, Nee };

// The program's default message title (the title of a box that names none).
QString Standaard_Titel();

// The button that Enter presses when the caller names none: OK or Yes. A
// question whose Yes throws away or overwrites the user's work names No.
Antwoord Standaard_Knop(Knoppen knoppen);

// A box that must not be missed, asked for by another program rather than by
// the user: shown over the window `eigenaar`, which comes to the front first,
// above every other window and active, with `standaard` as the button that
// Enter presses.
struct Voorgrond {
    QObject* eigenaar = nullptr;
    Antwoord standaard = Antwoord::Nee;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows one box and waits for the answer. `titel` is already resolved
    // (never empty); `tekst` keeps its CR LF line breaks.
    virtual Antwoord toon(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst) = 0;
    // The same box with `standaard`, one of its buttons, as the button that
    // Enter presses; a service without windows shows it as any other.
    virtual Antwoord toonMetStandaard(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst,
                                      Antwoord /*standaard*/)
    {
        return toon(icoon, knoppen, titel, tekst);
    }
    // The same box brought to the front (see Voorgrond); a service without
    // windows shows it as any other.
    virtual Antwoord toonVoorgrond(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst,
                                   const Voorgrond& voorgrond)
    {
        return toonMetStandaard(icoon, knoppen, titel, tekst, voorgrond.standaard);
    }
};

// The service in use. Until one is installed, boxes are written to stderr and
// answered with the button that Enter presses (a program without a window has
// no one to ask).
MessageService& meldingen();
// Installs `service` (not owned); nullptr returns to the default.
void setMessageService(MessageService* service);

// Shorthand: shows a box; an empty title means the program's default title.
// `standaard` is the button that Enter presses (Standaard_Knop when none).
Antwoord Melding(const QString& tekst, Knoppen knoppen = Knoppen::Ok, Icoon icoon = Icoon::Geen,
                 const QString& titel = {}, std::optional<Antwoord> standaard = std::nullopt);
// The same, brought to the front (see Voorgrond).
Antwoord Melding_Voorgrond(const Voorgrond& voorgrond, const QString& tekst, Knoppen knoppen, Icoon icoon,
                           const QString& titel = {});

} // namespace dv::platform
