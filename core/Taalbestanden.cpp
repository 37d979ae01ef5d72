#include "Taalbestanden.h"

#include "DV_data.h"
#include "Declarations_language_creation.h"
#include "Declarations_language_vars.h"
#include "Fout.h"
#include "Mappen.h"
#include "RecordBestand.h"
#include "Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

#include <QFileInfo>

#include <optional>

namespace dv {

namespace {
using platform::Icoon;
using platform::Knoppen;

constexpr int Sectie_Header = 25;

// The three built-in language files and the built-in texts of each.
struct Ingebouwd {
    const char* naam;
    void (*vul)();
    const TaalTabel& (*teksten)();
};
constexpr Ingebouwd Ingebouwde_Bestanden[] = {
    {"English.dvt", &Vul_Engelse_Teksten, &Engelse_Teksten},
    {"Nederlands.dvt", &Vul_Nederlandse_Teksten, &Nederlandse_Teksten},
    {"default.dvt", &Vul_Engelse_Teksten, &Engelse_Teksten},
};

// Record 1 of a language file, or nothing when it cannot be read.
std::optional<QStringList> Lees_Taalrecord(const QString& pad)
{
    RecordLezing lezing = Lees_Record(pad, Taal_Aantal_Secties);
    if (lezing.status != LeesStatus::Ok) return std::nullopt;
    return std::move(lezing.leden);
}

// Lays the texts of a language file's record over `tabel`: item j of member s
// goes to entry j + 1 of section 0 or entry j of another section; an item
// without an entry is dropped, and an empty item leaves the entry as it was.
void Leg_Record_Over(const QStringList& record, TaalTabel& tabel)
{
    QStringList items;
    for (int s = 0; s < Taal_Aantal_Secties; ++s) {
        items.clear();
        Lijst_Splitsen(record[s], items);
        const int eerste = s == 0 ? 1 : 0;
        const int laatste = s == 0 ? 25 : Taal_Aantal_Items - 1;
        for (int j = 0; j < items.size() && eerste + j <= laatste; ++j)
            if (!items[j].isEmpty()) tabel[s][eerste + j] = items[j];
    }
}

// What a language file's texts are laid over: the built-in texts of its
// language (the Dutch ones for "Nederlands.dvt", the English ones for any
// other file), so that no entry with a built-in text is left empty or keeps
// the language loaded before. The header describes the file itself and is
// taken from the file alone.
TaalTabel Onderlaag(const QString& pad)
{
    const QString naam = QFileInfo(pad).fileName();
    const TaalTabel* teksten = &Engelse_Teksten();
    for (const Ingebouwd& b : Ingebouwde_Bestanden)
        if (naam == QLatin1String(b.naam)) teksten = &b.teksten();
    TaalTabel tabel = *teksten;
    tabel[Sectie_Header].fill(QString());
    return tabel;
}

// The version text in a language file's record: header item 1, or an empty
// text when the header holds fewer than two items.
QString Versie_Van(const QStringList& record)
{
    QStringList kop;
    Lijst_Splitsen(record[Sectie_Header], kop);
    return kop.size() >= 2 ? kop[1] : QString();
}

// `Taalbestand_Versie`, handing back the record it read (when there is one).
QString Lees_Versie(const QString& pad, std::optional<QStringList>& record)
{
    record.reset();
    if (!Bestand_Bestaat(pad)) return QStringLiteral("0");
    record = Lees_Taalrecord(pad);
    if (!record) {
        platform::Melding(QStringLiteral("An error occured during language version retrieval in file ") + pad,
                          Knoppen::Ok, Icoon::Kritiek);
        return {};
    }
    return Versie_Van(*record);
}

// Writes `tabel` as a language file, replacing the old one whole. A failure
// is reported and leaves the old file as it was; false then.
bool Bewaar_Tabel(const QString& pad, const TaalTabel& tabel)
{
    QStringList leden;
    for (int s = 0; s < Taal_Aantal_Secties; ++s) {
        const int eerste = s == 0 ? 1 : 0;
        const int laatste = s == 0 ? 25 : Taal_Aantal_Items - 1;
        QString lid;
        for (int e = eerste; e <= laatste; ++e) {
            lid += tabel[s][e];
            lid += Item_Einde;
        }
        leden.append(lid);
    }
    try {
        Schrijf_Record(pad, leden);
        return true;
    } catch (const Fout&) {
        platform::Melding(QStringLiteral("An error occured while saving the languagefile") + pad, Knoppen::Ok,
                          Icoon::Kritiek);
        return false;
    }
}

// Brings a built-in language file of the running version up to date: each
// entry that the built-in texts fill and the file leaves out or empty takes
// the built-in text; every other entry keeps what the file holds. The file is
// written only when it lacks an entry.
void Vul_Aan(const QString& pad, const QStringList& record, const TaalTabel& ingebouwd)
{
    TaalTabel tabel;
    Leg_Record_Over(record, tabel);
    bool ontbrak = false;
    for (int s = 0; s < Taal_Aantal_Secties; ++s) {
        if (s == Sectie_Header) continue;
        for (int e = 0; e < Taal_Aantal_Items; ++e)
            if (tabel[s][e].isEmpty() && !ingebouwd[s][e].isEmpty()) {
                tabel[s][e] = ingebouwd[s][e];
                ontbrak = true;
            }
    }
    if (ontbrak) Bewaar_Tabel(pad, tabel);
}
} // namespace

void Laad_Taalbestand(const QString& pad)
{
    if (!Bestand_Bestaat(pad)) return;
    const auto record = Lees_Taalrecord(pad);
    if (!record) {
        platform::Melding(QStringLiteral("Error during loading!\r\nThe language file could not be opened"),
                          Knoppen::Ok, Icoon::Kritiek, QStringLiteral("Error during loading #03"));
        return;
    }
    TaalTabel tabel = Onderlaag(pad);
    Leg_Record_Over(*record, tabel);
    Taal = std::move(tabel);
    Taalbestand_In_Gebruik = QFileInfo(pad).fileName();
}

QLocale::Language Taal_Van_Bestand(const QString& taalbestand)
{
    const QString naam = QFileInfo(taalbestand).completeBaseName();
    if (naam.isEmpty()) return QLocale::English;
    const QList<QLocale> alle =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& taal : alle) {
        if (taal.language() == QLocale::C) continue;
        if (naam.compare(taal.nativeLanguageName(), Qt::CaseInsensitive) == 0 ||
            naam.compare(QLocale::languageToString(taal.language()), Qt::CaseInsensitive) == 0)
            return taal.language();
    }
    return QLocale::English;
}

QLocale::Language Taal_In_Gebruik() { return Taal_Van_Bestand(Taalbestand_In_Gebruik); }

QLocale Locale_Van_Taal(QLocale::Language taal)
{
    const QLocale machine = QLocale::system();
    return machine.language() == taal ? machine : QLocale(taal);
}

QString Datum_In_Taal(const QDate& datum, const QString& patroon)
{
    return Locale_Van_Taal(Taal_In_Gebruik()).toString(datum, patroon);
}

QString Korte_Datum(const QDate& datum) { return Datum_In_Taal(datum, platform::systeem().kortDatumPatroon()); }

bool Bewaar_Taalbestand(const QString& pad) { return Bewaar_Tabel(pad, Taal); }

QString Taalbestand_Versie(const QString& pad)
{
    std::optional<QStringList> record;
    return Lees_Versie(pad, record);
}

void Check_Taal_Bestanden()
{
    Vang(QStringLiteral("#FF8-13"), [] {
        for (const Ingebouwd& b : Ingebouwde_Bestanden) {
            const QString pad = Taal_Map + QString::fromLatin1(b.naam);
            std::optional<QStringList> record;
            const QString versie = Lees_Versie(pad, record);
            if (versie != Programma_Versie || !record) {
                b.vul();
                Bewaar_Taalbestand(pad);
            } else {
                Vul_Aan(pad, *record, b.teksten());
            }
        }
    });
}

bool Herstel_Taal_Bestanden()
{
    const TaalTabel oud = Taal;
    const QString oudBestand = Taalbestand_In_Gebruik;
    bool hersteld = false;
    Vang(QStringLiteral("#FF8-13"), [&] {
        for (const Ingebouwd& b : Ingebouwde_Bestanden) {
            b.vul();
            if (!Bewaar_Taalbestand(Taal_Map + QString::fromLatin1(b.naam))) return;
        }
        hersteld = true;
    });
    if (!hersteld) {
        Taal = oud;
        Taalbestand_In_Gebruik = oudBestand;
    }
    return hersteld;
}

} // namespace dv
