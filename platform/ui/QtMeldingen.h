#pragma once
// The message service and the machine functions on real widgets.

#include "platform/Meldingen.h"

class QWidget;

namespace dv::platform {

class QtMeldingen final : public MessageService {
public:
    Antwoord toon(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst) override;
    Antwoord toonMetStandaard(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst,
                              Antwoord standaard) override;
    Antwoord toonVoorgrond(Icoon icoon, Knoppen knoppen, const QString& titel, const QString& tekst,
                           const Voorgrond& voorgrond) override;
};

// Installs the widget message box, the real screen size and the busy pointer,
// and the one judgement of held keys (Zet_Toetsherhaling).
void installeerWidgetPlatform();

} // namespace dv::platform
