// The updater window's progress text and its texts: each fits its control,
// in every status the window shows.

#include "UpdateTest.h"

#include "platform/Systeem.h"
#include "tests/support/Tekstpassing.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>

namespace dv::update {
namespace {

using test::UpdateTest;

// ---- Progress ---------------------------------------------------------------------------

TEST(Kilobytes_Tekst, CutsRatherThanRoundsAndKeepsTheWholeKilobytes)
{
    // The decimal separator is fixed to "." so the expected texts hold on any machine's locale.
    platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    struct Geval {
        qint64 bytes;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {0, "0"},          {512, "0.5"},        {1025, "1"},        {1234565, "1205"}, // 1205.63 Kb
        {10 * 1024 + 900, "10.87"}, {102399999, "99999"}, {126419149, "123456"},  // 123456.2 Kb: no digit lost
    };
    // Each case shows the text is cut, not rounded, and whole kilobytes are never dropped. For
    // example, 11140 bytes is 10.8789 Kb and is shown as 10.87, where rounding would give 10.88.
    // Likewise, 102399999 bytes is 99999.999 Kb and is shown as 99999, not 100000. The byte count
    // is streamed so a failure names its case.
    for (const Geval& g : gevallen) EXPECT_EQ(Kilobytes_Tekst(g.bytes), QString::fromLatin1(g.tekst)) << g.bytes;
    // Shown with the locale's separator.
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    // This is the same 11140 bytes as the 10.87 case, so only the separator differs.
    EXPECT_EQ(Kilobytes_Tekst(10 * 1024 + 900), QStringLiteral("10,87"));
}

// ---- The window's texts fit ---------------------------------------------------------------

TEST_F(UpdateTest, EveryTextFitsItsControl)
{
    DV_update venster;
    // A named font at a fixed size makes every width below come from the same font, whatever the
    // machine's default.
    QFont lettertype(QStringLiteral("Liberation Sans"));
    lettertype.setPointSizeF(8.25);
    venster.setFont(lettertype);
    // The window is loaded and shown before any size is read, so widths and heights are those it
    // has on screen.
    venster.Form_Load();
    venster.show();
    QLabel* status = venster.findChild<QLabel*>(QStringLiteral("lbl_info"));
    // The metrics come from the status label's own font, the one its texts are drawn in.
    const QFontMetrics maat(status->font());
    // The progress text uses six digits on both sides, the widest count the test expects the label
    // to hold.
    const char* statussen[] = {" - Press the 'Update' button to start.", " - DorvUpdate can't find configuration file.",
                               " - Newer version on server (12.34).", " - Downloading new version (12.34).",
                               " - Error during filesize calculation.", " - Download progress: 123456Kb / 123456Kb",
                               " - Error during download, try again.", " - Dorvane FOOD is not updated.",
                               " - sConnected, version on server: 12.34"};
    for (const char* tekst : statussen)
        EXPECT_LE(maat.horizontalAdvance(QString::fromLatin1(tekst)), status->width()) << tekst;
    for (QLabel* label : venster.findChildren<QLabel*>()) {
        // Empty labels have nothing to cut and are skipped.
        if (label->text().isEmpty()) continue;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
        // The height is checked as well, so a label too short for one line of its font also fails.
        EXPECT_LE(QFontMetrics(label->font()).height(), label->height()) << label->objectName().toStdString();
    }
    auto* start = venster.findChild<QCheckBox*>(QStringLiteral("chk_start"));
    EXPECT_LE(start->sizeHint().width(), start->width());
    auto* knop = Knop(venster);
    EXPECT_LE(knop->sizeHint().width(), knop->width());
    // A group box's title plus 16 pixels must fit within the box's width.
    for (QGroupBox* frame : venster.findChildren<QGroupBox*>())
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16, frame->width());
    // The controls lie inside the window.
    for (QWidget* w : {static_cast<QWidget*>(knop), static_cast<QWidget*>(start)})
        EXPECT_TRUE(venster.centralWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
}

// The shared fit check over the whole window, menus included, with each status
// it shows and the versions filled in.
TEST_F(UpdateTest, TheFitCheckFindsNoCutTextInAnyStatus)
{
    DV_update venster;
    venster.Form_Load();
    venster.show();
    // Both version labels are filled with a version so they are measured with text in them, not
    // empty.
    venster.findChild<QLabel*>(QStringLiteral("lbl_nfo_1a"))->setText(QStringLiteral("12.34"));
    venster.findChild<QLabel*>(QStringLiteral("lbl_nfo_1b"))->setText(QStringLiteral("12.34"));
    QLabel* status = venster.findChild<QLabel*>(QStringLiteral("lbl_info"));
    for (const char* tekst :
         {" - Press the 'Update' button to start.", " - DorvUpdate can't find configuration file.",
          " - No newer version on server.", " - Newer version on server (12.34).", " - Dorvane FOOD is not updated.",
          " - Downloading new version (12.34).", " - Connecting", " - No connection.", " - Recieving data.",
          " - sConnected, waiting ....", " - sConnected, version on server: 12.34",
          " - Error during filesize calculation.", " - Error during download, try again.",
          " - Download progress: 123456Kb / 123456Kb", " - Dorvane FOOD is updated.", " - DorvUpdate is canceled!"}) {
        status->setText(QString::fromLatin1(tekst));
        // An empty list means the shared check found no cut text with this status set.
        const QStringList cut = test::Afgesneden_Teksten(venster);
        // Any cut texts are joined one per line into the failure message, after the status that
        // caused them.
        EXPECT_TRUE(cut.isEmpty()) << tekst << ": " << cut.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace dv::update
