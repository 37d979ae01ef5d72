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
        if (!c.nietGeplaatst.isEmpty()) {
            std::printf("%d foods placed by neither number nor name, in %s:\n", int(c.nietGeplaatst.size()),
                        qPrintable(dv::usda::Groepnaam({}, {}))); // where a food that nothing places goes
            for (const QString& v : c.nietGeplaatst) std::printf("  %s\n", v.toUtf8().constData());
        }
    } catch (const dv::Fout& f) {
        std::fprintf(stderr, "%s\n", f.what());
        return 1;
    }
    return 0;
}
