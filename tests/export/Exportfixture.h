#pragma once
// The export dialog's surroundings: the program's folders, the report
// fixture's profile and texts, the export window registered, the user
// "Runner" with the fixture's two days (named against their dates, so that
// the list follows the dates), and the reports opened recorded in `geopend`.

#include "Rapportfixture.h"

#include "export/Registreer.h"
#include "platform/Openen.h"
#include "tests/shell/ShellTest.h"

#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

namespace dv::test {

class ExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        Programma_Omgeving();
        Rapport_Omgeving();
        Registreer_Export();
        Runner_Met_Dagen({{"a.dvf", Dag_Twee()}, {"b.dvf", Dag_Een()}});
        platform::openen().openUrl = [this](const QUrl& adres) {
            geopend.append(adres);
            return true;
        };
    }

    QList<QUrl> geopend;
};

} // namespace dv::test
