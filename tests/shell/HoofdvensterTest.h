#pragma once
// Shared ground of the main window's tests: a program folder of the test's
// own, a watcher that answers the modal windows of a start-up as they appear,
// and small finders for the main window's controls.

#include "ShellTest.h"

#include "core/Schermindeling.h"
#include "shell/DV_Core.h"
#include "shell/DV_popup.h"
#include "shell/Kindvenster.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace dv::test {

// Answers each modal window that becomes active with the handler registered
// for its control name (the splash by default closes at once); records the
// names in the order the windows appeared.
class Modaalwachter {
public:
    Modaalwachter()
    {
        bij("DV_popup", [](QWidget& w) { static_cast<DV_popup&>(w).Timer1_Timer(); });
        QObject::connect(&timer_, &QTimer::timeout, [this] { tik(); });
        timer_.start(2);
    }

    void bij(const char* naam, std::function<void(QWidget&)> handler)
    {
        handlers_[QString::fromLatin1(naam)] = std::move(handler);
    }

    QStringList gezien;

private:
    void tik()
    {
        QWidget* venster = QApplication::activeModalWidget();
        if (!venster || venster == laatste_ || !venster->isVisible()) return;
        laatste_ = venster;
        gezien << venster->objectName();
        const auto h = handlers_.find(venster->objectName());
        if (h != handlers_.end()) h->second(*venster);
        else ADD_FAILURE() << "a modal window nobody expected: " << venster->objectName().toStdString();
    }

    QTimer timer_;
    QPointer<QWidget> laatste_;
    std::map<QString, std::function<void(QWidget&)>> handlers_;
};

// A main toolbar or quick-screens button by its index.
inline QToolButton* Knop(const DV_Core& core, int index, const char* balk = "menu_toolbar")
{
    return core.findChild<QToolButton*>(QString::fromLatin1(balk) + u'_' + QString::fromLatin1(QByteArray::number(index)));
}

inline QAction* Menu_Actie(const DV_Core& core, const char* naam)
{
    return core.findChild<QAction*>(QString::fromLatin1(naam));
}

// Base fixture: a program folder under the test's home (with an empty
// "Databases"), the shell's own openers, and the layout table back to zero
// afterwards.
class HoofdvensterTest : public testing::Test {
protected:
    void SetUp() override
    {
        programmaMap = QDir::homePath() + QStringLiteral("/programma/");
        QDir().mkpath(programmaMap + QStringLiteral("Databases"));
        Zet_Programmamap(programmaMap);
        Registreer_Shell();
        platform::systeem().schermGrootte = [] { return QSize(1024, 768); };
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    }

    void TearDown() override
    {
        Zet_Programmamap({});
        DV_popup::Herstel_Laad_Teller();
        Schermindeling_Herstellen();
        diensten() = Diensten{};
    }

    QString programmaMap;
};

} // namespace dv::test
