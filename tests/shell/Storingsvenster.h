#pragma once
// Shared ground of the fault runs of the main window's commands: the main
// window shown over user Anna's open day, and a command given in a modal
// window that one of its commands opens.

#include "HoofdvensterTest.h"

#include "core/DV_data.h"
#include "core/Menustatus.h"
#include "foods/Registreer.h"
#include "shell/Dialogen.h"
#include "tests/support/Storingsrun.h"
#include "tests/users/UsersTest.h"
#include "users/Registreer.h"

#include <QApplication>

#include <memory>

namespace dv::test {

class StoringsvensterTest : public HoofdvensterTest {
public:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        Programma_Omgeving();
        Registreer_Shell_Dialogen();
        Registreer_Users();
        Registreer_Foods();
        Zet_Omrekenfactoren();
        Versiecontrole_Gedaan = 1;
        platform::systeem().nu = [] { return QDateTime(QDate(2024, 3, 15), QTime(9, 5, 7)); };
        Leg_Dag();
        core = std::make_unique<DV_Core>();
        core->show();
        Bereken_Schermindeling();
        Set_Menu_Status();
        QApplication::setActiveWindow(core.get());
    }

    void TearDown() override
    {
        core.reset();
        HoofdvensterTest::TearDown();
    }

    // The files and the state every run starts from: Anna's profile and day
    // opened unchanged, the settings as the settings file holds them.
    static void Leg_Dag()
    {
        Dag_Gewijzigd = 0;
        Open_Dag_Van_Anna(QStringLiteral("15-03-24"));
        Bewaar_Settings();
        if (CoreVenster* c = vensters().core()) c->Zet_Knop_Ingeschakeld(4, false);
    }

    // A command given in the modal window `id` that `openen` opens: each
    // run inside the window's loop, `venster` the window while it is open.
    Storingsopdracht In_Venster(VensterId id, std::function<void()> openen)
    {
        Storingsopdracht opdracht;
        opdracht.rondom = In_Modaal_Venster(id, std::move(openen), venster);
        return opdracht;
    }

    template <class T>
    T* K(const char* naam) const
    {
        T* w = venster ? venster->findChild<T*>(QString::fromLatin1(naam)) : nullptr;
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }

    std::unique_ptr<DV_Core> core;
    QWidget* venster = nullptr;
};

} // namespace dv::test
