// The internet food search of the food lists window.

#include "DV_tb_lijsten.h"
#include "Lijsten_Gedeeld.h"

#include "core/DV_data.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Settings.h"
#include "core/Sleeptekst.h"
#include "core/Variabelen.h"
#include "platform/Codec1252.h"
#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

namespace dv {

using lijsten::Regeleinde;
using lijsten::T;

QByteArray Query_Waarde(QStringView waarde)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uit;
    for (const char c : platform::naar1252(waarde)) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_' ||
            b == '.' || b == '~') {
            uit += char(b);
        } else {
            uit += '%';
            uit += hex[b >> 4];
            uit += hex[b & 0xF];
        }
    }
    return uit;
}

QStringList Zoek_Records(QStringView antwoord)
{
    QStringList records;
    qsizetype begin = 0;
    for (qsizetype einde = antwoord.indexOf(Record_Scheiding); einde >= 0;
         begin = einde + 1, einde = antwoord.indexOf(Record_Scheiding, begin)) {
        // From the internet view a record goes on to the meals, their totals
        // and the day file: it must be one a meal takes from another program.
        QString record = antwoord.mid(begin, einde - begin).toString();
        if (Is_Maaltijdrecord(record, true)) records << std::move(record);
    }
    return records;
}

namespace {

// The search text as the box without results quotes it: whole, or its
// longest beginning that fits the box's line with "..." after it.
QString Als_Aanhaling(const QString& tekst)
{
    constexpr int Breedte = 400; // pixels
    const QFontMetrics maat(QApplication::font());
    if (maat.horizontalAdvance(tekst) <= Breedte) return tekst;
    const QString stippen = QStringLiteral("...");
    QString kort = tekst;
    while (!kort.isEmpty() && maat.horizontalAdvance(kort + stippen) > Breedte) kort.chop(1);
    return kort + stippen;
}

} // namespace

void DV_tb_lijsten::txt_internet_KeyPress(int teken)
{
    Vang(QStringLiteral("#F11-43"), [&] {
        // The search runs after the key has reached the box, so that the
        // wait never runs inside the key's own handling.
        if (teken == 13) QTimer::singleShot(0, this, [this] { Zoek_Op_Internet(); });
    });
}

void DV_tb_lijsten::Zoekvak_Vrij(bool vrij)
{
    txt_internet->setEnabled(vrij);
    // Free, the box has the desktop's colour of an entry box (the "window"
    // colour of the desktop's scheme); locked, light grey.
    QPalette kleuren = txt_internet->palette();
    const QColor kleur = vrij ? QApplication::palette(txt_internet).color(QPalette::Active, QPalette::Base)
                              : QColor(224, 224, 224);
    kleuren.setColor(QPalette::Base, kleur);
    kleuren.setColor(QPalette::Disabled, QPalette::Base, kleur);
    txt_internet->setPalette(kleuren);
}

void DV_tb_lijsten::Zoek_Op_Internet()
{
    if (zoekLus_ || !geladen_) return;
    QPointer<DV_tb_lijsten> zelf(this);
    Vang(QStringLiteral("#F11-51"), [&] {
        temp_internet.clear();
        DV_data.txt_internetzoekdata.clear();
        views_[Internet]->clear();
        views_[Internet]->setColumnCount(0);
        views_[Internet]->setHeaderLabels({});
        const QString zoektekst = txt_internet->text();
        const QByteArray adres = platform::naar1252(Zoek_URL) + "?item=" + Query_Waarde(zoektekst);
        Zoekvak_Vrij(false);
        Zet_Taaltekst(panelen_[2], 56);

        Inet1->zetMaxGrootte(Max_Zoekantwoord);
        Inet1->zetTimeout(Zoek_Timeout_Ms);
        Inet1->zetTermijn(Zoek_Timeout_Ms);
        Inet1->Execute(QUrl::fromEncoded(adres));
        if (Inet1->StillExecuting()) {
            platform::Zandloper zandloper;
            QEventLoop lus;
            zoekLus_ = &lus;
            connect(Inet1, &platform::HttpClient::beeindigd, &lus, &QEventLoop::quit);
            connect(Inet1, &QObject::destroyed, &lus, &QEventLoop::quit);
            lus.exec();
            if (!zelf) return;
            zoekLus_ = nullptr;
        }
        // The window was closed, or the program is ending: the request is
        // given up and nothing of it is kept.
        if (!geladen_ || Inet1->StillExecuting()) {
            Inet1->Cancel();
            DV_data.txt_internetzoekdata.clear();
            return;
        }

        const QString antwoord = DV_data.txt_internetzoekdata;
        Wijzig_Settings([] {
            QString& opdrachten = Settings[SettingsLid::Opdrachten];
            opdrachten = opdrachten.isEmpty() ? QStringLiteral("1") : Geheel(Lees_Cijfers(opdrachten) + 1);
        });
        Zoekvak_Vrij(true);

        if (antwoord.contains(Record_Scheiding)) {
            temp_internet = Zoek_Records(antwoord);
            Populate_Food_List_Internet();
            txt_internet->clear();
            Zet_Taaltekst(panelen_[2], 55, Geheel(temp_internet.size()) + u' ');
        } else {
            platform::Melding(T(57) + QStringLiteral(" '") + Als_Aanhaling(zoektekst) + QStringLiteral("'") +
                                  Regeleinde + T(58),
                              platform::Knoppen::Ok, platform::Icoon::Informatie);
            if (!zelf || !geladen_) return;
            txt_internet->clear();
            Zet_Taaltekst(panelen_[2], 23, Geheel(temp_internet.size()) + u' ');
        }
    });
    if (zelf) {
        zoekLus_ = nullptr;
        if (geladen_) Zoekvak_Vrij(true);
    }
}

void DV_tb_lijsten::Inet1_StateChanged(platform::HttpStaat staat)
{
    switch (staat) {
    case platform::HttpStaat::Fout:
        platform::Melding(T(62) + Regeleinde + T(63), platform::Knoppen::Ok, platform::Icoon::Kritiek,
                          QStringLiteral("Error #F11-4"));
        break;
    case platform::HttpStaat::Antwoord_Compleet: {
        QString tekst;
        for (QString stuk = Inet1->GetChunk(24); !stuk.isEmpty(); stuk = Inet1->GetChunk(24)) tekst += stuk;
        DV_data.txt_internetzoekdata = tekst;
        break;
    }
    default:
        break;
    }
}

} // namespace dv
