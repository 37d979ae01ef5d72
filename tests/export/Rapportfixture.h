#pragma once
// The fixture of the report tests: a user with a profile and two saved days
// (meals with a food eaten twice and in two meals, notes of two lines,
// weights stored with a comma), the English texts and a fixed clock.

#include "core/DV_data.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Declarations_language_creation.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <utility>

namespace dv::test {

// A food record: name, unit and the values per unit, with an optional
// database field.
inline QString Voedsel(const QString& naam, const QString& eenheid, const QString& gram, const QString& kj,
                       const QString& kcal, const QString& eiwit, const QString& vetO, const QString& vetV,
                       const QString& koolh, const QString& natrium, const QString& db = {})
{
    QStringList velden{naam, eenheid, gram, kj, kcal, eiwit, vetO, vetV, koolh, natrium, QStringLiteral("1"), QString()};
    if (!db.isEmpty()) velden.append(db);
    QString uit;
    for (const QString& v : velden) uit += v + Veld_Einde;
    return uit;
}

// A list text of entries.
inline QString Lijst(const QStringList& items) { return Lijst_Tekst(items); }

// The day details: the profile of the day, `gewicht` (kg), `datum` (dd-mm-yy),
// `weekdag`.
inline QString Details(const QString& gewicht, const QString& datum, const QString& weekdag)
{
    QStringList regels(Daggegevens::Aantal);
    regels[Daggegevens::Name] = QStringLiteral("Runner");
    regels[Daggegevens::Address1] = QStringLiteral("Main Street 1");
    regels[Daggegevens::City] = QStringLiteral("Springfield");
    regels[Daggegevens::HeightMeter] = QStringLiteral("1.80");
    regels[Daggegevens::WeightKG] = gewicht;
    regels[Daggegevens::Gender] = QStringLiteral("Male");
    regels[Daggegevens::Age] = QStringLiteral("35");
    regels[Daggegevens::Date] = datum;
    regels[Daggegevens::GoalWeightKG] = QStringLiteral("72");
    regels[Daggegevens::Weekdag] = weekdag;
    return Lijst_Tekst(regels);
}

// The six texts of a day record: totals, notes, details, morning, afternoon,
// evening.
using Dagrecord = std::array<QString, 6>;

inline QString Appel() { return Voedsel("Apple", "piece", "120", "250", "60", "0.5", "0,3", "0.1", "14", "0.002", "Fruit.dat"); }
inline QString Brood() { return Voedsel("Bread, brown", "slice", "35", "340", "81", "3.2", "0.6", "0.2", "15", "0.18"); }
inline QString Soep() { return Voedsel("Tomato soup", "bowl", "250", "420", "100", "2.5", "2", "1", "15.5", "0.8"); }

// The newer day, 14-03-07: two apples and bread in the morning, soup in the
// afternoon, an apple in the evening; notes of two lines.
inline Dagrecord Dag_Een()
{
    return {QStringLiteral("775\u00BD2340\u00BD561\u00BD40,5\u00BD8\u00BD95\u00BD30\u00BD1,25\u00BD75,5\u00BD"),
            QStringLiteral("Ran 5 km.\r\nFelt good."),
            Details(QStringLiteral("75,5"), QStringLiteral("14-03-07"), QStringLiteral("Wednesday")),
            Lijst({Appel(), Brood(), Appel()}),
            Lijst({Soep()}),
            Lijst({Appel()})};
}

// The older day, 12-03-07: bread only, no notes.
inline Dagrecord Dag_Twee()
{
    return {QStringLiteral("35\u00BD340\u00BD81\u00BD0,6\u00BD0,2\u00BD15\u00BD3,2\u00BD0,18\u00BD76\u00BD"),
            QString(),
            Details(QStringLiteral("76"), QStringLiteral("12-03-07"), QStringLiteral("Monday")),
            Lijst({Brood()}),
            QString(),
            QString()};
}

// A full day of `datum` (dd-mm-yy): every meal at its 50 lines, each a food
// of its own (nothing folds), every other one from a standard list, and
// notes of 5,000 characters in lines, some outside ASCII. Its day page is
// tens of kilobytes in every report.
inline Dagrecord Volle_Dag(const QString& datum)
{
    QStringList maaltijd[3];
    for (int i = 0; i < 150; ++i) {
        const QString n = QString::number(i);
        maaltijd[i / 50].append(Voedsel(QStringLiteral("Food item ") + n + QStringLiteral(", caf\u00E9 style"),
                                        QStringLiteral("portion"), QStringLiteral("1") + n, QStringLiteral("3") + n,
                                        QStringLiteral("8") + n, QStringLiteral("2,5"), QStringLiteral("1.5"),
                                        QStringLiteral("0.5"), QStringLiteral("1") + n, QStringLiteral("0.12"),
                                        i % 2 ? QStringLiteral("Fruit.dat") : QString()));
    }
    QString notities;
    while (notities.size() < 5000) notities += QStringLiteral("Ran 5 km, felt good & strong \u20AC.\r\n");
    notities.truncate(5000);
    return {QStringLiteral("9000\u00BD60000\u00BD14000\u00BD450\u00BD150\u00BD1800\u00BD600\u00BD18\u00BD75,5\u00BD"),
            notities,
            Details(QStringLiteral("75,5"), datum, QStringLiteral("Monday")),
            Lijst(maaltijd[0]),
            Lijst(maaltijd[1]),
            Lijst(maaltijd[2])};
}

// The profile, the settings of the unit system, the English texts, a clock
// that stands still and a fixed locale for the footer's date.
inline void Rapport_Omgeving()
{
    Vul_Engelse_Teksten();
    using namespace ProfielLid;
    Profiel = {};
    Profiel[Name] = QStringLiteral("Runner");
    Profiel[Address1] = QStringLiteral("Main Street 1");
    Profiel[City] = QStringLiteral("Springfield");
    Profiel[Postcode] = QStringLiteral("1234 AB");
    Profiel[HeightMeter] = QStringLiteral("1.80");
    Profiel[Gender] = QStringLiteral("Male");
    Profiel[Age] = QStringLiteral("35");
    Profiel[WeightKG] = QStringLiteral("75,5");
    Profiel[GoalWeightKG] = QStringLiteral("72");
    Profiel[Country] = QStringLiteral("Netherlands");
    Profiel[ReferenceID] = QStringLiteral("R-17");
    Profiel[Notes] = QStringLiteral("Training for a marathon");
    Profiel[Province] = QStringLiteral("Utrecht");
    Profiel[Priority] = QStringLiteral("1");
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
    Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
    Kg_Pond_Factor = 2.2046225f;
    Pond_Stone_Factor = 1.0f / 14.0f;
    Meter_Voet_Factor = 3.2808399f;
    Voet_Inch_Factor = 12;
    Gram_Oz_Factor = 0.035273962f;
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    platform::systeem().langeDatumPatroon = [] { return QStringLiteral("dddd d MMMM yyyy"); };
    platform::systeem().kortDatumPatroon = [] { return QStringLiteral("dd/MM/yyyy"); };
    platform::systeem().nu = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); };
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The user "Runner" chosen, with `dagen` (file name and record) in the day
// folder.
inline void Runner_Met_Dagen(std::initializer_list<std::pair<const char*, Dagrecord>> dagen)
{
    Gebruiker = QStringLiteral("Runner");
    Dag_Map = Gebruikers_Map + QStringLiteral("Runner/Files/");
    Maak_Map(Dag_Map);
    for (const auto& [naam, dag] : dagen)
        Schrijf_Record(Dag_Map + QLatin1String(naam), QStringList(dag.begin(), dag.end()));
}

} // namespace dv::test
