#include "Mappen.h"

#include "Fout.h"
#include "platform/SpecialeMappen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dv {

QString Get_SpecialFolder(int id)
{
    QString pad;
    Vang(QStringLiteral("#FF8-0"), [&] { pad = platform::specialeMap(id); });
    return pad;
}

bool Maak_Map(const QString& pad)
{
    bool gelukt = false;
    Vang(QStringLiteral("#FF8-1"), [&] {
        if (pad.isEmpty()) return;
        gelukt = QDir().mkpath(pad) && QFileInfo(pad).isDir();
    });
    return gelukt;
}

bool Bestand_Bestaat(const QString& pad)
{
    // Only a regular file: opening a FIFO would wait for a writer forever.
    if (pad.isEmpty() || !QFileInfo(pad).isFile()) return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) return false;
    bestand.close();
    return true;
}

bool Is_Veilige_Naam(const QString& naam)
{
    if (naam.isEmpty() || naam == u"." || naam == u"..") return false;
    for (QChar c : naam)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) return false;
    return true;
}

} // namespace dv
