#pragma once
// Shared ground of the users' window tests: the program's folders and texts
// (tests/shell/ShellTest.h), the users' openers, a fixed clock, users and day
// files on disk, and typing into a box key by key.

#include "tests/shell/ShellTest.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "users/Registreer.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>

namespace dv::test {

// Sends each character of `tekst` to `box` as a key press and release, as
// typing does (the box's key filter sees every key).
inline void Typ(QWidget* box, const QString& tekst)
{
    for (QChar c : tekst) {
        const int toets = c == u'\b' ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
        QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &neer);
        QKeyEvent op(QEvent::KeyRelease, toets, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &op);
    }
}

// The members of a profile, by member number; the others empty.
using Profielleden = std::map<int, QString>;

// A profile as the dialog's save writes one for a grown-up of 1.80 m.
inline Profielleden Standaardprofiel(const QString& naam)
{
    using namespace ProfielLid;
    return {{Name, naam},         {HeightMeter, "1.80"},   {Gender, "Male"},        {Age, "40"},
            {WeightKG, "80"},     {GoalWeightKG, "75"},    {ReferenceID, "R-1"},    {Priority, "1"},
            {Behoefte_Kj, "9000"}, {Behoefte_Kcal, "2143"}, {Behoefte_FatU, "80"},  {Behoefte_FatS, "27"},
            {Behoefte_Sodium, "1"}, {Behoefte_Protein, "60"}, {Behoefte_Carbs, "300"}};
}

// The folder of a user with its profile file (in folder `map`, the name
// stored in it from `leden`).
inline void Maak_Gebruiker(const QString& map, const Profielleden& leden)
{
    for (const char* deel : {"/Profile", "/Files", "/Databases"}) QDir().mkpath(Gebruikers_Map + map + deel);
    QStringList record;
    for (int i = 0; i < Profiel_Leden; ++i) record << (leden.count(i) ? leden.at(i) : QString());
    Schrijf_Record(Gebruikers_Map + map + QStringLiteral("/Profile/Profile.usr"), record);
}

// The 15 day details lines for a date "dd-mm-yy" and a weight.
inline QStringList Daggegevens_Voor(const QString& naam, const QString& datum, const QString& kg,
                                    const QString& weekdag = QStringLiteral("Friday"))
{
    QStringList d(Daggegevens::Aantal);
    d[Daggegevens::Name] = naam;
    d[Daggegevens::HeightMeter] = QStringLiteral("1.80");
    d[Daggegevens::WeightKG] = kg;
    d[Daggegevens::Gender] = QStringLiteral("Male");
    d[Daggegevens::Age] = QStringLiteral("40");
    d[Daggegevens::Date] = datum;
    d[Daggegevens::GoalWeightKG] = QStringLiteral("75");
    d[Daggegevens::Weekdag] = weekdag;
    return d;
}

// A day file of user `naam`: the day totals text of nine items and the details.
inline void Maak_Dag(const QString& naam, const QString& bestand, const QStringList& gegevens,
                     const QString& kj = QStringLiteral("8400"), const QString& ochtend = {})
{
    QString totalen;
    for (const QString& item : {QStringLiteral("500"), kj, QStringLiteral("2000"), QStringLiteral("50"),
                                QStringLiteral("20"), QStringLiteral("250"), QStringLiteral("70"),
                                QStringLiteral("2.5"), QStringLiteral("80")})
        totalen += item + Veld_Einde;
    Schrijf_Record(Gebruikers_Map + naam + QStringLiteral("/Files/") + bestand,
                   {totalen, QStringLiteral("notes"), Lijst_Tekst(gegevens), ochtend, QString(), QString()});
}

// User Anna, chosen, with her day "a.dvf" of `datum` open and unchanged, as
// the day browser leaves them.
inline void Open_Dag_Van_Anna(const QString& datum)
{
    const QString naam = QStringLiteral("Anna");
    Maak_Gebruiker(naam, Standaardprofiel(naam));
    Maak_Dag(naam, QStringLiteral("a.dvf"), Daggegevens_Voor(naam, datum, QStringLiteral("80")));
    Gebruiker = naam;
    Dag_Map = Gebruikers_Map + QStringLiteral("Anna/Files/");
    ASSERT_TRUE(Laad_Profiel(Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr")));
    ASSERT_TRUE(Laad_Dag(Dag_Map + QStringLiteral("a.dvf"), QStringLiteral("a.dvf")));
    Dag_Gewijzigd = 0;
}

// The fixture: the program's folders, English texts and default settings,
// the users' openers, the main window as a fake, and the clock at Friday
// 15 March 2024, 09:05:07.
class UsersTest : public testing::Test {
protected:
    void SetUp() override
    {
        Programma_Omgeving();
        Registreer_Users();
        Zet_Omrekenfactoren();
        platform::systeem().nu = [] { return QDateTime(QDate(2024, 3, 15), QTime(9, 5, 7)); };
        platform::systeem().langeDatumPatroon = [] { return QStringLiteral("d MMMM yyyy"); };
    }

    FakeCore core;
};

} // namespace dv::test
