#include "Pagina.h"

#include "core/Fout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace dv {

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

// ---- The printer -------------------------------------------------------------

namespace {
constexpr int Twips_Per_Inch = 1440;
constexpr int Resolutie = 300; // dots an inch: medium quality

QFont Printerfont(const Letter& letter)
{
    QFont font;
    // Arial where it is installed; its metric twin otherwise.
    font.setFamilies({letter.naam, QStringLiteral("Liberation Sans")});
    font.setPointSizeF(letter.punten);
    font.setBold(letter.e1);
    font.setItalic(letter.e2);
    font.setUnderline(letter.e3);
    return font;
}
} // namespace

Printerpagina::Printerpagina(std::unique_ptr<QPrinter> printer) : Opnamepagina(0, 0), printer_(std::move(printer))
{
    printer_->setCopyCount(1);
    printer_->setDuplex(QPrinter::DuplexNone);
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(false);
    printer_->setResolution(Resolutie);
    const QRectF vlak = printer_->pageLayout().paintRect(QPageLayout::Inch);
    Zet_Maat(static_cast<int>(std::floor(vlak.width() * Twips_Per_Inch)),
             static_cast<int>(std::floor(vlak.height() * Twips_Per_Inch)));
}

Printerpagina::~Printerpagina() = default;

void Printerpagina::Einde()
{
    Opnamepagina::Einde();
    QPainter p;
    if (!p.begin(printer_.get())) throw Fout(QStringLiteral("The printer cannot be opened"));
    const double schaal = static_cast<double>(printer_->resolution()) / Twips_Per_Inch;
    QPen pen(Qt::black);
    pen.setWidthF(schaal * 10); // half a point
    p.setPen(pen);
    int pagina = 0;
    for (const Stuk& s : Stukken()) {
        for (; pagina < s.pagina; ++pagina) {
            if (!printer_->newPage()) {
                printer_->abort();
                p.end();
                throw Fout(QStringLiteral("The printer took no further page"));
            }
        }
        if (s.soort == Soort::Lijn) {
            p.drawLine(QPointF(s.x * schaal, s.y * schaal), QPointF(s.x2 * schaal, s.y2 * schaal));
        } else {
            const QFont font = Printerfont(s.letter);
            p.setFont(font);
            const QFontMetricsF maat(font, printer_.get());
            p.drawText(QPointF(s.x * schaal, s.y * schaal + maat.ascent()), s.tekst);
        }
    }
    if (!p.end() || printer_->printerState() == QPrinter::Error)
        throw Fout(QStringLiteral("The page could not be printed"));
}

std::unique_ptr<Pagina> Maak_Printerpagina(const QString& apparaat)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(apparaat);
    if (info.isNull()) throw Fout(QStringLiteral("The printer \"%1\" is not available").arg(apparaat));
    return std::make_unique<Printerpagina>(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

std::unique_ptr<Pagina> Maak_Pdfpagina(const QString& pad)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pad);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return std::make_unique<Printerpagina>(std::move(printer));
}

std::function<std::unique_ptr<Pagina>(const QString&)>& Paginamaker()
{
    static std::function<std::unique_ptr<Pagina>(const QString&)> maker = &Maak_Printerpagina;
    return maker;
}

} // namespace dv
