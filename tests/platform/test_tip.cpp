// Tooltips show their text exactly as written. Only a text that Qt would read
// as markup is wrapped for that; any other text is the tooltip itself, so that
// what a screen reader reads from the control is the text, without markup.

#include "platform/ui/Opbouw.h"
#include "tests/support/Schermteksten.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace dv::platform {
namespace {

TEST(Tooltips, APlainTextIsTheTooltipAndMarkupShowsAsWritten)
{
    QLabel label;
    label.resize(200, 40);
    label.show();
    const QString gevallen[] = {
        QStringLiteral("Fish, salmon, Atlantic, farmed"),
        QStringLiteral("1 cup (8 fl oz) & a half"),
        QStringLiteral("two  blanks\nand a second line"),
        QStringLiteral("<b>Bold</b> brand"),
        QStringLiteral("<img src=\"/etc/passwd\">"),
        QStringLiteral("<p style=\"white-space:pre\">looks wrapped</p>"),
    };
    for (const QString& tekst : gevallen) {
        Zet_Tip(&label, tekst);
        if (!Qt::mightBeRichText(tekst)) {
            EXPECT_EQ(label.toolTip(), tekst) << "no markup around a plain text";
        }
        EXPECT_EQ(Tiptekst(label.toolTip()), tekst);
        EXPECT_EQ(test::Getoonde_Tip(&label, label.toolTip()), tekst);
    }
    Zet_Tip(&label, QString());
    EXPECT_TRUE(label.toolTip().isEmpty());
}

} // namespace
} // namespace dv::platform
