#pragma once
// The one message service. Every message box of the program goes through it,
// so that tests can replace it with a scripted fake that records each box and
// answers from a queue.

#include <QString>

namespace dv::platform {

enum class Icoon { Geen, Kritiek, Vraag, Uitroep, Informatie };
enum class Knoppen { Ok, OkAnnuleren, JaNee, JaNeeAnnuleren };
enum class Antwoord { Ok, Annuleren, Ja, Nee };

// The program's default message title (the title of a box that names none).
QString Standaard_Titel();

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows one box and waits for the answer. `titel` is already resolved
    // (never empty); `tekst` keeps its CR LF line breaks.
    virtual Antwoord toon(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst) = 0;
};

// The service in use. Until one is installed, boxes are written to stderr and
// answered with the first button (a program without a window has no one to ask).
MessageService& meldingen();
// Installs `service` (not owned); nullptr returns to the default.
void setMessageService(MessageService* service);

// Shorthand: shows a box; an empty title means the program's default title.
Antwoord Melding(const QString& tekst, Knoppen knoppen = Knoppen::Ok, Icoon icoon = Icoon::Geen,
                 const QString& titel = {});

} // namespace dv::platform
