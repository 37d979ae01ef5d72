#include "Uittrekselpanelen.h"

#include "core/Fout.h"
#include "platform/Twips.h"
#include "platform/ui/Focuslijst.h"
#include "platform/ui/Keuzelijst.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Sorteer_Lijst.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace dv::uittreksel {

namespace {
const QColor Paneelkleur(182, 202, 202);
} // namespace

int Px(double twips) { return static_cast<int>(std::lround(twips / platform::Twips_Per_Pixel)); }

void Zet(QWidget* w, const Vlak& v)
{
    const int l = Px(v.left), t = Px(v.top);
    w->setGeometry(l, t, std::max(0, Px(v.rechts()) - l), std::max(0, Px(v.onder()) - t));
}

QFont Serif(double punten)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")});
    f.setPointSizeF(punten);
    return f;
}

// ---- Painted pieces ---------------------------------------------------------

void Balkstuk::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    // A raised bar lit from the top right: a lighter band along the top, the
    // body colour through the middle, darker towards the bottom.
    const int band = std::max(1, h / 4);
    QLinearGradient boven(0, 0, 0, band);
    boven.setColorAt(0, kleur_.lighter(135));
    boven.setColorAt(1, kleur_);
    p.fillRect(0, 0, w, band, boven);
    p.fillRect(0, band, w, h - 2 * band, kleur_);
    QLinearGradient onder(0, h - band, 0, h);
    onder.setColorAt(0, kleur_);
    onder.setColorAt(1, kleur_.darker(150));
    p.fillRect(0, h - band, w, band, onder);
    // The grey shadow along the bottom, and the outer edge of the left end.
    p.setPen(QColor(87, 96, 96));
    p.drawLine(0, h - 1, w - 1, h - 1);
    if (soort_ == Links) {
        p.drawLine(0, 0, 0, h - 1);
        p.setPen(QColor(177, 197, 197));
        if (w > 1) p.drawLine(1, 1, 1, h - 2);
    } else if (soort_ == Rechts) {
        QLinearGradient rand(0, 0, w, 0);
        rand.setColorAt(0, QColor(0, 0, 0, 0));
        rand.setColorAt(1, QColor(255, 255, 255, 90));
        p.fillRect(0, 0, w, h - 1, rand);
    }
}

void Tekstveld::Zet_Tekst(const QString& tekst, double punten)
{
    tekst_ = tekst;
    punten_ = punten;
    update();
}

void Tekstveld::Plaats(const Vlak& veld)
{
    // The field starts 20 twips higher, where its first line starts, and is
    // at least one line high so that the text is read whole; it is
    // transparent over the panel, so a neighbour it overlaps stays readable.
    Zet(this, {veld.left, veld.top - 20, veld.width, veld.height + 20});
    const int regel = QFontMetrics(Serif(punten_)).height();
    if (height() < regel) resize(width(), regel);
}

int Tekstveld::Ruimte() const
{
    const QWidget* paneel = parentWidget();
    return paneel ? std::min(width(), paneel->width() - x()) : width();
}

QFont Tekstveld::Letter() const
{
    const int ruimte = Ruimte() - Px(20);
    double punten = punten_;
    QFont letter = Serif(punten);
    while (punten > 1 && QFontMetrics(letter).horizontalAdvance(tekst_) > ruimte) letter = Serif(punten -= 0.5);
    return letter;
}

void Tekstveld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(Letter());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics maat(p.font());
    p.drawText(Px(20), maat.ascent(), tekst_);
}

void Taartvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Paneelkleur);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Taartpunt& punt : punten_) {
        const Taartgeometrie g =
            Taartpunt_Geometrie(platform::naarTwips(width()), platform::naarTwips(height()), punt.van, punt.tot);
        const double span = g.eindHoek - g.startHoek;
        if (span <= 0 || g.straal <= 0) continue;
        const QRectF vak(Px(g.cx - g.straal), Px(g.cy - g.straal), Px(2 * g.straal), Px(2 * g.straal));
        const int start = static_cast<int>(std::lround(g.startHoek * 180 / M_PI * 16));
        const int lengte = static_cast<int>(std::lround(span * 180 / M_PI * 16));
        p.setPen(QPen(punt.kleur, 1));
        p.setBrush(punt.kleur);
        p.drawPie(vak, start, lengte);
        p.setPen(QPen(QColor(8, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPie(vak, start, lengte);
    }
}

// ---- The bars ---------------------------------------------------------------

Behoeftepaneel::Behoeftepaneel(QWidget* ouder) : QWidget(ouder)
{
    setObjectName(QStringLiteral("Pic_Behoefte"));
    static const char* const Stuknamen[6] = {"pic_nl", "pic_n", "pic_nr", "pic_gl", "pic_g", "pic_gr"};
    for (std::size_t r = 0; r < 7; ++r) {
        for (std::size_t s = 0; s < 6; ++s) {
            const auto soort = s % 3 == 0 ? Balkstuk::Links : s % 3 == 1 ? Balkstuk::Midden : Balkstuk::Rechts;
            auto* stuk = new Balkstuk(this, soort, Balkkleur(static_cast<int>(r), s >= 3));
            stuk->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(Stuknamen[s])).arg(r));
            stuk->hide();
            stukken_[r][s] = stuk;
        }
        nt_[r] = platform::Maak<Tekstveld>(this, QStringLiteral("Pic_nt(%1)").arg(r));
        gt_[r] = platform::Maak<Tekstveld>(this, QStringLiteral("Pic_gt(%1)").arg(r));
    }
}

void Behoeftepaneel::Zet_Rijen(bool verbergen)
{
    for (std::size_t r = 0; r < 7; ++r) {
        const Balkrij& rij = balken_.rij[r];
        const Vlak vlakken[6] = {rij.nl, rij.n, rij.nr, rij.gl, rij.g, rij.gr};
        for (std::size_t s = 0; s < 6; ++s) {
            if (verbergen) stukken_[r][s]->hide();
            Zet(stukken_[r][s], vlakken[s]);
        }
        nt_[r]->Plaats(rij.nt);
        gt_[r]->Plaats(rij.gt);
    }
}

void Behoeftepaneel::Plaats_Balken(bool klein, int kader, double punten, const QStringList& namen)
{
    balken_ = Plaats_Behoefte_Balken(platform::naarTwips(width()), platform::naarTwips(height()), klein, kader);
    for (std::size_t r = 0; r < 7; ++r) {
        nt_[r]->Zet_Punten(punten);
        gt_[r]->Zet_Punten(punten);
    }
    Zet_Rijen(true);
    bijschriften.clear();
    for (qsizetype r = 0; r < 7 && r < namen.size(); ++r)
        bijschriften.emplace_back(namen[r], balken_.rij[static_cast<std::size_t>(r)].bijschriftY);
    update();
}

void Behoeftepaneel::Teken_Balken(const Voedingsvector& aanbevolen, const Voedingsvector& gebruikt,
                                  const Balktaal& taal, double punten)
{
    const auto teksten = uittreksel::Teken_Balken(balken_, platform::naarTwips(width()), aanbevolen, gebruikt, taal);
    for (std::size_t r = 0; r < 7; ++r) {
        nt_[r]->Zet_Tekst(teksten[r].aanbevolen, punten);
        gt_[r]->Zet_Tekst(teksten[r].gebruikt, punten);
        platform::Zet_Tip(stukken_[r][1], teksten[r].tipAanbevolen);
        platform::Zet_Tip(stukken_[r][4], teksten[r].tipGebruikt);
    }
    Zet_Rijen(false);
    for (auto& rij : stukken_)
        for (auto* stuk : rij) stuk->show();
}

void Behoeftepaneel::Zet_Bijschriften(const QStringList& namen)
{
    for (std::size_t r = 0; r < bijschriften.size() && r < static_cast<std::size_t>(namen.size()); ++r)
        bijschriften[r].first = namen[static_cast<qsizetype>(r)];
    update();
}

void Behoeftepaneel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Paneelkleur);
    p.setFont(Serif(7));
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics maat(p.font());
    for (const auto& [tekst, y] : bijschriften) p.drawText(Px(60), Px(y) + maat.ascent(), tekst);
}

// ---- The top five -----------------------------------------------------------

Top5paneel::Top5paneel(QWidget* ouder, int legendaBreedte) : QWidget(ouder), legendaBreedte_(legendaBreedte)
{
    setObjectName(QStringLiteral("Pic_top5"));
    Pic_legenda = platform::Maak<QWidget>(this, QStringLiteral("Pic_legenda"));
    lbl_soort = platform::Maak<QLabel>(Pic_legenda, QStringLiteral("lbl_soort"));
    QFont vet = lbl_soort->font();
    vet.setBold(true);
    lbl_soort->setFont(vet);
    lbl_soort->setWordWrap(true);
    lbl_soort->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t k = 0; k < 6; ++k) {
        lbl_piecolor[k] = platform::Maak<QLabel>(Pic_legenda, QStringLiteral("lbl_piecolor(%1)").arg(k));
        lbl_piecolor[k]->setFrameShape(QFrame::Box);
        lbl_piecolor[k]->setAutoFillBackground(true);
        lbl_piename[k] = platform::Maak<QLabel>(Pic_legenda, QStringLiteral("lbl_piename(%1)").arg(k));
        lbl_piename[k]->setText(QStringLiteral(": -"));
        lbl_piename[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbl_piename[k]->setWordWrap(true);
    }
    Graph_pie = platform::Maak<Taartvlak>(this, QStringLiteral("Graph_pie"));
    lbl_leeg = platform::Maak<QLabel>(Graph_pie, QStringLiteral("lbl_leeg"));
    lbl_leeg->setAlignment(Qt::AlignCenter);
    lbl_leeg->setWordWrap(true);
    lbl_leeg->hide();
}

void Top5paneel::Plaats()
{
    const int b = platform::naarTwips(width()), h = platform::naarTwips(height());
    platform::Plaats(Pic_legenda, 0, 0, legendaBreedte_, h);
    platform::Plaats(Graph_pie, legendaBreedte_ + 20, 0, std::max(0, b - legendaBreedte_ - 20), h);
    Plaats_Leeg();
    Plaats_Legenda();
}

// The legend: the title at the top over as many lines as it needs, then the
// six entries, a swatch beside the first line of each, 660 twips apart where
// the legend is high enough and closer where it is not. An entry is as high
// as its lines at the legend's width; a long name takes a further line.
void Top5paneel::Plaats_Legenda()
{
    constexpr int Links = 60, Tekst_Links = 420, Marge = 75, Afstand = 660, Staal = 255;
    const int titelBreedte = legendaBreedte_ - Links - Marge;
    const int tekstBreedte = legendaBreedte_ - Tekst_Links - Marge;
    const auto Hoogte = [](const QLabel* l, int breedte) {
        const QRect r =
            l->fontMetrics().boundingRect(QRect(0, 0, platform::naarPixels(breedte), 100000), Qt::TextWordWrap, l->text());
        return platform::naarTwips(r.height() + 2);
    };
    const int titel = std::max(Staal, Hoogte(lbl_soort, titelBreedte));
    platform::Plaats(lbl_soort, Links, Links, titelBreedte, titel);
    std::array<int, 6> hoogte{};
    int nodig = 0;
    for (std::size_t k = 0; k < 6; ++k) nodig += hoogte[k] = Hoogte(lbl_piename[k], tekstBreedte);
    const int eerste = Links + titel + 120;
    const int ruimte = platform::naarTwips(Pic_legenda->height()) - eerste;
    // What is left after the entries themselves, spread over the gaps: an
    // entry of two lines starts the designed distance below the one before,
    // a longer one keeps the designed gap below it, and where the legend is
    // low the gaps shrink to a line's fraction.
    const int extra = std::clamp((ruimte - nodig) / 6, 30, Afstand);
    int top = eerste;
    for (std::size_t k = 0; k < 6; ++k) {
        platform::Plaats(lbl_piename[k], Tekst_Links, top, tekstBreedte, hoogte[k]);
        platform::Plaats(lbl_piecolor[k], Links, top + 30, Staal, Staal);
        top += std::max(std::min(Afstand, hoogte[k] + extra), hoogte[k] + std::min(extra, 210));
    }
}

// The message's designed box is 4000 x 600 twips in the middle of the
// drawing surface; it grows in height, around the same middle, where its
// lines need more.
void Top5paneel::Plaats_Leeg()
{
    const double b = platform::naarTwips(Graph_pie->width()), h = platform::naarTwips(Graph_pie->height());
    const QRect nodig = lbl_leeg->fontMetrics().boundingRect(QRect(0, 0, Px(4000), 10000),
                                                              Qt::AlignCenter | Qt::TextWordWrap, lbl_leeg->text());
    const double hoogte = std::max(600.0, static_cast<double>(platform::naarTwips(nodig.height() + 4)));
    Zet(lbl_leeg, {b / 2 - 1900, h / 2 - hoogte / 2, 4000, hoogte});
}

void Top5paneel::Zet_Titel(const QString& titel)
{
    lbl_soort->setText(titel);
    Plaats_Legenda();
}

void Top5paneel::Zet_Naamtips(const Top5& top)
{
    for (std::size_t k = 0; k < 6; ++k) {
        QLabel* l = lbl_piename[k];
        const QString naam = top.genoeg && k < 5 ? top.namen.value(static_cast<qsizetype>(k)) : QString();
        // The legend shows the first 30 characters on lines as wide as the
        // label; a word wider than that runs past its edge.
        bool deels = naam.size() > 30;
        const QString getoond = l->text().section(u'\n', 0, 0);
        static const QRegularExpression Blanco(QStringLiteral("\\s+"));
        for (const QString& woord : getoond.split(Blanco, Qt::SkipEmptyParts))
            deels = deels || l->fontMetrics().horizontalAdvance(woord) > l->contentsRect().width();
        platform::Zet_Tip(l, deels && !naam.isEmpty() ? naam : QString());
    }
}

void Top5paneel::Toon_Leeg(const Top5& top)
{
    for (std::size_t k = 0; k < 6; ++k) lbl_piename[k]->setText(top.legenda[k]);
    Zet_Naamtips(top);
    Graph_pie->Wis();
    lbl_leeg->setText(top.leeg);
    Plaats_Leeg();
    Plaats_Legenda();
    lbl_leeg->show();
}

void Top5paneel::Teken(const Top5& top, const QString& foutcode)
{
    lbl_leeg->hide();
    for (std::size_t k = 0; k < 6; ++k) lbl_piename[k]->setText(top.legenda[k]);
    Plaats_Legenda();
    Zet_Naamtips(top);
    Graph_pie->Wis();
    for (std::size_t k = 0; k < 6; ++k) {
        Vang(foutcode, [&] {
            Graph_pie->Teken(top.punten[k]);
            QPalette palet = lbl_piecolor[k]->palette();
            palet.setColor(QPalette::Window, top.punten[k].kleur);
            lbl_piecolor[k]->setPalette(palet);
        });
    }
}

// ---- The consumption list ---------------------------------------------------

QTreeWidget* Nieuwe_Consumptielijst(QWidget* ouder, const std::function<void(int)>& kolomklik)
{
    // With lines and none selected, the first Down, Up or Space selects the
    // first line, as in every list of the program.
    auto* lijst = platform::Maak<platform::Keuzelijst<platform::Focuslijst<QTreeWidget>>>(
        ouder, QStringLiteral("LV_uittreksel"));
    lijst->setRootIsDecorated(false);
    lijst->setAllColumnsShowFocus(true);
    lijst->setFrameShape(QFrame::NoFrame);
    lijst->setColumnCount(0);
    lijst->header()->setSortIndicatorShown(false);
    lijst->header()->setStretchLastSection(false);
    platform::Verbind_Kolomklik(lijst, kolomklik);
    return lijst;
}

void Vul_Consumptielijst(QTreeWidget* lijst, const QStringList& koppen, const std::vector<QStringList>& rijen,
                         const std::function<void(qsizetype)>& voortgang)
{
    const auto uitlijning = [](int c) {
        return (c == 2 || c >= 4) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    };
    lijst->clear();
    lijst->setColumnCount(12);
    lijst->setHeaderLabels(koppen);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rijen.size()));
    for (const QStringList& cellen : rijen) {
        if (voortgang) voortgang(items.size());
        auto* rij = new QTreeWidgetItem(cellen);
        for (int c = 0; c < 12; ++c) rij->setTextAlignment(c, uitlijning(c));
        items.append(rij);
    }
    lijst->addTopLevelItems(items);
    for (int c = 0; c < 12; ++c) lijst->headerItem()->setTextAlignment(c, uitlijning(c));
}

std::vector<std::pair<QString, QString>> Top5_Rijen(const QTreeWidget* lijst, int code)
{
    const int kolom = Top5_Kolom(code) - 1;
    std::vector<std::pair<QString, QString>> rijen;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* rij = lijst->topLevelItem(i);
        rijen.emplace_back(rij->text(1), rij->text(kolom));
    }
    return rijen;
}

// ---- The recommendation menu ------------------------------------------------

std::vector<QAction*> Vul_Menu(QMenu* menu, const QString& naam, int aantal, std::initializer_list<int> scheidingen,
                               const std::function<void(int)>& klik)
{
    std::vector<QAction*> items;
    for (int i = 1; i <= aantal; ++i) {
        const bool scheiding = std::find(scheidingen.begin(), scheidingen.end(), i) != scheidingen.end();
        QAction* a = scheiding ? menu->addSeparator() : menu->addAction(QString());
        a->setObjectName(QStringLiteral("%1(%2)").arg(naam).arg(i));
        QObject::connect(a, &QAction::triggered, menu, [klik, i] { klik(i); });
        items.push_back(a);
    }
    return items;
}

void Zet_Aanbevelingsmenu(const std::vector<QAction*>& items, const TaalSectie& T, int man, int leeftijd, int eigen)
{
    if (items.size() < 11) return;
    items[0]->setText(T[man]);
    items[1]->setText(T[man + 1]);
    // Items 3 and 10 are dividers: a text would be drawn beside the line.
    for (std::size_t i = 0; i < 6; ++i) items[3 + i]->setText(T[leeftijd + static_cast<int>(i)]);
    items[10]->setText(T[eigen]);
}

void Kies_Aanbeveling(Behoeftekeuze& keuze, int positie)
{
    if (positie == 1 || positie == 2) keuze.Geslacht = static_cast<float>(positie - 1);
    else if (positie >= 4 && positie <= 9) keuze.Leeftijdsgroep = static_cast<float>(positie - 4);
    else if (positie == 11) keuze.Leeftijdsgroep = 6;
}

// ---- The frame --------------------------------------------------------------

Uittrekselkader::Uittrekselkader(QWidget* venster, const QString& naam, const float* openVlag, QString foutcode,
                                 std::function<void()> herschik, int rekpaneel)
    : QObject(venster), venster_(venster), openVlag_(openVlag), foutcode_(std::move(foutcode)),
      herschik_(std::move(herschik))
{
    inhoud = new QWidget;
    inhoud->setObjectName(naam + QStringLiteral("_inhoud"));
    inhoud->installEventFilter(this);
    Toolbar = platform::Maak<QToolBar>(inhoud, QStringLiteral("Toolbar"));
    Toolbar->setMovable(false);
    StatusBar = platform::Maak<QStatusBar>(inhoud, QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < 3; ++i) {
        QLabel* paneel = platform::Maak<QLabel>(StatusBar, QStringLiteral("StatusBar_Panel(%1)").arg(i + 1));
        paneel->setFrameShape(QFrame::StyledPanel);
        // At least a line of text high: the status bar takes its height from
        // its panels before they have their texts.
        paneel->setMinimumHeight(QFontMetrics(paneel->font()).size(0, QStringLiteral("Xg")).height() +
                                 2 * paneel->frameWidth());
        StatusBar->addWidget(paneel, static_cast<int>(i) == rekpaneel ? 1 : 0);
        Panelen[i] = paneel;
    }
}

QToolButton* Uittrekselkader::Maak_Knop(int i, QMenu* menu, Qt::ToolButtonStyle stijl,
                                       const std::function<void(int)>& klik)
{
    auto* knop = platform::Maak<QToolButton>(Toolbar, QStringLiteral("Toolbar_%1").arg(i + 1));
    knop->setCheckable(true);
    knop->setToolButtonStyle(stijl);
    if (menu) {
        knop->setMenu(menu);
        knop->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QObject::connect(knop, &QToolButton::clicked, this, [klik, i] { klik(i + 1); });
    Toolbar->addWidget(knop);
    knoppen[static_cast<std::size_t>(i)] = knop;
    return knop;
}

void Uittrekselkader::Begrens(int breedte, int hoogte)
{
    const int b = platform::naarPixels(breedte), h = platform::naarPixels(hoogte);
    if (b == venster_->width() && h == venster_->height()) return;
    begrenzen_ = true;
    venster_->resize(b, h);
    begrenzen_ = false;
}

int Uittrekselkader::Plaats_Balken()
{
    const int balk = StatusBar->sizeHint().height();
    StatusBar->setGeometry(0, inhoud->height() - balk, inhoud->width(), balk);
    Toolbar->setGeometry(0, 0, inhoud->width(), Px(Toolbar_Hoogte) - 2);
    return balk;
}

// The panels follow the size of the window's inside, which the frame sets
// after its own resize.
bool Uittrekselkader::eventFilter(QObject* object, QEvent* event)
{
    if (object == inhoud && event->type() == QEvent::Resize && !begrenzen_ && *openVlag_ == 1)
        Vang(foutcode_, herschik_);
    return QObject::eventFilter(object, event);
}

} // namespace dv::uittreksel
