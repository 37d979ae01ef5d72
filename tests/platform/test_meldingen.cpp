// The message service of a program without windows: it cannot ask anyone, so
// each box is answered with the button that Enter would press on a real one.

#include "platform/Meldingen.h"

#include <gtest/gtest.h>

namespace dv::platform {
namespace {

class ZonderVensters : public testing::Test {
protected:
    void SetUp() override { setMessageService(nullptr); }
};

TEST_F(ZonderVensters, EachBoxIsAnsweredWithTheButtonEnterPresses)
{
    struct Geval {
        Knoppen knoppen;
        std::optional<Antwoord> standaard;
        Antwoord antwoord;
    };
    const Geval gevallen[] = {
        {Knoppen::Ok, std::nullopt, Antwoord::Ok},
        {Knoppen::OkAnnuleren, std::nullopt, Antwoord::Ok},
        {Knoppen::OkAnnuleren, Antwoord::Annuleren, Antwoord::Annuleren},
        {Knoppen::JaNee, std::nullopt, Antwoord::Ja},
        {Knoppen::JaNee, Antwoord::Nee, Antwoord::Nee},
        {Knoppen::JaNeeAnnuleren, Antwoord::Annuleren, Antwoord::Annuleren},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Melding(QStringLiteral("Throw the day away?"), g.knoppen, Icoon::Vraag, {}, g.standaard),
                  g.antwoord)
            << static_cast<int>(g.knoppen);
}

TEST_F(ZonderVensters, ABoxAskedForByAnotherProgramKeepsItsDefaultToo)
{
    EXPECT_EQ(Melding_Voorgrond({nullptr, Antwoord::Nee}, QStringLiteral("Exit?"), Knoppen::JaNee, Icoon::Vraag),
              Antwoord::Nee);
}

} // namespace
} // namespace dv::platform
