// The busy pointer on real widgets: nested busy pointers end with exactly the
// pointer from before, and a message box always shows the normal pointer; a
// box whose owner ends while it waits goes with it.

#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/QtMeldingen.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dv::platform {
namespace {

// The pointer the program shows over its windows (nothing: the windows' own).
std::optional<Qt::CursorShape> Aanwijzer()
{
    const QCursor* c = QApplication::overrideCursor();
    return c ? std::optional(c->shape()) : std::nullopt;
}

// Records the pointer each box is shown with.
class Opnemer final : public MessageService {
public:
    Antwoord toon(Icoon, Knoppen, const QString&, const QString&) override
    {
        tijdensBox.push_back(Aanwijzer());
        return Antwoord::Ja;
    }
    std::vector<std::optional<Qt::CursorShape>> tijdensBox;
};

class AanwijzerTest : public testing::Test {
protected:
    void SetUp() override
    {
        installeerWidgetPlatform();
        setMessageService(&opnemer);
    }
    void TearDown() override
    {
        setMessageService(nullptr);
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    Opnemer opnemer;
};

TEST_F(AanwijzerTest, NestedBusyPointersEndWithThePointerFromBefore)
{
    // Another part of Qt (a drag, say) shows its own pointer first.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    {
        const Zandloper buiten;
        EXPECT_EQ(Aanwijzer(), Qt::WaitCursor);
        {
            const Zandloper binnen;
            EXPECT_EQ(Aanwijzer(), Qt::WaitCursor);
        }
        EXPECT_EQ(Aanwijzer(), Qt::WaitCursor) << "the caller's busy pointer stays";
    }
    EXPECT_EQ(Aanwijzer(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(Aanwijzer(), std::nullopt) << "nothing of the program's pointers is left";
}

TEST_F(AanwijzerTest, AQuestionShowsTheNormalPointerAndTheBusyPointerComesBack)
{
    EXPECT_EQ(Melding(QStringLiteral("no busy pointer"), Knoppen::Ok), Antwoord::Ja);
    {
        const Zandloper zandloper;
        EXPECT_EQ(Melding(QStringLiteral("Open another file?"), Knoppen::JaNee, Icoon::Vraag), Antwoord::Ja);
        EXPECT_EQ(Aanwijzer(), Qt::WaitCursor);
        {
            const Zandloper binnen;
            Melding(QStringLiteral("nested"), Knoppen::Ok);
        }
        EXPECT_EQ(Aanwijzer(), Qt::WaitCursor);
    }
    EXPECT_EQ(Aanwijzer(), std::nullopt);
    // No pointer of the program's own during a box: the box shows its normal one.
    const std::vector<std::optional<Qt::CursorShape>> verwacht = {std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(opnemer.tijdensBox, verwacht);
}

// ---- The real box ---------------------------------------------------------------

TEST(QtMeldingen, ABoxWhoseOwnerEndsDuringTheQuestionAnswersAsEscape)
{
    QtMeldingen service;
    auto* eigenaar = new QWidget;
    eigenaar->show();
    // The owner ends while its question waits (the program is closing).
    QTimer::singleShot(100, eigenaar, [eigenaar] {
        EXPECT_NE(QApplication::activeModalWidget(), nullptr);
        delete eigenaar;
    });
    EXPECT_EQ(service.toonVoorgrond(Icoon::Vraag, Knoppen::JaNee, QStringLiteral("t"), QStringLiteral("?"),
                                    {eigenaar, Antwoord::Ja}),
              Antwoord::Nee);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A window manager cuts a title that is wider than its window: a box with a
// short text is still as wide as its title needs, in both languages.
TEST(QtMeldingen, ABoxIsWideEnoughForItsTitle)
{
    QtMeldingen service;
    const QString titels[] = {
        QStringLiteral("Dorvane Food"),
        QStringLiteral("The application (file) 'Tessdiag.exe' was not found on this computer."),
        QStringLiteral("Het programma (bestand) 'Tessdiag.exe' is niet gevonden op deze computer."),
    };
    for (const QString& titel : titels) {
        int breedte = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            breedte = box->width();
            box->close();
        });
        service.toon(Icoon::Kritiek, Knoppen::Ok, titel, QStringLiteral("x"));
        QFont vet = QApplication::font();
        vet.setBold(true);
        EXPECT_GE(breedte, QFontMetrics(vet).horizontalAdvance(titel) + 100) << titel.toStdString();
    }
}

} // namespace
} // namespace dv::platform
