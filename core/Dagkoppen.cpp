#include "Dagkoppen.h"

#include "Gebruikersbestanden.h"
#include "Parallel.h"
#include "platform/Codec1252.h"

namespace dv {

namespace {
// The members of a day record that the lists show.
enum : int { Trenddata = 0, Daggegevens_Lid = 2 };

QString Tekst(QByteArrayView lid) { return platform::van1252(QByteArray::fromRawData(lid.data(), lid.size())); }
} // namespace

std::vector<Dagkop> Lees_Dagkoppen(const QString& map, const QStringList& namen, bool totalen,
                                   const std::function<double(QStringView)>& sleutel, int draden)
{
    std::vector<Dagkop> koppen(static_cast<std::size_t>(namen.size()));
    Per_Item_Parallel(
        koppen.size(),
        [&](std::size_t i) {
            // One buffer a thread, kept from file to file.
            thread_local QByteArray bytes;
            Dagkop& kop = koppen[i];
            kop.status = Lees_Record_Bytes_Van(map + namen[static_cast<qsizetype>(i)], Dag_Leden, bytes, kop.fout);
            if (kop.status != LeesStatus::Ok) return;
            std::array<QByteArrayView, Dag_Leden> leden;
            kop.status = Record_Leden(bytes, Dag_Leden, leden.data(), kop.heel);
            if (kop.status != LeesStatus::Ok) return;
            kop.gegevens = Tekst(leden[Daggegevens_Lid]);
            if (totalen) kop.totalen = Tekst(leden[Trenddata]);
            if (sleutel) kop.sleutel = sleutel(kop.gegevens);
        },
        draden);
    return koppen;
}

QString Leesfout(const Dagkop& kop) { return Weigering(kop.status, kop.heel, kop.fout); }

QStringView Item_Van(QStringView lijst, qsizetype i) { return Stuk_Van(lijst, Item_Einde[0], i); }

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
