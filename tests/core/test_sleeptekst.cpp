#include "core/Sleeptekst.h"

#include <gtest/gtest.h>

using namespace dv;

namespace {
QString T(const char* s) { return QString::fromUtf8(s); }
} // namespace

TEST(Sleeptekst, RegelsVanBuiten)
{
    struct Geval {
        QString regel;
        bool goed;
    };
    const Geval gevallen[] = {
        {T("Apple½1 piece½150½300½72½0,3½0,2½0½19½0,001½1½½"), true},
        {T("Apple½"), true},
        {T(""), false},
        {T("Apple"), false},                       // no "½" at the end
        {T("½1 piece½"), false},                   // no name
        {T("  ½1 piece½"), false},                 // a name of blanks
        {T("Apple½¾Pear½"), false},                // a record separator inside
        {T("Apple\n½"), false},                    // a line break
        {T("Ap\tple½"), false},                    // a control character
        {QString(899, QLatin1Char('a')) + QChar(0x00BD), true},
        {QString(900, QLatin1Char('a')) + QChar(0x00BD), false},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Is_Geldige_Sleepregel(g.regel), g.goed) << g.regel.toStdString();
}

TEST(Sleeptekst, AddTekstHeelOfNiet)
{
    EXPECT_EQ(Sleepregels(T("A½1½¾B½2½¾")), (QStringList{T("A½1½"), T("B½2½")}));
    EXPECT_TRUE(Sleepregels(T("")).isEmpty());
    EXPECT_TRUE(Sleepregels(T("A½1½")).isEmpty());          // not ended by "¾"
    EXPECT_TRUE(Sleepregels(T("A½1½¾½2½¾")).isEmpty());     // one bad record refuses the whole drop
    EXPECT_TRUE(Sleepregels(T("A½1½¾¾")).isEmpty());        // an empty record
}
