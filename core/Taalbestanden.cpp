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

namespace dv {

namespace {
using platform::Icoon;
using platform::Knoppen;

// Record 1 of a language file, or nothing when it cannot be read.
std::optional<QStringList> Lees_Taalrecord(const QString& pad)
{
    RecordLezing lezing = Lees_Record(pad, Taal_Aantal_Secties);
    if (lezing.status != LeesStatus::Ok) return std::nullopt;
    return std::move(lezing.leden);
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
    QStringList items;
    for (int s = 0; s < Taal_Aantal_Secties; ++s) {
        items.clear();
        Lijst_Splitsen((*record)[s], items);
        const int eerste = s == 0 ? 1 : 0;
        for (int j = 0; j < items.size() && eerste + j < Taal_Aantal_Items; ++j) {
            if (s == 0 && eerste + j > 25) break;
            Taal[s][eerste + j] = items[j];
        }
    }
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

void Bewaar_Taalbestand(const QString& pad)
{
    QStringList leden;
    for (int s = 0; s < Taal_Aantal_Secties; ++s) {
        const int eerste = s == 0 ? 1 : 0;
        const int laatste = s == 0 ? 25 : Taal_Aantal_Items - 1;
        QString lid;
        for (int e = eerste; e <= laatste; ++e) {
            lid += Taal[s][e];
            lid += Item_Einde;
        }
        leden.append(lid);
    }
    try {
        Schrijf_Record(pad, leden);
    } catch (const Fout&) {
        platform::Melding(QStringLiteral("An error occured while saving the languagefile") + pad, Knoppen::Ok,
                          Icoon::Kritiek);
    }
}

QString Taalbestand_Versie(const QString& pad)
{
    if (!Bestand_Bestaat(pad)) return QStringLiteral("0");
    const auto record = Lees_Taalrecord(pad);
    if (!record) {
        platform::Melding(QStringLiteral("An error occured during language version retrieval in file ") + pad,
                          Knoppen::Ok, Icoon::Kritiek);
        return {};
    }
    QStringList kop;
    Lijst_Splitsen((*record)[25], kop);
    return kop.size() >= 2 ? kop[1] : QString();
}

void Check_Taal_Bestanden()
{
    struct Ingebouwd {
        const char* naam;
        void (*vul)();
    };
    static constexpr Ingebouwd Bestanden[] = {
        {"English.dvt", &Vul_Engelse_Teksten},
        {"Nederlands.dvt", &Vul_Nederlandse_Teksten},
        {"default.dvt", &Vul_Engelse_Teksten},
    };
    Vang(QStringLiteral("#FF8-13"), [] {
        for (const Ingebouwd& b : Bestanden) {
            const QString pad = Taal_Map + QString::fromLatin1(b.naam);
            const QString versie = Taalbestand_Versie(pad);
            if (versie != Programma_Versie || !Bestand_Bestaat(pad)) {
                b.vul();
                Bewaar_Taalbestand(pad);
            }
        }
    });
}

} // namespace dv
