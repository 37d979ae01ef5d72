/*
 * Tests the two fills of the global language table Taal, one English and one Dutch, which write
 * texts into numbered entries of numbered sections. The helpers fill the table with a marker, run
 * a fill, and collect each entry that no longer holds the marker; the table is then cleared with
 * Taal_Leegmaken. The tests compare the two fills on which entries they set, their exact texts,
 * their blanks and punctuation, their placeholders and their characters. Because the table is
 * global, the fixture clears it before and after each test.
 */
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Implementatie.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <map>
#include <utility>

using namespace dv;

namespace {

using Entry = std::pair<int, int>; // section, entry
using Texts = std::map<Entry, QString>;

// A text no fill ever assigns: what still holds it after a fill was left alone.
const QString Unset = QStringLiteral("\x01unset\x01");

// Overwrites every entry of every section in place, through references.
void FillTableWith(const QString& text)
{
    for (TaalSectie& section : Taal) {
        for (QString& entry : section)
            entry = text;
    }
}

// A std::map keeps the keys ordered, so two snapshots can be compared with == entry by entry.
Texts Snapshot()
{
    Texts texts;
    for (int s = 0; s < Taal_Aantal_Secties; ++s) {
        for (int e = 0; e < Taal_Aantal_Items; ++e)
            texts[{s, e}] = Taal[s][e];
    }
    return texts;
}

// The entries a fill assigns, with their texts.
Texts AssignedBy(void (*fill)())
{
    // Filling with the marker first makes every entry the fill leaves untouched recognisable. An
    // entry the fill sets to empty text still differs from the marker, so it counts as assigned.
    FillTableWith(Unset);
    fill();
    Texts assigned;
    for (const auto& [key, text] : Snapshot()) {
        if (text != Unset)
            assigned[key] = text;
    }
    // Clearing afterwards lets two AssignedBy calls in a row each see only their own fill.
    Taal_Leegmaken();
    return assigned;
}

// Builds a failure label such as "2.98" for section 2, entry 98.
QString Name(const Entry& e)
{
    return QStringLiteral("%1.%2").arg(e.first).arg(e.second);
}

class LanguageCreation : public ::testing::Test {
protected:
    void SetUp() override { Taal_Leegmaken(); }
    void TearDown() override { Taal_Leegmaken(); }
};

TEST_F(LanguageCreation, BothFillsAssignTheSameEntries)
{
    const Texts english = AssignedBy(Vul_Engelse_Teksten);
    const Texts dutch = AssignedBy(Vul_Nederlandse_Teksten);

    EXPECT_EQ(english.size(), 1200u);
    // Equal sizes together with every English key being found in the Dutch map mean both fills
    // assign exactly the same keys.
    ASSERT_EQ(english.size(), dutch.size());
    for (const auto& [key, text] : english)
        EXPECT_TRUE(dutch.count(key)) << "only English assigns " << Name(key).toStdString();

    // Nothing of the unused parts of the table: entry 0.0, 0.25, sections 22 and 24.
    for (const Texts* fill : {&english, &dutch}) {
        for (const auto& [key, text] : *fill) {
            EXPECT_NE(key, Entry(0, 0));
            EXPECT_NE(key, Entry(0, 25));
            EXPECT_NE(key.first, 22) << Name(key).toStdString();
            EXPECT_NE(key.first, 24) << Name(key).toStdString();
        }
    }
}

TEST_F(LanguageCreation, NoDutchEntryIsEmptyWhereTheEnglishOneHasText)
{
    const Texts english = AssignedBy(Vul_Engelse_Teksten);
    const Texts dutch = AssignedBy(Vul_Nederlandse_Teksten);
    for (const auto& [key, text] : english) {
        // English texts are never empty, so an empty Dutch text at the same key is always
        // reported.
        ASSERT_FALSE(text.isEmpty()) << Name(key).toStdString();
        auto it = dutch.find(key);
        ASSERT_NE(it, dutch.end());
        EXPECT_FALSE(it->second.isEmpty()) << Name(key).toStdString();
    }
}

TEST_F(LanguageCreation, EnglishTextsAreExact)
{
    Vul_Engelse_Teksten();
    const struct {
        const TaalSectie& section;
        int entry;
        const char* text;
    } cases[] = {
        {Taal_Functies, 43, "Kj "},
        {Taal_Functies, 50, "Evening contains: "},
        {Taal_Functies, 22, "   "},
        {Taal_Functies, 33, "the separation character must be a.  (point) or a ,(comma)"},
        {Taal_Daguittreksel, 18, "BMI Index       "},
        {Taal_Daguittreksel, 72, "X  "},
        {Taal_Daguittreksel, 15, "Rec. nutrition  "},
        {Taal_Meerdaags, 1, "Trend line           "},
        {Taal_Meerdaags, 102, " X "},
        {Taal_Browsefiles, 47, " ? "},
        {Taal_Wizzard, 17, " OK "},
        {Taal_Printen, 4, "m  "},
        {Taal_Add_Voedingsmiddel, 25, "(Beware: 1mg  = 0.001 gram)"},
        {Taal_Add_Voedingsmiddel, 43, "You did not enter all the required nutritional values. "},
        {Taal_Add_Voedingsmiddel, 54, "The submitted food item has a ' red ' status at this moment."},
        {Taal_Meldingen, 0, "An error occured."},
        {Taal_Lijsten, 59, "An error occured while searching the internet."},
        {Taal_Properties, 18, "Metric or Imperial (US\\UK):"},
        {Taal_Properties, 27, "Close export window (HTML\\XML\\DTA) automatically."},
        {Taal_Properties, 28, "Dispay summary of day below fooditem list."},
        {Taal_Export, 39, "ZIP\\Postcode:"},
        {Taal_Core, 6, "HMTL for email"},
        {Taal_Core, 113, "System diagnose"},
        {Taal_Vochtend, 23, "You can not add more food items."},
        {Taal_Vmiddag, 23, "You can not add more food items."},
        {Taal_Vavond, 47, "You can not add more food items."},
        {Taal_Vochtend, 47, "has been saved in the 'own list' and saved in the moring consumption list."},
        {Taal_Vochtend, 50, "oz:"},
        {Taal_Secties, 24, "- EMPTY FORM -"},
        {Taal_Header, 0, "Dorvane FOOD"},
        {Taal_Header, 1, "2.24"},
        {Taal_Header, 3, "05-10-2005"},
        {Taal_Header, 4, "1"},
    };
    for (const auto& c : cases) {
        // The section index comes from pointer subtraction against Taal.data(), which assumes each
        // named section refers to an element of Taal. It is used only in the failure message.
        const int section = int(&c.section - Taal.data());
        EXPECT_EQ(c.section[c.entry], QString::fromUtf8(c.text))
            << "entry " << section << "." << c.entry;
    }
}

TEST_F(LanguageCreation, DutchTextsWhoseFormIsFixed)
{
    const Texts english = AssignedBy(Vul_Engelse_Teksten);
    const Texts dutch = AssignedBy(Vul_Nederlandse_Teksten);

    // These Dutch entries must hold exactly these texts, blanks and punctuation included.
    const std::map<Entry, QString> fixed = {
        {{0, 5}, u"Pop-Up"_qs},        {{0, 7}, u"Browse Days"_qs},
        {{6, 64}, u"Man"_qs},          {{6, 65}, u"Vrouw"_qs},
        {{8, 19}, u"Man"_qs},          {{8, 20}, u"Vrouw"_qs},
        {{8, 24}, u"man"_qs},          {{8, 25}, u"vrouw"_qs},
        {{8, 62}, u"Gram,"_qs},        {{13, 5}, u"Man"_qs},
        {{13, 6}, u"Vrouw"_qs},        {{13, 37}, u"man"_qs},
        {{13, 38}, u"vrouw"_qs},       {{13, 88}, u"Gram,"_qs},
        {{13, 89}, u"Gram,"_qs},       {{13, 90}, u"Gram,"_qs},
        {{13, 91}, u"Gram,"_qs},       {{13, 92}, u"Gram,"_qs},
        {{16, 17}, u"Avond"_qs},       {{17, 17}, u"Middag"_qs},
        {{18, 17}, u"Ochtend"_qs},     {{18, 50}, u"oz :"_qs},
        {{19, 22}, u"ingesteld."_qs},  {{21, 3}, u"Gram"_qs},
        {{21, 4}, u"Kj "_qs},          {{21, 5}, u"Kcal"_qs},
        {{23, 0}, u"Er heeft zich een fout voorgedaan."_qs},
    };
    for (const auto& [key, text] : fixed)
        EXPECT_EQ(dutch.at(key), text) << Name(key).toStdString();

    // Section names and the header are the English ones, bar the two above.
    for (const auto& [key, text] : english) {
        // Sections 0 and 25 keep the English text except where fixed says otherwise.
        if ((key.first == 0 || key.first == 25) && !fixed.count(key)) {
            EXPECT_EQ(dutch.at(key), text) << Name(key).toStdString();
        }
    }

    // Every other entry that is only a unit holds the same text, blanks included.
    const QStringList units = {
        u"KG "_qs, u"Kg "_qs, u"Lbs"_qs, u"Stones"_qs, u"Meter"_qs, u"meter"_qs,
        u"kilogram"_qs, u"Feet, inch"_qs, u"Feet , Inch"_qs, u"(Feet, inch)"_qs, u"m  "_qs,
        u"oz "_qs, u"oz:"_qs, u"Kj "_qs, u"Kj:"_qs, u"Kj,"_qs, u"Kj.:"_qs, u"Kcal"_qs,
        u"Kcal:"_qs, u"Kcal,"_qs, u"Kcal.:"_qs, u"Gram"_qs, u"Gram:"_qs, u"gram"_qs,
        u" X "_qs, u"X  "_qs,
    };
    // Requiring more than 100 matches keeps this check from passing because the list matched
    // nothing.
    int unitEntries = 0;
    for (const auto& [key, text] : english) {
        if (units.contains(text) && !fixed.count(key)) {
            ++unitEntries;
            EXPECT_EQ(dutch.at(key), text) << Name(key).toStdString();
        }
    }
    EXPECT_GT(unitEntries, 100);
}

// The messages join entries with blanks, values and line breaks; a translation
// keeps the shape that joining relies on.
TEST_F(LanguageCreation, DutchKeepsTheShapeOfTheEnglish)
{
    const Texts english = AssignedBy(Vul_Engelse_Teksten);
    const Texts dutch = AssignedBy(Vul_Nederlandse_Teksten);
    // Counts only spaces, not tabs; line breaks and tabs are compared by count below.
    auto lead = [](const QString& t) {
        qsizetype n = 0;
        while (n < t.size() && t[n] == u' ')
            ++n;
        return n;
    };
    auto trail = [](const QString& t) {
        qsizetype n = 0;
        while (n < t.size() && t[t.size() - 1 - n] == u' ')
            ++n;
        return n;
    };
    for (const auto& [key, text] : english) {
        // "   " completed by "ingesteld." and "Kj:" that becomes "Kj ".
        if (key == Entry(19, 22) || key == Entry(21, 4))
            continue;
        const QString& nl = dutch.at(key);
        EXPECT_EQ(trail(nl), trail(text)) << Name(key).toStdString();
        EXPECT_EQ(lead(nl), lead(text)) << Name(key).toStdString();
    }

    // Line breaks and tabs stay where the English has them.
    for (const auto& [key, text] : english) {
        const QString& nl = dutch.at(key);
        // Comparing counts, not positions, checks that each text has as many CR, LF and tab
        // characters as the English one.
        for (QChar c : {u'\r', u'\n', u'\t'})
            EXPECT_EQ(nl.count(c), text.count(c)) << Name(key).toStdString() << " char " << int(c.unicode());
    }

    // A phrase that ends a sentence, a question or a label ends the same way in
    // Dutch. Single words are left out: abbreviations and units ("Consump.",
    // "Kj:") may be translated without their mark.
    for (const auto& [key, text] : english) {
        const QString en = text.trimmed();
        // The contains check runs first, so back() is never called on an empty trimmed text.
        if (!en.contains(u' ') || !QStringView(u".?!:").contains(en.back()))
            continue;
        const QString nl = dutch.at(key).trimmed();
        EXPECT_TRUE(nl.endsWith(en.back())) << Name(key).toStdString() << ": " << nl.toStdString();
    }
}

// Where the Dutch text equals the English one, it is a unit, a name or a word
// that Dutch shares; anything else is an English text left untranslated.
TEST_F(LanguageCreation, DutchLeavesNoEnglishUntranslated)
{
    const Texts english = AssignedBy(Vul_Engelse_Teksten);
    const Texts dutch = AssignedBy(Vul_Nederlandse_Teksten);
    const QStringList sameInDutch = {
        // units and unit captions
        u"KG "_qs, u"Kg "_qs, u"Lbs"_qs, u"Stones"_qs, u"Meter"_qs, u"meter"_qs, u"kilogram"_qs,
        u"Feet, inch"_qs, u"Feet , Inch"_qs, u"(Feet, inch)"_qs, u"m  "_qs, u"oz "_qs, u"oz:"_qs,
        u"Kj "_qs, u"Kj:"_qs, u"Kj,"_qs, u"Kj.:"_qs, u"Kcal"_qs, u"Kcal:"_qs, u"Kcal,"_qs, u"Kcal.:"_qs,
        u"Gram"_qs, u"Gram:"_qs, u"gram"_qs, u" X "_qs, u"X  "_qs, u"Kj, 100%"_qs, u"Kcal, 100%"_qs,
        u"kcal, 100%"_qs, u"Gram, 100%"_qs, u"gram, 100%"_qs, u"KCal = Kj"_qs, u"Kilojoules:"_qs,
        // names and words Dutch shares
        u"Dorvane FOOD"_qs, u"Tessvik"_qs, u"BMI"_qs, u"Top 5"_qs, u"Trend"_qs, u"Wizard"_qs,
        u"Extra"_qs, u"Help"_qs, u"Internet"_qs, u"Internet:"_qs, u"Status"_qs, u"Per"_qs,
        u"Man"_qs, u"man"_qs, u" OK "_qs, u" ? "_qs,
    };
    for (const auto& [key, text] : english) {
        // Section names and the header are the same in both languages by design;
        // 5.5 is the maker's name and address.
        if (key.first == 0 || key.first == 25 || key == Entry(5, 5))
            continue;
        // Any Dutch text equal to its English one must appear in sameInDutch, otherwise it is
        // reported with its key and text.
        if (dutch.at(key) == text) {
            EXPECT_TRUE(sameInDutch.contains(text)) << Name(key).toStdString() << ": " << text.toStdString();
        }
    }
}

TEST_F(LanguageCreation, PlaceholdersAreFilledFromTheImplementationValues)
{
    using namespace dv::implementatie;
    const Texts english = AssignedBy(Vul_Engelse_Teksten);
    const Texts dutch = AssignedBy(Vul_Nederlandse_Teksten);

    for (const Texts* fill : {&english, &dutch}) {
        for (const auto& [key, text] : *fill) {
            // A brace left in any text means a placeholder was not replaced by its value.
            EXPECT_FALSE(text.contains(u'{') || text.contains(u'}'))
                << Name(key).toStdString() << ": " << text.toStdString();
        }
    }

    // These texts must be built from the values in dv::implementatie, so changing one of those
    // values changes them.
    EXPECT_EQ(english.at({2, 98}), Maker_Web);
    EXPECT_EQ(dutch.at({2, 98}), Maker_Web_NL);
    EXPECT_EQ(english.at({2, 100}), u"Visit "_qs + Voedingsserver_Host_EN.toString());
    EXPECT_EQ(dutch.at({2, 100}), u"Website "_qs + Voedingsserver_Host_NL.toString());
    EXPECT_EQ(english.at({2, 101}), Voedingsserver_Web_EN);
    EXPECT_EQ(dutch.at({2, 101}), Voedingsserver_Web_NL);
    EXPECT_EQ(english.at({1, 70}), Voedingsserver_Host_NL.toString() + u", Dutch food item server."_qs);
    EXPECT_EQ(english.at({1, 71}), Voedingsserver_Host_EN.toString() + u", English food item server."_qs);
    EXPECT_EQ(english.at({1, 72}),
              u"With Dorvane FOOD it is possible to search and add new food items to the internet databases "_qs
                  + Voedingsserver_Host_NL.toString() + u" and "_qs + Voedingsserver_Host_EN.toString() + u"."_qs);
    EXPECT_EQ(english.at({5, 4}), u"More information on "_qs + Maker_Web.toString());
    EXPECT_EQ(english.at({5, 5}), u"Tessvik - "_qs + Maker_Postadres.toString() + u" - "_qs + Maker_Email.toString());
    EXPECT_EQ(english.at({20, 47}), u"Tessvik Dorvane FOOD, "_qs + Maker_Web.toString());
    EXPECT_EQ(english.at({25, 2}), Taal_Auteur);
    EXPECT_EQ(dutch.at({25, 2}), Taal_Auteur);

    // The main window opens 98 and 101 as web addresses: http or https only.
    for (const Texts* fill : {&english, &dutch}) {
        for (const Entry& key : {Entry(2, 98), Entry(2, 101)}) {
            const QString& address = fill->at(key);
            EXPECT_TRUE(address.startsWith(u"http://") || address.startsWith(u"https://"))
                << address.toStdString();
        }
    }
}

TEST_F(LanguageCreation, AFillKeepsTheEntriesItDoesNotAssign)
{
    for (auto fill : {Vul_Engelse_Teksten, Vul_Nederlandse_Teksten}) {
        // The marker stands in for texts from an earlier fill. The six entries checked below must
        // still hold it after the fill.
        FillTableWith(u"from an earlier file"_qs);
        fill();
        EXPECT_EQ(Taal_Secties[25], u"from an earlier file"_qs);
        EXPECT_EQ(Taal[22][7], u"from an earlier file"_qs);
        EXPECT_EQ(Taal_Leeg[200], u"from an earlier file"_qs);
        EXPECT_EQ(Taal_Functies[0], u"from an earlier file"_qs);
        EXPECT_EQ(Taal_Header[5], u"from an earlier file"_qs);
        EXPECT_EQ(Taal_Core[40], u"from an earlier file"_qs);

        // On a fresh table the unused parts stay empty.
        Taal_Leegmaken();
        fill();
        EXPECT_TRUE(Taal_Secties[25].isEmpty());
        for (int e = 0; e < Taal_Aantal_Items; ++e) {
            EXPECT_TRUE(Taal_Gereserveerd[e].isEmpty());
            EXPECT_TRUE(Taal_Leeg[e].isEmpty());
        }
        Taal_Leegmaken();
    }
}

TEST_F(LanguageCreation, EnglishOverDutchEqualsEnglishAlone)
{
    Vul_Engelse_Teksten();
    const Texts englishAlone = Snapshot();
    Taal_Leegmaken();
    Vul_Nederlandse_Teksten();
    // English over Dutch equals English alone only if English assigns every entry Dutch does, so
    // no Dutch text survives.
    Vul_Engelse_Teksten();
    EXPECT_EQ(Snapshot(), englishAlone);

    // Filling again gives the same texts (the parsed data is cached).
    Vul_Engelse_Teksten();
    EXPECT_EQ(Snapshot(), englishAlone);
}

TEST_F(LanguageCreation, TextsHoldNoSeparatorsAndFitWindows1252)
{
    // The 27 characters that Windows-1252 puts in 0x80..0x9F.
    const QString cp1252High = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_qs;
    // The size check guards the character list against a lost or doubled character.
    ASSERT_EQ(cp1252High.size(), 27);

    for (auto fill : {Vul_Engelse_Teksten, Vul_Nederlandse_Teksten}) {
        for (const auto& [key, text] : AssignedBy(fill)) {
            // The three fraction characters ¼, ½ and ¾ must not appear in any text.
            EXPECT_FALSE(text.contains(u'¾') || text.contains(u'½') || text.contains(u'¼'))
                << Name(key).toStdString();
            for (QChar c : text) {
                // A character fits if it is in the Latin-1 range outside 0x80–0x9F, or is one of
                // the 27 characters listed for that range.
                const bool fits = (c.unicode() < 0x100 && !(c.unicode() >= 0x80 && c.unicode() < 0xA0))
                                  || cp1252High.contains(c);
                EXPECT_TRUE(fits) << Name(key).toStdString() << " U+" << std::hex << int(c.unicode());
            }
        }
    }
}

} // namespace
