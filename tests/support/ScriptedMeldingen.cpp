/*
 * Implements the scripted message service and the default service that fails on any box. Each box
 * is recorded first, then answered from the queue; when the queue is empty the answer set by
 * antwoordAltijd is used, and otherwise the test fails.
 */
#include "ScriptedMeldingen.h"

#include <gtest/gtest.h>

namespace dv::test {

namespace {
class GeenBox final : public platform::MessageService {
public:
    platform::Antwoord toon(platform::Icoon, platform::Knoppen, const QString& titel, const QString& tekst) override
    {
        ADD_FAILURE() << "unexpected message box [" << titel.toStdString() << "] " << tekst.toStdString();
        // Answers Ok after the failure, so the code under test can go on.
        return platform::Antwoord::Ok;
    }
};
} // namespace

platform::MessageService& geenBoxVerwacht()
{
    // Function-local static: one instance, shared by every test.
    static GeenBox service;
    return service;
}

ScriptedMeldingen::ScriptedMeldingen() { platform::setMessageService(this); }

ScriptedMeldingen::~ScriptedMeldingen()
{
    // Puts back the failing default, not whatever service was installed before.
    platform::setMessageService(&geenBoxVerwacht());
    EXPECT_TRUE(antwoorden_.empty()) << antwoorden_.size() << " queued answer(s) were not asked for";
}

ScriptedMeldingen& ScriptedMeldingen::verwacht(platform::Antwoord antwoord)
{
    antwoorden_.push_back(antwoord);
    return *this;
}

platform::Antwoord ScriptedMeldingen::toon(platform::Icoon icoon, platform::Knoppen knoppen, const QString& titel,
                                           const QString& tekst)
{
    return toonMetStandaard(icoon, knoppen, titel, tekst, platform::Standaard_Knop(knoppen));
}

platform::Antwoord ScriptedMeldingen::toonMetStandaard(platform::Icoon icoon, platform::Knoppen knoppen,
                                                       const QString& titel, const QString& tekst,
                                                       platform::Antwoord standaard)
{
    // Recorded before answering, so even an unexpected box shows in boxen().
    boxen_.push_back({icoon, knoppen, titel, tekst, standaard});
    if (antwoorden_.empty()) {
        // Queued answers always take precedence over the antwoordAltijd answer.
        if (heeftAltijd_) return altijd_;
        ADD_FAILURE() << "message box nobody expected [" << titel.toStdString() << "] " << tekst.toStdString();
        return platform::Antwoord::Ok;
    }
    const platform::Antwoord antwoord = antwoorden_.front();
    antwoorden_.pop_front();
    return antwoord;
}

} // namespace dv::test
