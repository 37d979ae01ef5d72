/*
 * Draws the updater's pictures in code with QPainter, so no image files are needed. One arrow
 * routine paints the download sign into any rectangle. The logo lays a green gradient tile, a red
 * apple and a white arrow on top of each other. The button icon is the bare green arrow, and the
 * window icon collects the logo at 16 and 32 pixels.
 */
#include "UpdatePlaatjes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dv::update {

namespace {
const QColor Groen(46, 125, 50);
const QColor Lichtgroen(165, 214, 167);

// A downward arrow into a tray: the sign of a download.
void Teken_Pijl(QPainter& p, const QRectF& vak, const QColor& kleur)
{
    // Every point is a fraction of the box's width or height, so the arrow scales to any box: the
    // shaft spans 0.38 to 0.62 of the width and the head 0.18 to 0.82.
    const qreal b = vak.width(), h = vak.height();
    QPainterPath pijl;
    pijl.moveTo(vak.left() + b * 0.38, vak.top() + h * 0.08);
    pijl.lineTo(vak.left() + b * 0.62, vak.top() + h * 0.08);
    pijl.lineTo(vak.left() + b * 0.62, vak.top() + h * 0.45);
    pijl.lineTo(vak.left() + b * 0.82, vak.top() + h * 0.45);
    pijl.lineTo(vak.left() + b * 0.50, vak.top() + h * 0.75);
    pijl.lineTo(vak.left() + b * 0.18, vak.top() + h * 0.45);
    pijl.lineTo(vak.left() + b * 0.38, vak.top() + h * 0.45);
    pijl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kleur);
    p.drawPath(pijl);
    // The tray is a separate bar below the arrow's tip at 0.75, from 0.84 to 0.94 of the height.
    p.fillRect(QRectF(vak.left() + b * 0.12, vak.top() + h * 0.84, b * 0.76, h * 0.1), kleur);
}
} // namespace

QPixmap Logo_Plaatje(QSize grootte)
{
    QPixmap beeld(grootte);
    // Starts transparent so that the rounded corners show what lies behind the picture.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so that the one-pixel outline is not cut off at the edges.
    const QRectF vak = QRectF(beeld.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient verloop(vak.topLeft(), vak.bottomLeft());
    verloop.setColorAt(0, Lichtgroen);
    verloop.setColorAt(1, Groen);
    p.setPen(QPen(Groen.darker(130), 1));
    p.setBrush(verloop);
    p.drawRoundedRect(vak, 6, 6);
    // An apple above the arrow.
    const qreal b = vak.width();
    // Sizes follow the width only, so in a square picture the apple is a circle; for 32 pixels the
    // tile is 30 wide and the apple 18 across.
    const QRectF appel(vak.left() + b * 0.2, vak.top() + b * 0.2, b * 0.6, b * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(appel);
    p.setBrush(Groen.darker(120));
    p.drawEllipse(QRectF(appel.center().x(), appel.top() - b * 0.12, b * 0.16, b * 0.1));
    Teken_Pijl(p, QRectF(vak.left() + b * 0.2, vak.center().y() + b * 0.05, b * 0.6, b * 0.6), Qt::white);
    return beeld;
}

QIcon Knop_Plaatje()
{
    QPixmap beeld(16, 16);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    Teken_Pijl(p, QRectF(0, 0, 16, 16), Groen);
    return QIcon(beeld);
}

QIcon Pictogram()
{
    QIcon icoon;
    // Both sizes go into one icon, so each place that shows it can take the nearer size.
    for (int maat : {16, 32}) icoon.addPixmap(Logo_Plaatje(QSize(maat, maat)));
    return icoon;
}

} // namespace dv::update
