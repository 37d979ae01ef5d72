#pragma once
// A list file a few bytes under its member's limit of 65,535 bytes, as a
// user's own list of some 760 items makes it: any food item more is a text
// too long for the file, and its write fails with the writer's report.

#include "core/DV_data.h"
#include "core/RecordBestand.h"
#include "platform/Codec1252.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace dv::test {

// Items named `voorvoegsel` and a number whose list text is 65,535 - `ruimte`
// bytes in Windows-1252 (the last item's remarks make up the rest), written
// as the list file at `pad`. Returns the items.
inline QStringList Schrijf_Bijna_Volle_Lijst(const QString& pad, const QString& voorvoegsel, int ruimte)
{
    const auto item = [&](int nummer, const QString& opmerking) {
        QString regel;
        const QString velden[] = {voorvoegsel + QStringLiteral(" %1").arg(nummer, 4, 10, QLatin1Char('0')),
                                  QStringLiteral("1 cup"), QStringLiteral("200"), QStringLiteral("10"),
                                  QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("0"), opmerking};
        for (const QString& veld : velden) regel += veld + Veld_Einde;
        return regel;
    };
    const auto bytes = [](const QString& regel) { return platform::naar1252(regel).size() + 1; }; // with "¾"
    const qsizetype doel = 65535 - ruimte;
    QStringList lijst;
    qsizetype lengte = 0;
    const qsizetype stuk = bytes(item(0, {}));
    while (lengte + 2 * stuk < doel) {
        lijst << item(int(lijst.size()) + 1, {});
        lengte += stuk;
    }
    const qsizetype rest = doel - lengte - stuk;
    lijst << item(int(lijst.size()) + 1, QString(rest, u'x'));
    EXPECT_EQ(platform::naar1252(Lijst_Tekst(lijst)).size(), doel);
    Schrijf_Record(pad, {Lijst_Tekst(lijst)});
    return lijst;
}

} // namespace dv::test
