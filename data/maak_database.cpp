// Makes a standard food database (.dat) from its tab-separated source: one
// food item a line with its twelve fields (name, unit, grams of one unit,
// kJ, kcal, protein, unsaturated fat, saturated fat, carbohydrates, sodium,
// food group, remarks); lines starting with "#" are comments.

#include "core/DV_data.h"
#include "core/Fout.h"
#include "core/RecordBestand.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: dv_maak_database SOURCE.tsv TARGET.dat\n");
        return 2;
    }
    QFile bron(QString::fromLocal8Bit(argv[1]));
    if (!bron.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    QStringList records;
    int regel = 0;
    while (!bron.atEnd()) {
        ++regel;
        const QString lijn = QString::fromUtf8(bron.readLine()).trimmed();
        if (lijn.isEmpty() || lijn.startsWith(u'#')) continue;
        const QStringList velden = lijn.split(u'\t');
        if (velden.size() < 11 || velden.size() > 12) {
            std::fprintf(stderr, "%s:%d: expected 12 fields, found %d\n", argv[1], regel, int(velden.size()));
            return 1;
        }
        QString record;
        for (int i = 0; i < 12; ++i) record += (i < velden.size() ? velden[i] : QString()) + dv::Veld_Einde;
        records.append(record);
    }
    try {
        dv::Schrijf_Record(QString::fromLocal8Bit(argv[2]), {dv::Lijst_Tekst(records)});
    } catch (const dv::Fout& f) {
        std::fprintf(stderr, "%s: %s\n", argv[2], f.what());
        return 1;
    }
    return 0;
}
