// Print to a PDF file under a failing disk: each file call of the two print
// jobs fails in turn (tests/support/Storingsrun.h). A PDF of the same name
// keeps its bytes or holds the new pages whole, the report is the only box,
// and the same print succeeds on a sound disk.

#include "PrintenTest.h"

#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/Storingsrun.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::PrintenTest;

// A PDF's bytes without what differs from one making to the next: the time
// of its making and the document's random identifiers.
QByteArray Zonder_Tijd_En_Id(const QString& pad, const QByteArray& bytes)
{
    if (!pad.endsWith(QStringLiteral(".pdf"))) return bytes;
    static const QRegularExpression wisselend(QStringLiteral(
        R"(D:\d{14}[^)]*|\d{4}-\d\d-\d\dT[\d:.]+[^<"]*|[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}|<[0-9a-fA-F]{32}>)"));
    return QString::fromLatin1(bytes).replace(wisselend, QStringLiteral("*")).toLatin1();
}

TEST_F(PrintenTest, PrintToAPdfFileUnderAFailingCallKeepsTheEarlierFile)
{
    Settings[SettingsLid::Printer] = Pdf_Printer;
    Rapporten_Map = QDir::homePath() + QStringLiteral("/Reports/");
    QDir().mkpath(Rapporten_Map);
    DV_data.L_ochtend = {test::Appel, test::Kip};
    DV_data.L_middag = {test::Brood};
    test::ScriptedDialogen dialogen;
    for (const auto& [naam, job] : {std::pair{"print to PDF (summary of this day)", &Print_Daguittreksel},
                                    std::pair{"print to PDF (travel form)", &Print_Reisformulier}}) {
        const QString pdf = Rapporten_Map + QStringLiteral("dag.pdf");
        test::Storingsopdracht opdracht;
        opdracht.naam = QString::fromLatin1(naam);
        opdracht.mappen = {Rapporten_Map};
        opdracht.opzetten = [&] { test::schrijfBytes(pdf, QByteArrayLiteral("%PDF an earlier print")); };
        opdracht.uitvoeren = [&, job = job] {
            dialogen.verwacht(pdf);
            job();
        };
        opdracht.vergelijkbaar = Zonder_Tijd_En_Id;
        test::Storingsrun(opdracht);
    }
}

} // namespace
} // namespace dv
