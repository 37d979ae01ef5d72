// Converts the USDA National Nutrient Database for Standard Reference,
// release 24, from its XML files (one per food) into the program's standard
// food databases. tools/usda.sh fetches the data and runs it.

#include "Usda.h"

#include "core/Fout.h"
#include "platform/Systeem.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dv_usda_sr24 XML-FOLDER DATABASES-FOLDER\n");
        return 2;
    }
    dv::platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
    try {
        const dv::usda::Conversie c =
            dv::usda::Converteer(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
        std::printf("%d foods\n", c.voedsels);
        auto aantal = [&](dv::usda::Keuze k) {
            const auto i = c.eenheden.find(k);
            return i == c.eenheden.end() ? 0 : i->second;
        };
        using dv::usda::Keuze;
        std::printf("units: %d the first measure, %d a multiple of it, %d another measure, "
                    "%d \"100 g\" where no measure fits, %d \"100 g\" without a measure\n",
                    aantal(Keuze::Eerste_Maat), aantal(Keuze::Geschaald), aantal(Keuze::Andere_Maat),
                    aantal(Keuze::Honderd_Gram), aantal(Keuze::Zonder_Maat));
    } catch (const dv::Fout& f) {
        std::fprintf(stderr, "%s\n", f.what());
        return 1;
    }
    return 0;
}
