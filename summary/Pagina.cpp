#include "Pagina.h"

#include "core/Fout.h"
#include "core/RecordBestand.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace dv {

namespace {
constexpr int Twips_Per_Inch = 1440;
constexpr int Twips_Per_Punt = 20;
constexpr int Resolutie = 300; // dots an inch: medium quality

// The font of `letter` at one pixel a twip: texts are measured in it, and
// drawn in it on a page scaled from twips to the device, so that a printed
// text is exactly as wide as measured. (A font of a size in points on a
// 300-dpi device takes a whole number of device pixels: 10 points would
// print 0.8 % wider than measured, 4.5 points 1.3 %.)
QFont Printerfont(const Letter& letter)
{
    QFont font;
    // Arial where it is installed; its metric twin otherwise.
    font.setFamilies({letter.naam, QStringLiteral("Liberation Sans")});
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(letter.punten * Twips_Per_Punt))));
    font.setBold(letter.e1);
    font.setItalic(letter.e2);
    font.setUnderline(letter.e3);
    // Unhinted, so that the widths measured below are the printed ones.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
} // namespace

// ---- Measuring ---------------------------------------------------------------

double Tekstbreedte(const QString& tekst, const Letter& letter)
{
    return QFontMetricsF(Printerfont(letter)).horizontalAdvance(tekst);
}

QString Inkorten(const QString& tekst, const Letter& letter, int breedte, bool stippen)
{
    if (Tekstbreedte(tekst, letter) <= breedte) return tekst;
    const QString stip = stippen ? QStringLiteral("...") : QString();
    // The longest beginning that fits, found by halving.
    qsizetype past = 0, te_lang = tekst.size();
    while (te_lang - past > 1) {
        const qsizetype midden = (past + te_lang) / 2;
        if (Tekstbreedte(tekst.left(midden) + stip, letter) <= breedte) past = midden;
        else te_lang = midden;
    }
    if (past == 0 && Tekstbreedte(stip, letter) > breedte) return {};
    return tekst.left(past) + stip;
}

double Regelhoogte(const Letter& letter)
{
    return QFontMetricsF(Printerfont(letter)).lineSpacing();
}

double Bovenlengte(const Letter& letter)
{
    return QFontMetricsF(Printerfont(letter)).ascent();
}

Letter Zet_Getal(const QString& getal, Letter letter, int breedte)
{
    const double begin = letter.punten;
    const auto past = [&](double punten) {
        letter.punten = punten;
        return Tekstbreedte(getal, letter) <= breedte;
    };
    for (double p = begin; p >= 1; p -= 0.5)
        if (past(p)) return letter;
    // Below a point, a twentieth of a point (a twip of the font's size) at a
    // time: only a number of hundreds of digits comes here.
    for (int twintigste = static_cast<int>(std::floor(std::min(begin, 1.0) * Twips_Per_Punt)); twintigste > 1;
         --twintigste)
        if (past(twintigste / double(Twips_Per_Punt))) return letter;
    letter.punten = 1.0 / Twips_Per_Punt;
    return letter;
}

namespace {

// The two lines of `tekst` that fit `breedte` in `letter` and are closest to
// each other in width: split at a blank, or else between two letters of a
// word with "-" after the first half. Empty when no split fits.
QStringList Twee_Regels(const QString& tekst, const Letter& letter, int breedte)
{
    QStringList beste;
    double beste_breedte = 0;
    const auto probeer = [&](const QString& een, const QString& twee) {
        if (een.isEmpty() || twee.isEmpty()) return;
        const double breedst = std::max(Tekstbreedte(een, letter), Tekstbreedte(twee, letter));
        if (breedst > breedte || (!beste.isEmpty() && breedst >= beste_breedte)) return;
        beste = {een, twee};
        beste_breedte = breedst;
    };
    const QString t = tekst.trimmed();
    for (qsizetype i = 1; i + 1 < t.size(); ++i)
        if (t[i] == u' ') probeer(t.left(i).trimmed(), t.mid(i + 1).trimmed());
    if (!beste.isEmpty()) return beste;
    // A word split keeps at least two letters on either side.
    for (qsizetype i = 2; i + 1 < t.size(); ++i)
        if (t[i - 2].isLetter() && t[i - 1].isLetter() && t[i].isLetter() && t[i + 1].isLetter())
            probeer(t.left(i) + u'-', t.mid(i));
    return beste;
}

// `tekst` whole within `breedte` in `letter`: on one line, else on two lines
// that stand within `hoogte`; empty when neither holds it.
QStringList Heel(const QString& tekst, const Letter& letter, int breedte, int hoogte)
{
    if (Tekstbreedte(tekst, letter) <= breedte) return {tekst};
    if (2 * Regelhoogte(letter) > hoogte) return {};
    return Twee_Regels(tekst, letter, breedte);
}

// Tries `doe` on the sizes of a heading set from `begin`: half a point at a
// time down to `Kleinste_Kop` (only `begin` when it is smaller); whether one
// of them held.
template <class Doe>
bool Kopmaten(double begin, Doe&& doe)
{
    for (double p = begin; p >= Kleinste_Kop || p == begin; p -= 0.5)
        if (doe(p)) return true;
    return false;
}

// `tekst` at the smallest size of a heading set from `letter`: whole on one
// or two lines, else cut with "...".
Kopzetting Op_Kleinste(const QString& tekst, Letter letter, int breedte, int hoogte)
{
    letter.punten = std::min(letter.punten, Kleinste_Kop);
    QStringList regels = Heel(tekst, letter, breedte, hoogte);
    if (regels.isEmpty()) regels = {Inkorten(tekst, letter, breedte)};
    return {letter, regels};
}

} // namespace

Kopzetting Zet_Kop(const QString& tekst, Letter letter, int breedte, int hoogte)
{
    Kopzetting kop{letter, {}};
    if (Kopmaten(letter.punten, [&](double p) {
            kop.letter.punten = p;
            if (Tekstbreedte(tekst, kop.letter) > breedte) return false;
            kop.regels = {tekst};
            return true;
        }))
        return kop;
    if (Kopmaten(letter.punten, [&](double p) {
            kop.letter.punten = p;
            if (2 * Regelhoogte(kop.letter) > hoogte) return false;
            kop.regels = Twee_Regels(tekst, kop.letter, breedte);
            return !kop.regels.isEmpty();
        }))
        return kop;
    return Op_Kleinste(tekst, letter, breedte, hoogte);
}

std::vector<Kopzetting> Zet_Koprij(const std::vector<Koprijkop>& koppen, double punten, int hoogte)
{
    std::vector<Kopzetting> rij;
    if (Kopmaten(punten, [&](double p) {
            rij.clear();
            for (const Koprijkop& kop : koppen) {
                Letter letter = kop.letter;
                letter.punten = p;
                QStringList regels = Heel(kop.tekst, letter, kop.breedte, hoogte);
                if (regels.isEmpty()) return false;
                rij.push_back({letter, std::move(regels)});
            }
            return true;
        }))
        return rij;
    rij.clear();
    for (const Koprijkop& kop : koppen) {
        Letter letter = kop.letter;
        letter.punten = punten;
        rij.push_back(Op_Kleinste(kop.tekst, letter, kop.breedte, hoogte));
    }
    return rij;
}

// ---- The recording -----------------------------------------------------------

void Opnamepagina::Open_Vereist() const
{
    if (staat_ != Staat::Open) throw Fout(QStringLiteral("The print document is closed"));
}

void Opnamepagina::Tekst(int x, int y, const QString& tekst, const Letter& letter)
{
    Open_Vereist();
    stukken_.push_back({pagina_, Soort::Tekst, x, y, x, y, tekst, letter});
}

void Opnamepagina::Lijn(int x1, int y1, int x2, int y2)
{
    Open_Vereist();
    stukken_.push_back({pagina_, Soort::Lijn, x1, y1, x2, y2, {}, {}});
}

void Opnamepagina::Nieuwe_Pagina()
{
    Open_Vereist();
    ++pagina_;
}

void Opnamepagina::Einde()
{
    Open_Vereist();
    staat_ = Staat::Beeindigd;
}

void Opnamepagina::Afbreken()
{
    stukken_.clear();
    staat_ = Staat::Afgebroken;
}

void Opnamepagina::Zet_Maat(const QPageLayout& layout)
{
    const QRectF vlak = layout.paintRect(QPageLayout::Inch);
    breedte_ = static_cast<int>(std::floor(vlak.width() * Twips_Per_Inch));
    hoogte_ = static_cast<int>(std::floor(vlak.height() * Twips_Per_Inch));
}

void Opnamepagina::Teken_Op(QPagedPaintDevice& apparaat, const std::function<void()>& afbreken) const
{
    QPainter p;
    if (!p.begin(&apparaat)) throw Fout(QStringLiteral("The printer cannot be opened"));
    // The page in twips: texts in their fonts at a pixel a twip, as measured.
    const double schaal = static_cast<double>(apparaat.logicalDpiX()) / Twips_Per_Inch;
    p.scale(schaal, schaal);
    QPen pen(Qt::black);
    pen.setWidthF(10); // half a point
    p.setPen(pen);
    int pagina = 0;
    for (const Stuk& s : stukken_) {
        for (; pagina < s.pagina; ++pagina) {
            if (!apparaat.newPage()) {
                if (afbreken) afbreken();
                p.end();
                throw Fout(QStringLiteral("The printer took no further page"));
            }
        }
        if (s.soort == Soort::Lijn) {
            p.drawLine(QPointF(s.x, s.y), QPointF(s.x2, s.y2));
        } else {
            p.setFont(Printerfont(s.letter));
            p.drawText(QPointF(s.x, s.y + Bovenlengte(s.letter)), s.tekst);
        }
    }
    if (!p.end()) throw Fout(QStringLiteral("The page could not be printed"));
}

// ---- The printer -------------------------------------------------------------

Printerpagina::Printerpagina(std::unique_ptr<QPrinter> printer) : Opnamepagina(0, 0), printer_(std::move(printer))
{
    printer_->setCopyCount(1);
    printer_->setDuplex(QPrinter::DuplexNone);
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(false);
    printer_->setResolution(Resolutie);
    Zet_Maat(printer_->pageLayout());
}

Printerpagina::~Printerpagina() = default;

void Printerpagina::Einde()
{
    Opnamepagina::Einde();
    Teken_Op(*printer_, [this] { printer_->abort(); });
    if (printer_->printerState() == QPrinter::Error) throw Fout(QStringLiteral("The page could not be printed"));
}

std::unique_ptr<Pagina> Maak_Printerpagina(const QString& apparaat)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(apparaat);
    if (info.isNull()) throw Fout(QStringLiteral("The printer \"%1\" is not available").arg(apparaat));
    return std::make_unique<Printerpagina>(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

namespace {

QPageLayout Pdf_Layout(QPageSize::PageSizeId papier)
{
    return QPageLayout(QPageSize(papier), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// A recording made into a PDF file when the document ends.
class Pdfpagina final : public Opnamepagina {
public:
    Pdfpagina(const QString& pad, QPageSize::PageSizeId papier) : Opnamepagina(0, 0), pad_(pad), papier_(papier)
    {
        Zet_Maat(Pdf_Layout(papier_));
    }

    void Einde() override
    {
        Opnamepagina::Einde();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            pdf.setResolution(Resolutie);
            pdf.setPageLayout(Pdf_Layout(papier_));
            pdf.setCreator(QStringLiteral("Dorvane FOOD"));
            Teken_Op(pdf);
        }
        Schrijf_Bestand(pad_, buffer.data());
    }

private:
    QString pad_;
    QPageSize::PageSizeId papier_;
};

} // namespace

std::unique_ptr<Pagina> Maak_Pdfpagina(const QString& pad, QPageSize::PageSizeId papier)
{
    return std::make_unique<Pdfpagina>(pad, papier);
}

std::function<std::unique_ptr<Pagina>(const QString&)>& Paginamaker()
{
    static std::function<std::unique_ptr<Pagina>(const QString&)> maker = &Maak_Printerpagina;
    return maker;
}

} // namespace dv
