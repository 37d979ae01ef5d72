#pragma once
// What the print jobs draw on: one document of pages, every position in twips
// (1440 to the inch) from the top-left corner of a page's drawing area, the
// page upright.
//
// `Opnamepagina` records every text and line with its page, place and font.
// The printer's page (`Printerpagina`) is such a recording that goes to the
// printer whole when the document ends: a job that fails half-way is dropped
// with `Afbreken` and never reaches the printer.

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;

namespace dv {

// The font of a text: name, size in points and the three emphases (E1 bold,
// E2 italic, E3 underlined).
struct Letter {
    QString naam = QStringLiteral("Arial");
    double punten = 10;
    bool e1 = false;
    bool e2 = false;
    bool e3 = false;
    bool operator==(const Letter&) const = default;
};

// The width in twips of `tekst` printed in `letter`.
double Tekstbreedte(const QString& tekst, const Letter& letter);
// `tekst` cut to at most `breedte` twips in `letter`: whole when it fits,
// else its longest beginning that fits with "..." after it (without the dots
// when `stippen` is false); "" when not even that fits.
QString Inkorten(const QString& tekst, const Letter& letter, int breedte, bool stippen = true);
// The distance in twips from one printed line to the next in `letter`.
double Regelhoogte(const Letter& letter);
// The distance in twips from the top of a text in `letter` to its baseline.
double Bovenlengte(const Letter& letter);

// `letter` for a number printed within `breedte` twips: as it is when the
// number fits, else the largest smaller size that holds it whole, half a
// point at a time, and below one point as small as it must be. A number is
// never cut.
Letter Zet_Getal(const QString& getal, Letter letter, int breedte);

// The smallest size a heading is set in before it takes two lines.
constexpr double Kleinste_Kop = 6;

// A heading set to its room: its font and its one or two lines.
struct Kopzetting {
    Letter letter;
    QStringList regels;
};
// `tekst` set within `breedte` twips: on one line in `letter`, or in a smaller
// size, half a point at a time down to `Kleinste_Kop`; when even that is too
// wide, on two lines (split at a blank, else inside a word with "-") in the
// largest size whose two lines fit and stand within `hoogte` twips; only when
// neither holds it whole, one line at the smallest size cut with "...".
Kopzetting Zet_Kop(const QString& tekst, Letter letter, int breedte, int hoogte);
// A heading of a row: its text, its font (the size aside) and its room.
struct Koprijkop {
    QString tekst;
    Letter letter;
    int breedte;
};
// The headings of one row, each within its own room, all in one size: the
// largest, from `punten` half a point at a time down to `Kleinste_Kop`, at
// which every one of them stands whole, on one line or, where that is too
// wide, on two lines (split as `Zet_Kop` splits) within `hoogte` twips. When
// no size holds them all, each is set at the smallest size as `Zet_Kop` sets
// it there: whole on one or two lines, or cut with "...".
std::vector<Kopzetting> Zet_Koprij(const std::vector<Koprijkop>& koppen, double punten, int hoogte);

class Pagina {
public:
    virtual ~Pagina() = default;
    // The drawing area of a page, in twips.
    virtual int Breedte() const = 0;
    virtual int Hoogte() const = 0;
    // A text with the top-left corner of its first character at (x, y).
    virtual void Tekst(int x, int y, const QString& tekst, const Letter& letter) = 0;
    // A thin black line.
    virtual void Lijn(int x1, int y1, int x2, int y2) = 0;
    // Goes on on a new page.
    virtual void Nieuwe_Pagina() = 0;
    // Ends the document: the pages are printed. Throws dv::Fout when they
    // cannot be.
    virtual void Einde() = 0;
    // Drops the document: nothing of it is printed.
    virtual void Afbreken() = 0;
};

class Opnamepagina : public Pagina {
public:
    enum class Soort { Tekst, Lijn };
    struct Stuk {
        int pagina; // from 0
        Soort soort;
        int x, y;   // the text's place, or the line's start
        int x2, y2; // the line's end
        QString tekst;
        Letter letter;
    };
    enum class Staat { Open, Beeindigd, Afgebroken };

    Opnamepagina(int breedte, int hoogte) : breedte_(breedte), hoogte_(hoogte) {}

    int Breedte() const override { return breedte_; }
    int Hoogte() const override { return hoogte_; }
    void Tekst(int x, int y, const QString& tekst, const Letter& letter) override;
    void Lijn(int x1, int y1, int x2, int y2) override;
    void Nieuwe_Pagina() override;
    void Einde() override;
    void Afbreken() override;

    const std::vector<Stuk>& Stukken() const { return stukken_; }
    int Paginas() const { return pagina_ + 1; }
    Staat Toestand() const { return staat_; }

protected:
    // The drawing area of the pages of `layout`.
    void Zet_Maat(const QPageLayout& layout);
    // Draws the recording on `apparaat`, a page of it for each page. Throws
    // dv::Fout when the device takes no painter or no further page (after
    // `afbreken`, which may drop the device's document).
    void Teken_Op(QPagedPaintDevice& apparaat, const std::function<void()>& afbreken = {}) const;

private:
    void Open_Vereist() const;

    int breedte_;
    int hoogte_;
    int pagina_ = 0;
    Staat staat_ = Staat::Open;
    std::vector<Stuk> stukken_;
};

// A recording sent to a QPrinter (an installed printer) when the document
// ends. The printer is set up for one copy, one-sided, upright,
// at 300 dots an inch (medium quality).
class Printerpagina final : public Opnamepagina {
public:
    explicit Printerpagina(std::unique_ptr<QPrinter> printer);
    ~Printerpagina() override;

    void Einde() override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// The page of the installed printer with this device name.
std::unique_ptr<Pagina> Maak_Printerpagina(const QString& apparaat);
// A page written as a PDF file at `pad`, A4 (or `papier`) with margins of
// 10 mm, when the document ends: the file is written whole or not at all (an
// older file at `pad` stays as it was).
std::unique_ptr<Pagina> Maak_Pdfpagina(const QString& pad, QPageSize::PageSizeId papier = QPageSize::A4);

// What the print jobs print on, given the device name of the printer found:
// by default `Maak_Printerpagina`. Tests set it.
std::function<std::unique_ptr<Pagina>(const QString& apparaat)>& Paginamaker();

} // namespace dv
