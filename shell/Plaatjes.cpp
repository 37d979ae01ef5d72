#include "Plaatjes.h"

#include "platform/ui/Opbouw.h"

#include <QApplication>
#include <QIconEngine>
#include <QLabel>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace dv {

namespace {

const QColor Inkt(40, 60, 100);
const QColor Groen(60, 150, 70);
const QColor Rood(190, 50, 50);
const QColor Geel(235, 180, 30);
const QColor Blauw(70, 120, 200);
const QColor Papier(250, 250, 245);

// Draws on a 16 x 16 grid; the painter is scaled to the picture's size.
void Teken(QPainter& p, Plaatje plaatje)
{
    QPen pen(Inkt, 1.2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    auto pagina = [&](QColor vulling) {
        QPainterPath pad;
        pad.moveTo(3, 1.5);
        pad.lineTo(10, 1.5);
        pad.lineTo(13, 4.5);
        pad.lineTo(13, 14.5);
        pad.lineTo(3, 14.5);
        pad.closeSubpath();
        p.setBrush(vulling);
        p.drawPath(pad);
        p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
        p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
        p.setBrush(Qt::NoBrush);
    };
    auto zon = [&](QPointF midden, double straal, int stralen) {
        p.setBrush(Geel);
        p.drawEllipse(midden, straal, straal);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < stralen; ++i) {
            const double hoek = M_PI * 2 * i / stralen;
            p.drawLine(midden + QPointF(std::cos(hoek), std::sin(hoek)) * (straal + 1.2),
                       midden + QPointF(std::cos(hoek), std::sin(hoek)) * (straal + 3.0));
        }
    };
    auto ruiten = [&]() {
        p.setBrush(Papier);
        p.drawRect(QRectF(1.5, 1.5, 6, 6));
        p.drawRect(QRectF(8.5, 1.5, 6, 6));
        p.drawRect(QRectF(1.5, 8.5, 6, 6));
        p.drawRect(QRectF(8.5, 8.5, 6, 6));
        p.setBrush(Qt::NoBrush);
    };
    auto letter = [&](const QString& tekst, QColor kleur) {
        p.setBrush(kleur);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, tekst);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    };
    auto ster = [&](QPointF midden, double r, QColor kleur) {
        QPolygonF punten;
        for (int i = 0; i < 10; ++i) {
            const double hoek = -M_PI / 2 + M_PI * i / 5;
            const double straal = i % 2 ? r * 0.45 : r;
            punten << midden + QPointF(std::cos(hoek), std::sin(hoek)) * straal;
        }
        p.setBrush(kleur);
        p.drawPolygon(punten);
        p.setBrush(Qt::NoBrush);
    };

    switch (plaatje) {
    case Plaatje::Nieuw:
        pagina(Papier);
        break;
    case Plaatje::Openen: {
        p.setBrush(Geel);
        QPolygonF map{{1.5, 4}, {6, 4}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}};
        p.drawPolygon(map);
        p.setBrush(Qt::NoBrush);
        break;
    }
    case Plaatje::Opslaan:
        p.setBrush(Blauw);
        p.drawRect(QRectF(2, 2, 12, 12));
        p.setBrush(Papier);
        p.drawRect(QRectF(4.5, 2, 7, 4.5));
        p.drawRect(QRectF(4, 9, 8, 5));
        p.setBrush(Qt::NoBrush);
        break;
    case Plaatje::Printen:
        p.setBrush(Papier);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(180, 185, 195));
        p.drawRect(QRectF(1.5, 6.5, 13, 5.5));
        p.setBrush(Papier);
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
        p.setBrush(Qt::NoBrush);
        break;
    case Plaatje::Profiel:
        p.setBrush(QColor(240, 200, 160));
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
        p.setBrush(Blauw);
        p.drawChord(QRectF(2, 8.5, 12, 12), 0, 180 * 16);
        p.setBrush(Qt::NoBrush);
        break;
    case Plaatje::Lijsten:
        for (int i = 0; i < 4; ++i) {
            const double y = 3 + i * 3.3;
            p.setBrush(Groen);
            p.drawRect(QRectF(1.5, y - 1, 2, 2));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(5.5, y), QPointF(14.5, y));
        }
        break;
    case Plaatje::Consumpties:
        p.setBrush(Papier);
        p.drawEllipse(QRectF(3.5, 3, 9, 9));
        p.drawEllipse(QRectF(5.5, 5, 5, 5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(1.5, 2), QPointF(1.5, 14));
        p.drawLine(QPointF(14.5, 2), QPointF(14.5, 14));
        break;
    case Plaatje::Dagboek:
        p.setBrush(Rood);
        p.drawRect(QRectF(3, 1.5, 10.5, 13));
        p.setBrush(Papier);
        p.drawRect(QRectF(5, 1.5, 8.5, 11));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(7, 5), QPointF(11.5, 5));
        p.drawLine(QPointF(7, 8), QPointF(11.5, 8));
        break;
    case Plaatje::Uittreksel:
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        p.setBrush(Groen);
        p.drawRect(QRectF(2.5, 8, 3, 6.5));
        p.setBrush(Blauw);
        p.drawRect(QRectF(6.5, 3, 3, 11.5));
        p.setBrush(Geel);
        p.drawRect(QRectF(10.5, 6, 3, 8.5));
        p.setBrush(Qt::NoBrush);
        break;
    case Plaatje::Trend:
        p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        p.setPen(QPen(Rood, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{3, 12}, {6, 8}, {9, 10}, {14, 3}});
        p.setPen(pen);
        break;
    case Plaatje::Rapport:
        pagina(Papier);
        p.setBrush(Blauw);
        p.drawEllipse(QRectF(5, 6.5, 6, 6));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(5, 9.5), QPointF(11, 9.5));
        p.drawLine(QPointF(8, 6.5), QPointF(8, 12.5));
        break;
    case Plaatje::Vergelijken:
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.drawLine(QPointF(4, 14.5), QPointF(12, 14.5));
        p.drawLine(QPointF(2, 4), QPointF(14, 4));
        p.setBrush(Geel);
        p.drawChord(QRectF(0.5, 4, 6, 6), 180 * 16, 180 * 16);
        p.drawChord(QRectF(9.5, 4, 6, 6), 180 * 16, 180 * 16);
        p.setBrush(Qt::NoBrush);
        break;
    case Plaatje::Instellingen: {
        p.setBrush(QColor(150, 160, 175));
        QPolygonF wiel;
        for (int i = 0; i < 16; ++i) {
            const double hoek = M_PI * 2 * i / 16;
            const double straal = (i / 2) % 2 ? 5.0 : 7.0;
            wiel << QPointF(8, 8) + QPointF(std::cos(hoek), std::sin(hoek)) * straal;
        }
        p.drawPolygon(wiel);
        p.setBrush(Papier);
        p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
        p.setBrush(Qt::NoBrush);
        break;
    }
    case Plaatje::Info:
        letter(QStringLiteral("i"), Blauw);
        break;
    case Plaatje::Bijwerken:
        p.setPen(QPen(Groen, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 150 * 16);
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 210 * 16, 150 * 16);
        p.drawLine(QPointF(12.8, 5.2), QPointF(13.5, 2));
        p.drawLine(QPointF(3.2, 10.8), QPointF(2.5, 14));
        p.setPen(pen);
        break;
    case Plaatje::Help:
        letter(QStringLiteral("?"), Groen);
        break;
    case Plaatje::Wizard:
        p.setPen(QPen(Inkt, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 14), QPointF(9, 7));
        p.setPen(pen);
        ster(QPointF(11, 5), 4.5, Geel);
        break;
    case Plaatje::Ochtend:
        p.save();
        p.setClipRect(QRectF(0, 0, 16, 11));
        zon(QPointF(8, 11), 4, 7);
        p.restore();
        p.drawLine(QPointF(1, 11.5), QPointF(15, 11.5));
        break;
    case Plaatje::Middag:
        zon(QPointF(8, 8), 3.5, 8);
        break;
    case Plaatje::Avond: {
        QPainterPath maan;
        maan.addEllipse(QRectF(2, 2, 12, 12));
        QPainterPath hap;
        hap.addEllipse(QRectF(5.5, 0.5, 11, 11));
        p.setBrush(QColor(230, 220, 150));
        p.drawPath(maan.subtracted(hap));
        p.setBrush(Qt::NoBrush);
        break;
    }
    case Plaatje::Toevoegen:
        p.setPen(QPen(Groen, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        p.setPen(pen);
        break;
    case Plaatje::Verwijderen:
        p.setPen(QPen(Rood, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        p.setPen(pen);
        break;
    case Plaatje::Favoriet:
        ster(QPointF(8, 8.5), 7, Geel);
        break;
    case Plaatje::Diagnose:
        p.setBrush(Papier);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Rood, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{2.5, 8}, {5, 8}, {6.5, 4.5}, {8.5, 11.5}, {10, 8}, {13.5, 8}});
        p.setPen(pen);
        break;
    case Plaatje::Vier_Schermen:
        ruiten();
        break;
    case Plaatje::Alle_Schermen:
        ruiten();
        p.setBrush(Groen);
        p.drawRect(QRectF(9.5, 11, 1.5, 3));
        p.drawRect(QRectF(12, 9.5, 1.5, 4.5));
        p.setBrush(Qt::NoBrush);
        break;
    case Plaatje::Standaard:
        p.setBrush(Papier);
        p.drawRect(QRectF(1.5, 1.5, 7, 7));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Blauw, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 14), QPointF(10, 10));
        p.drawLine(QPointF(10, 10), QPointF(10, 13));
        p.drawLine(QPointF(10, 10), QPointF(13, 10));
        p.setPen(pen);
        break;
    }
}

QPixmap Grijs(const QPixmap& bron)
{
    QImage beeld = bron.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < beeld.height(); ++y) {
        auto* regel = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            const int g = 128 + qGray(regel[x]) / 3;
            regel[x] = qRgba(g, g, g, qAlpha(regel[x]) / 2);
        }
    }
    return QPixmap::fromImage(beeld);
}

} // namespace

QPixmap Teken_Plaatje(Plaatje plaatje, int grootte, bool gemarkeerd)
{
    QPixmap beeld(grootte, grootte);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(grootte / 16.0, grootte / 16.0);
    if (gemarkeerd) {
        p.setPen(QPen(Blauw, 1));
        p.setBrush(QColor(215, 228, 250));
        p.drawRect(QRectF(0.5, 0.5, 15, 15));
    }
    Teken(p, plaatje);
    return beeld;
}

namespace {

// A toolbar icon that draws its pictures the first time it is asked for
// anything: a window's toolbars are made with the window, but painted only
// once it is shown (the main window's after the splash). Every question goes
// to the icon as drawn, so it answers as that icon does.
class Knop_Engine final : public QIconEngine {
public:
    explicit Knop_Engine(Plaatje plaatje) : plaatje_(plaatje) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Getekend().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Getekend().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Getekend().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` is in device pixels already.
        return Getekend().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Getekend().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& beeld, QIcon::Mode mode, QIcon::State state) override
    {
        Getekend().addPixmap(beeld, mode, state);
    }
    void addFile(const QString& naam, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Getekend().addFile(naam, size, mode, state);
    }
    QIconEngine* clone() const override { return new Knop_Engine(*this); }

private:
    // The picture at 16, 24 and 32 pixels, each with its grey version.
    QIcon& Getekend()
    {
        if (icoon_.isNull()) {
            for (int grootte : {16, 24, 32}) {
                const QPixmap beeld = Teken_Plaatje(plaatje_, grootte);
                icoon_.addPixmap(beeld, QIcon::Normal);
                icoon_.addPixmap(Grijs(beeld), QIcon::Disabled);
            }
        }
        return icoon_;
    }

    Plaatje plaatje_;
    QIcon icoon_;
};

} // namespace

QIcon Knop_Icoon(Plaatje plaatje) { return QIcon(new Knop_Engine(plaatje)); }

QIcon Menu_Icoon(Plaatje plaatje)
{
    QIcon icoon;
    icoon.addPixmap(Teken_Plaatje(plaatje, 16, false), QIcon::Normal, QIcon::Off);
    icoon.addPixmap(Teken_Plaatje(plaatje, 16, true), QIcon::Normal, QIcon::On);
    return icoon;
}

QIcon Programma_Icoon()
{
    QIcon icoon;
    for (int grootte : {16, 24, 32, 48, 64}) {
        QPixmap beeld(grootte, grootte);
        beeld.fill(Qt::transparent);
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(grootte / 16.0, grootte / 16.0);
        // The plate.
        p.setPen(QPen(Inkt, 0.8));
        p.setBrush(Papier);
        p.drawEllipse(QRectF(0.6, 10.2, 14.8, 5));
        // The apple, its stem and its leaf.
        QPainterPath appel;
        appel.moveTo(8, 4.6);
        appel.cubicTo(10.5, 2.6, 15, 3.6, 14.2, 8.4);
        appel.cubicTo(13.6, 11.6, 11.2, 13.6, 9.4, 12.8);
        appel.cubicTo(8.6, 12.5, 7.4, 12.5, 6.6, 12.8);
        appel.cubicTo(4.8, 13.6, 2.4, 11.6, 1.8, 8.4);
        appel.cubicTo(1, 3.6, 5.5, 2.6, 8, 4.6);
        QLinearGradient vulling(0, 3, 0, 13);
        vulling.setColorAt(0, QColor(120, 200, 90));
        vulling.setColorAt(1, Groen);
        p.setPen(QPen(QColor(30, 90, 40), 0.8));
        p.setBrush(vulling);
        p.drawPath(appel);
        p.setPen(QPen(QColor(110, 70, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 4.8), QPointF(8.6, 1.6));
        p.setPen(QPen(QColor(30, 90, 40), 0.6));
        p.setBrush(QColor(70, 170, 60));
        QPainterPath blad;
        blad.moveTo(8.8, 2.6);
        blad.quadTo(10.5, 0.2, 13.2, 1.2);
        blad.quadTo(11.6, 3.6, 8.8, 2.6);
        p.drawPath(blad);
        p.end();
        icoon.addPixmap(beeld);
    }
    return icoon;
}

void Zet_Programma_Icoon() { QApplication::setWindowIcon(Programma_Icoon()); }

QPixmap Teken_Achtergrond(QSize grootte)
{
    QPixmap beeld(grootte);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verloop(0, 0, 0, grootte.height());
    verloop.setColorAt(0, QColor(236, 244, 236));
    verloop.setColorAt(0.45, QColor(255, 255, 255));
    verloop.setColorAt(1, QColor(226, 236, 248));
    p.fillRect(beeld.rect(), verloop);
    // A band of leaves along the top and a thin rule under the title.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        p.setBrush(QColor(90 + 12 * i, 160, 90, 90));
        p.drawEllipse(QPointF(20 + i * 50, 14 + (i % 2) * 8), 26, 12);
    }
    p.setPen(QPen(QColor(60, 150, 70), 2));
    p.drawLine(QPointF(58, 78), QPointF(grootte.width() - 24, 78));
    return beeld;
}

QPixmap Teken_Stap(int stap, bool bereikt)
{
    QPixmap beeld(32, 32);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bereikt ? QColor(40, 110, 50) : QColor(150, 150, 150), 2));
    p.setBrush(bereikt ? QColor(90, 180, 100) : QColor(225, 225, 225));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(bereikt ? Qt::white : QColor(150, 150, 150));
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QString(QChar(u'0' + stap)));
    return beeld;
}

Infobalk Maak_Infobalk(QWidget* ouder, Plaatje plaatje, const QRect& balk, const QRect& mannetje, const QRect& info)
{
    Infobalk b;
    b.Pic_XP_infobar = platform::Maak<QLabel>(ouder, QStringLiteral("Pic_XP_infobar"));
    b.Pic_XP_infobar->setAutoFillBackground(true);
    b.Pic_XP_infobar->setStyleSheet(QStringLiteral("background-color: white;"));
    platform::Plaats(b.Pic_XP_infobar, balk.x(), balk.y(), balk.width(), balk.height());
    b.pic_mannetje = platform::Maak<QLabel>(b.Pic_XP_infobar, QStringLiteral("pic_mannetje"));
    b.pic_mannetje->setPixmap(Teken_Plaatje(plaatje, 32));
    platform::Plaats(b.pic_mannetje, mannetje.x(), mannetje.y(), mannetje.width(), mannetje.height());
    b.lbl_info = platform::Maak<QLabel>(b.Pic_XP_infobar, QStringLiteral("lbl_info"));
    b.lbl_info->setWordWrap(true);
    platform::Plaats(b.lbl_info, info.x(), info.y(), info.width(), info.height());
    return b;
}

} // namespace dv
