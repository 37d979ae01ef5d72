#pragma once
// A scripted message service for tests: records every box (icon, buttons,
// title, exact text, the button Enter presses) and answers from a queue. A box that no answer was queued
// for fails the test, and so does a queued answer that no box took.

#include "platform/Meldingen.h"

#include <QString>

#include <deque>
#include <vector>

namespace dv::test {

struct Box {
    platform::Icoon icoon;
    platform::Knoppen knoppen;
    QString titel;
    QString tekst;
    platform::Antwoord standaard = platform::Antwoord::Ok; // the button Enter presses
};

class ScriptedMeldingen final : public platform::MessageService {
public:
    // Installs itself for its lifetime.
    ScriptedMeldingen();
    ~ScriptedMeldingen() override;

    // Queues the answer to the next box.
    ScriptedMeldingen& verwacht(platform::Antwoord antwoord = platform::Antwoord::Ok);
    // Every box shown so far, in order.
    const std::vector<Box>& boxen() const { return boxen_; }
    // Answers any box with OK or Yes, without failing (for tests that only look).
    void antwoordAltijd(platform::Antwoord antwoord) { altijd_ = antwoord, heeftAltijd_ = true; }

    platform::Antwoord toon(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                            const QString& tekst) override;
    platform::Antwoord toonMetStandaard(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                                        const QString& tekst, platform::Antwoord standaard) override;

private:
    std::deque<platform::Antwoord> antwoorden_;
    std::vector<Box> boxen_;
    platform::Antwoord altijd_ = platform::Antwoord::Ok;
    bool heeftAltijd_ = false;
};

// The service every test starts with: any box fails the test.
platform::MessageService& geenBoxVerwacht();

} // namespace dv::test
