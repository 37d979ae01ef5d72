#include "DV_data.h"

#include "Mappen.h"

#include <QDir>

namespace dv {

namespace {
void splits(QStringView tekst, QChar einde, QStringList& uit)
{
    Per_Stuk(tekst, einde, [&uit](QStringView stuk) {
        uit.append(stuk.toString());
        return true;
    });
}
} // namespace

QString Lijst_Tekst(const QStringList& lijst)
{
    QString tekst;
    qsizetype lengte = 0;
    for (const QString& item : lijst) lengte += item.size() + 1;
    tekst.reserve(lengte);
    for (const QString& item : lijst) {
        tekst += item;
        tekst += Item_Einde;
    }
    return tekst;
}

void Lijst_Splitsen(QStringView tekst, QStringList& lijst) { splits(tekst, Item_Einde[0], lijst); }

QStringList Velden(QStringView record)
{
    QStringList velden;
    splits(record, Veld_Einde[0], velden);
    return velden;
}

QString Veld_Van(QStringView record, int index) { return Stuk_Van(record, Veld_Einde[0], index).toString(); }

void DV_data_t::Mappenlijst::Refresh()
{
    lijst.clear();
    if (Path.isEmpty()) return;
    QString map = Path;
    if (!map.endsWith(u'/')) map += u'/';
    const QStringList namen =
        QDir(map).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& naam : namen)
        if (Is_Veilige_Naam(naam)) lijst.append(map + naam);
}

void DV_data_Leegmaken() { DV_data = DV_data_t{}; }

} // namespace dv
