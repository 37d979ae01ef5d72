#include "Mappen.h"

#include "Fout.h"
#include "platform/SpecialeMappen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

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

QStringList Bestandsnamen(const QString& map, const QString& filter, QDir::Filters filters)
{
    // QDir filters as it lists and then sorts copies of a file information
    // per name; the same sort (std::sort on the lower-case names, in the
    // order the folder gives them) on the names alone is far cheaper and,
    // being the same sort on the same sequence, orders names that differ
    // only in case as QDir does.
    const QStringList namen = QDir(map).entryList({filter}, filters, QDir::Unsorted);
    struct Naam {
        QString klein;
        qsizetype rij;
    };
    std::vector<Naam> items;
    items.reserve(static_cast<std::size_t>(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i) items.push_back({namen[i].toLower(), i});
    std::sort(items.begin(), items.end(), [](const Naam& a, const Naam& b) { return a.klein.compare(b.klein) < 0; });
    QStringList uit;
    uit.reserve(namen.size());
    for (const Naam& n : items) uit.append(namen[n.rij]);
    return uit;
}

} // namespace dv
