// The main of every test program: each test runs in a home of its own (HOME
// and the XDG folders point into a fresh temporary folder), with the program's
// state reset, the machine functions at their defaults and a message service
// that fails on any box nobody expected.

#include "ScriptedMeldingen.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Systeem.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#ifdef DV_TEST_GUI
#include "platform/ui/Lettertypen.h"
#include "platform/ui/Toetsherhaling.h"

#include <QApplication>
using TestApp = QApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

namespace {

class EigenThuis final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        thuis_ = std::make_unique<QTemporaryDir>();
        const QString pad = thuis_->path();
        qputenv("HOME", pad.toLocal8Bit());
        for (const char* naam : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(naam);
        qputenv("XDG_RUNTIME_DIR", (pad + "/.runtime").toLocal8Bit());
        QDir(pad).mkpath(".runtime");
        QFile::setPermissions(pad + "/.runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        dv::Variabelen_Herstellen();
        dv::DV_data_Leegmaken();
        dv::Taal_Leegmaken();
        dv::vensters().wis();
        dv::platform::herstelSysteem();
        dv::platform::setMessageService(&dv::test::geenBoxVerwacht());
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        dv::vensters().wis();
        // What a test left to be deleted later goes now, so that nothing of
        // it is left over when the program ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        thuis_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> thuis_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TestApp app(argc, argv);
#ifdef DV_TEST_GUI
    // The windows are measured with the program's own fonts.
    dv::platform::Zet_Lettertypen();
    // A held key is judged as in the programs.
    dv::platform::Zet_Toetsherhaling();
#endif
    testing::UnitTest::GetInstance()->listeners().Append(new EigenThuis);
    return RUN_ALL_TESTS();
}
