#include "Dagkoppen.h"

#include "Eenheden.h"
#include "Fout.h"
#include "Gebruikersbestanden.h"
#include "Parallel.h"
#include "platform/Codec1252.h"

namespace dv {

namespace {
// The members of a day record that the lists show.
enum : int { Trenddata = 0, Daggegevens_Lid = 2 };
} // namespace

std::vector<Dagkop> Lees_Dagkoppen(const QString& map, const QStringList& namen, bool totalen,
                                   const std::function<double(QStringView)>& sleutel, int draden,
                                   const Dagrecord_Bytes& record)
{
    std::vector<Dagkop> koppen(static_cast<std::size_t>(namen.size()));
    Per_Item_Parallel(
        koppen.size(),
        [&](std::size_t i) {
            // One buffer a thread, kept from file to file.
            thread_local QByteArray bytes;
            Dagkop& kop = koppen[i];
            QString fout;
            LeesStatus status = Lees_Record_Bytes_Van(map + namen[static_cast<qsizetype>(i)], Dag_Leden, bytes, fout);
            std::array<QByteArrayView, Dag_Leden> leden;
            bool heel = false;
            if (status == LeesStatus::Ok) status = Record_Leden(bytes, Dag_Leden, leden.data(), heel);
            if (status == LeesStatus::Ok && heel) kop.gegevens = platform::van1252(leden[Daggegevens_Lid]);
            kop.reden = Dagweigering(status, heel, fout, Item_Van(kop.gegevens, Daggegevens::Date));
            if (!kop.reden.isEmpty()) {
                kop.gegevens.clear();
                return;
            }
            if (totalen) kop.totalen = platform::van1252(leden[Trenddata]);
            if (sleutel) kop.sleutel = sleutel(kop.gegevens);
            if (record) record(i, leden);
        },
        draden);
    return koppen;
}

QString Dagweigering(LeesStatus status, bool heel, const QString& fout, QStringView datum)
{
    if (QString reden = Weigering(status, heel, fout); !reden.isEmpty()) return reden;
    if (datum.isEmpty()) return {};
    try {
        Lees_Opgeslagen_Datum(datum);
    } catch (const Fout& f) {
        return f.omschrijving();
    }
    return {};
}

QString Dagweigering(const RecordLezing& lezing)
{
    return Dagweigering(lezing.status, lezing.heel, lezing.fout,
                        Item_Van(lezing.leden.value(Daggegevens_Lid), Daggegevens::Date));
}

void Meld_Beschadigde_Dagen(const QString& code, const Beschadigde_Dagen& dagen)
{
    if (dagen.empty()) return;
    const auto aantal = static_cast<qsizetype>(dagen.size());
    QString tekst;
    for (qsizetype i = 0; i < aantal && i < Beschadigd_Getoond; ++i) {
        const Beschadigde_Dag& dag = dagen[static_cast<std::size_t>(i)];
        if (i > 0) tekst += QStringLiteral("\r\n");
        tekst += dag.naam + QStringLiteral(": ") + dag.reden;
    }
    if (aantal > Beschadigd_Getoond)
        tekst += QStringLiteral("\r\n... (+%1)").arg(aantal - Beschadigd_Getoond);
    Fout_Rapport(code, tekst);
}

QStringView Item_Van(QStringView lijst, qsizetype i) { return Stuk_Van(lijst, Item_Einde[0], i); }

QString Gedeelde_Tekst(QHash<QStringView, QString>& gedeeld, QStringView tekst)
{
    if (const auto bekend = gedeeld.constFind(tekst); bekend != gedeeld.cend()) return *bekend;
    QString kopie = tekst.toString();
    // The key looks into the kept text, whose characters never move.
    gedeeld.insert(QStringView(kopie), kopie);
    return kopie;
}

Daggegevens_Regels Regels_Van(QStringView gegevens)
{
    Daggegevens_Regels regels;
    std::size_t n = 0;
    Per_Stuk(gegevens, Item_Einde[0], [&](QStringView stuk) {
        regels[n++] = stuk;
        return n < regels.size();
    });
    return regels;
}

} // namespace dv
