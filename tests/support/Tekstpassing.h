#pragma once
// Whether a window's texts fit their controls. `Afgesneden_Teksten(venster)`
// walks the window and every control in it that is not hidden (a control on a
// hidden tab is skipped: show that tab and walk again) and reports each text
// that its control cuts, measured with QFontMetrics in the control's own font
// and with the style's own room for the text:
//
// - a label: wider than the label, or, for a word-wrapping label, more lines
//   than the label shows (and any word wider than the label);
// - a push button, check box or option button: wider than the style's
//   content rectangle beside the box or circle and the icon;
// - a group box title: running past the right edge of the frame;
// - a tab bar: its tabs wider than the bar (the last ones would scroll away);
// - a toolbar or a menu bar: a button or menu pushed into the overflow arrow;
// - a menu: wider than the screen's available area;
// - a list's column header: wider than its column (a hidden or empty column
//   is not measured).
//
// Each report names the control (its objectName path in the window), the text
// and the room it needs and has. Header-only; needs a QApplication.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <vector>

namespace dv::test {

namespace tekstpassing {

inline QString Naam(const QWidget* w, const QWidget* venster)
{
    QStringList delen;
    for (const QWidget* d = w; d && d != venster; d = d->parentWidget())
        if (!d->objectName().isEmpty() && !d->objectName().startsWith(u"qt_")) delen.prepend(d->objectName());
    delen.prepend(venster->objectName());
    return delen.join(u'/');
}

inline QString Melding(const QWidget* w, const QWidget* venster, const QString& tekst, const QString& wat)
{
    return QStringLiteral("%1: \"%2\" %3").arg(Naam(w, venster), tekst, wat);
}

inline QString Maat(QSize nodig, QSize ruimte)
{
    return QStringLiteral("needs %1 x %2 px, has %3 x %4")
        .arg(nodig.width())
        .arg(nodig.height())
        .arg(ruimte.width())
        .arg(ruimte.height());
}

inline void Label(const QLabel* l, const QWidget* venster, QStringList& uit)
{
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return;
    const int marge = l->margin();
    const QRect ruimte = l->contentsRect().adjusted(marge, marge, -marge, -marge);
    const QFontMetrics fm(l->font());
    QSize nodig;
    if (l->wordWrap()) {
        // As the label lays its text out: the lines it needs at its width.
        nodig = fm.boundingRect(QRect(0, 0, ruimte.width(), 100000), Qt::TextWordWrap | Qt::TextExpandTabs, l->text())
                    .size();
        // A word wider than the label is cut even where the lines fit.
        for (const QString& woord : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            nodig.setWidth(std::max(nodig.width(), fm.horizontalAdvance(woord)));
    } else {
        nodig = fm.size(Qt::TextExpandTabs, l->text());
    }
    if (nodig.width() > ruimte.width() || nodig.height() > ruimte.height())
        uit << Melding(l, venster, l->text(), Maat(nodig, ruimte.size()));
}

inline void Knop(const QAbstractButton* b, const QWidget* venster, QStringList& uit)
{
    if (b->text().isEmpty() || qobject_cast<const QToolButton*>(b)) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
    else if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    }
    const QRect ruimte = b->style()->subElementRect(element, &opt, b);
    const QFontMetrics fm(b->font());
    QSize nodig = fm.size(Qt::TextShowMnemonic, b->text());
    if (!b->icon().isNull()) nodig.rwidth() += b->iconSize().width() + 4;
    if (nodig.width() > ruimte.width() || nodig.height() > ruimte.height())
        uit << Melding(b, venster, b->text(), Maat(nodig, ruimte.size()));
}

inline void Groep(const QGroupBox* g, const QWidget* venster, QStringList& uit)
{
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (titel.right() > g->rect().right())
        uit << Melding(g, venster, g->title(),
                       QStringLiteral("ends at %1 px, the frame at %2").arg(titel.right()).arg(g->rect().right()));
}

inline void Tabs(const QTabBar* t, const QWidget* venster, QStringList& uit)
{
    // The bar's size hint holds every tab at the width its text needs.
    const int nodig = t->sizeHint().width();
    if (nodig > t->width()) {
        QStringList teksten;
        for (int i = 0; i < t->count(); ++i) teksten << t->tabText(i);
        uit << Melding(t, venster, teksten.join(u'|'),
                       QStringLiteral("need %1 px, have %2").arg(nodig).arg(t->width()));
    }
}

// A toolbar or menu bar shows its overflow arrow when it cannot show all its
// buttons or menus.
inline void Overloop(const QWidget* balk, const char* pijl, const QWidget* venster, QStringList& uit)
{
    const auto* knop = balk->findChild<QWidget*>(QString::fromLatin1(pijl), Qt::FindDirectChildrenOnly);
    if (knop && knop->isVisibleTo(balk))
        uit << Melding(balk, venster, QString(),
                       QStringLiteral("cannot show all its items: needs %1 px, has %2")
                           .arg(balk->sizeHint().width())
                           .arg(balk->width()));
}

inline void Menu(const QMenu* m, const QWidget* venster, QStringList& uit)
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const int breedte = scherm ? scherm->availableGeometry().width() : 1024;
    if (m->sizeHint().width() > breedte)
        uit << Melding(m, venster, m->title(),
                       QStringLiteral("is %1 px wide, the screen %2").arg(m->sizeHint().width()).arg(breedte));
}

inline void Koppen(const QHeaderView* h, const QWidget* venster, QStringList& uit)
{
    if (!h->model()) return;
    const int marge = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0) continue;
        const QString tekst = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (tekst.trimmed().isEmpty()) continue;
        const int nodig = h->fontMetrics().horizontalAdvance(tekst) + marge;
        if (nodig > h->sectionSize(i))
            uit << Melding(h, venster, tekst,
                           QStringLiteral("column %1 needs %2 px, has %3").arg(i).arg(nodig).arg(h->sectionSize(i)));
    }
}

} // namespace tekstpassing

// Every text of `venster` that its control cuts; empty when all fit.
inline QStringList Afgesneden_Teksten(const QWidget& venster)
{
    using namespace tekstpassing;
    QStringList uit;
    QList<QWidget*> controls = venster.findChildren<QWidget*>();
    for (const QWidget* w : std::as_const(controls)) {
        // Menus are windows of their own: they are measured whether shown or not.
        if (const auto* m = qobject_cast<const QMenu*>(w)) {
            Menu(m, &venster, uit);
            continue;
        }
        if (!w->isVisibleTo(&venster)) continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) Label(l, &venster, uit);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Knop(b, &venster, uit);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w)) Groep(g, &venster, uit);
        else if (const auto* t = qobject_cast<const QTabBar*>(w)) Tabs(t, &venster, uit);
        else if (qobject_cast<const QToolBar*>(w)) Overloop(w, "qt_toolbar_ext_button", &venster, uit);
        else if (qobject_cast<const QMenuBar*>(w)) Overloop(w, "qt_menubar_ext_button", &venster, uit);
        else if (const auto* h = qobject_cast<const QHeaderView*>(w)) Koppen(h, &venster, uit);
    }
    return uit;
}

// Fails the running test with every cut text of `venster`, named with
// `wat`, once the pending layout events have run.
inline void Verwacht_Alles_Past(const QWidget& venster, const std::string& wat)
{
    QCoreApplication::processEvents();
    const QStringList cut = Afgesneden_Teksten(venster);
    EXPECT_TRUE(cut.isEmpty()) << wat << ": " << cut.join(u'\n').toStdString();
}

namespace tekstpassing {

// Where `a` and `b`, two images of one size, differ: one flag per pixel.
struct Verschil {
    int breedte = 0;
    int hoogte = 0;
    std::vector<bool> anders;
    QRect omvang; // the smallest rectangle holding every pixel that differs; empty where none does

    bool Op(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < breedte && y < hoogte && anders[std::size_t(y) * std::size_t(breedte) + std::size_t(x)];
    }
};

inline Verschil Verschil_Van(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    Verschil v;
    v.breedte = x.width();
    v.hoogte = x.height();
    v.anders.assign(std::size_t(v.breedte) * std::size_t(v.hoogte), false);
    for (int r = 0; r < v.hoogte && r < y.height(); ++r)
        for (int c = 0; c < v.breedte && c < y.width(); ++c)
            if (x.pixel(c, r) != y.pixel(c, r)) {
                v.anders[std::size_t(r) * std::size_t(v.breedte) + std::size_t(c)] = true;
                v.omvang |= QRect(c, r, 1, 1);
            }
    return v;
}

// The pixels that `vak`'s text puts on the screen, measured on the box as it
// draws itself, not by any formula of the box's room: the box is drawn as it
// stands (its font, its frame, its scrolled place), once with its text in
// its colours and once with its text in a colour that cannot be seen, and the
// pixels that differ are its text. The cursor and a selection's ground are
// left out (the box is drawn read-only, with the selection's ground that of
// the box). The text's colour comes from the box's palette.
inline Verschil Tekstpixels(const QLineEdit* vak)
{
    auto* box = const_cast<QLineEdit*>(vak);
    const bool eigenPalet = box->testAttribute(Qt::WA_SetPalette);
    const QPalette palet = box->palette();
    const bool alleenLezen = box->isReadOnly();
    box->setReadOnly(true);
    QPalette zonderSelectie = palet;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        zonderSelectie.setBrush(g, QPalette::Highlight, palet.brush(g, QPalette::Base));
        zonderSelectie.setBrush(g, QPalette::HighlightedText, palet.brush(g, QPalette::Text));
    }
    box->setPalette(zonderSelectie);
    const QImage met = box->grab().toImage();
    QPalette onzichtbaar = zonderSelectie;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        onzichtbaar.setColor(g, QPalette::Text, Qt::transparent);
        onzichtbaar.setColor(g, QPalette::HighlightedText, Qt::transparent);
    }
    box->setPalette(onzichtbaar);
    const QImage zonder = box->grab().toImage();
    box->setPalette(eigenPalet ? palet : QPalette());
    box->setReadOnly(alleenLezen);
    return Verschil_Van(met, zonder);
}

// The pixels of `tekst` drawn whole, from its beginning, by a box like `vak`
// (its font, frame and colours as it now draws them) wide and high enough
// for all of it.
inline Verschil Tekstpixels_Heel(const QLineEdit* vak, const QString& tekst)
{
    QLineEdit heel;
    heel.setFont(vak->font());
    heel.setFrame(vak->hasFrame());
    const QPalette::ColorGroup groep = !vak->isEnabled()      ? QPalette::Disabled
                                       : vak->isActiveWindow() ? QPalette::Active
                                                               : QPalette::Inactive;
    QPalette palet = vak->palette();
    for (int rol = 0; rol < QPalette::NColorRoles; ++rol) {
        if (rol == QPalette::NoRole) continue;
        const auto r = QPalette::ColorRole(rol);
        palet.setBrush(QPalette::All, r, vak->palette().brush(groep, r));
    }
    heel.setPalette(palet);
    heel.setText(tekst);
    heel.setCursorPosition(0);
    const QFontMetrics fm(vak->font());
    heel.resize(vak->width() + 2 * fm.horizontalAdvance(tekst) + 100, vak->height() + 3 * fm.height());
    return Tekstpixels(&heel);
}

} // namespace tekstpassing

// Every box of `vakken` that is not hidden and that does not draw the whole
// of its text, as it shows it: the pixels of its text are measured on the
// box as it draws itself, against those of the same text drawn whole by a
// box wide enough (a value the user cannot scroll through is then shown in
// part; one not shown at all is not cut). Meant for boxes that only show a
// value. No formula of the box's room is used: a fault in how the program
// works out that room shows here.
inline QStringList Afgesneden_Vakken(const QWidget& venster, const QList<const QLineEdit*>& vakken)
{
    QStringList uit;
    for (const QLineEdit* vak : vakken) {
        if (!vak->isVisibleTo(&venster) || vak->displayText().isEmpty()) continue;
        const QRect getoond = tekstpassing::Tekstpixels(vak).omvang;
        const QRect heel = tekstpassing::Tekstpixels_Heel(vak, vak->displayText()).omvang;
        if (getoond.width() < heel.width() || getoond.height() < heel.height())
            uit << tekstpassing::Melding(vak, &venster, vak->displayText(),
                                         QStringLiteral("draws %1 x %2 px of its text's %3 x %4")
                                             .arg(getoond.width())
                                             .arg(getoond.height())
                                             .arg(heel.width())
                                             .arg(heel.height()));
    }
    return uit;
}

// Whether `vak` draws the first character of what it shows whole and in
// its place: the pixels of its text, from their left edge on for as wide as
// that character draws, are those of the text drawn whole from its
// beginning. A box whose text is scrolled so that its beginning is cut off
// (even by a pixel) fails; one whose end is cut off passes.
inline bool Begin_Getoond(const QLineEdit* vak)
{
    const QString tekst = vak->displayText();
    if (tekst.isEmpty()) return false;
    const tekstpassing::Verschil getoond = tekstpassing::Tekstpixels(vak);
    const tekstpassing::Verschil heel = tekstpassing::Tekstpixels_Heel(vak, tekst);
    const QRect eerste = tekstpassing::Tekstpixels_Heel(vak, tekst.left(1)).omvang;
    if (getoond.omvang.isEmpty() || heel.omvang.isEmpty() || eerste.isEmpty()) return false;
    // The two drawings lie at other places in their boxes: the text's top
    // left pixel puts them over each other.
    const int dx = getoond.omvang.left() - heel.omvang.left();
    const int dy = getoond.omvang.top() - heel.omvang.top();
    for (int x = heel.omvang.left(); x < heel.omvang.left() + eerste.width(); ++x)
        for (int y = heel.omvang.top(); y <= heel.omvang.bottom(); ++y)
            if (heel.Op(x, y) != getoond.Op(x + dx, y + dy)) return false;
    return true;
}

} // namespace dv::test
