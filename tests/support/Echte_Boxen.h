#pragma once
// The program's real message boxes (Qt's own, as the program shows them) in
// place of the scripted ones, each recorded: for tests whose keys answer the
// boxes themselves.

#include "platform/Meldingen.h"
#include "platform/ui/QtMeldingen.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace dv::test {

class Echte_Boxen final : public platform::MessageService {
public:
    // Installs itself for its lifetime; the service before it comes back.
    Echte_Boxen() : vorige_(&platform::meldingen()) { platform::setMessageService(this); }
    ~Echte_Boxen() override { platform::setMessageService(vorige_); }
    Echte_Boxen(const Echte_Boxen&) = delete;
    Echte_Boxen& operator=(const Echte_Boxen&) = delete;

    platform::Antwoord toon(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                            const QString& tekst) override
    {
        teksten << tekst;
        return echt_.toon(icoon, knoppen, titel, tekst);
    }
    platform::Antwoord toonMetStandaard(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                                        const QString& tekst, platform::Antwoord standaard) override
    {
        teksten << tekst;
        return echt_.toonMetStandaard(icoon, knoppen, titel, tekst, standaard);
    }
    platform::Antwoord toonVoorgrond(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                                     const QString& tekst, const platform::Voorgrond& voorgrond) override
    {
        teksten << tekst;
        return echt_.toonVoorgrond(icoon, knoppen, titel, tekst, voorgrond);
    }

    // The message box that is open now, or nullptr.
    static QMessageBox* Open() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    QStringList teksten; // every box shown, in order

private:
    platform::MessageService* vorige_;
    platform::QtMeldingen echt_;
};

} // namespace dv::test
