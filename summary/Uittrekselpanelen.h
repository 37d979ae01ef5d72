#pragma once
// The pieces the day summary and the multi-day summary share: the frame of
// the window (toolbar of four view buttons, status bar of three panels, the
// relayout when the frame resizes the inside), the bars of recommended
// against used, the top-five pie with its legend, the consumption list and
// the recommendation menu. Each window supplies its own language items,
// error codes and calls; the logic lives here once.

#include "Daguittreksel_Reken.h"

#include "core/Declarations_language_vars.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace dv::uittreksel {

// Twips to whole pixels, and a design box (twips) to a widget's geometry.
int Px(double twips);
void Zet(QWidget* w, const Vlak& v);
// The small serif face the value boxes and captions are printed in.
QFont Serif(double punten);

// ---- Painted pieces ---------------------------------------------------------

// A piece of a bar: left end, middle or right end, shaded as a raised bar.
class Balkstuk final : public QWidget {
public:
    enum Soort { Links, Midden, Rechts };
    Balkstuk(QWidget* ouder, Soort soort, QColor kleur) : QWidget(ouder), soort_(soort), kleur_(kleur) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Soort soort_;
    QColor kleur_;
};

// A field a value text is printed on, 20 twips left and above its first line.
// The text is printed in the field's size, or where it is wider than the room
// the field shows of it (its width, within its panel: a full bar takes the
// field past the panel's edge) in the largest size, half a point smaller at a
// time, in which it is whole: a number is never cut.
class Tekstveld final : public QWidget {
public:
    using QWidget::QWidget;
    void Zet_Tekst(const QString& tekst, double punten);
    void Zet_Punten(double punten) { punten_ = punten; }
    // Places the field for its design box `veld` (twips on the panel).
    void Plaats(const Vlak& veld);
    QString Tekst() const { return tekst_; }
    // The width of the field that its panel shows, and the font the text is
    // printed in there.
    int Ruimte() const;
    QFont Letter() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString tekst_;
    double punten_ = 7;
};

// The pie's drawing surface.
class Taartvlak final : public QWidget {
public:
    using QWidget::QWidget;
    void Wis() { punten_.clear(); update(); }
    void Teken(const Taartpunt& punt) { punten_.push_back(punt); update(); }
    const std::vector<Taartpunt>& Punten() const { return punten_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<Taartpunt> punten_;
};

// ---- The bars ---------------------------------------------------------------

// The panel `Pic_Behoefte` with its seven rows: per row the recommended bar
// (`pic_nl`, `pic_n`, `pic_nr`) and the used bar (`pic_gl`, `pic_g`,
// `pic_gr`), each with its value box (`Pic_nt`, `Pic_gt`), and the row
// captions printed on the panel.
class Behoeftepaneel final : public QWidget {
public:
    explicit Behoeftepaneel(QWidget* ouder);

    // Lays the rows out for the panel's present size and hides the bars.
    // `kader` the width of the value boxes (0 the day summary's own),
    // `punten` their text size, `namen` the row captions (none when empty).
    void Plaats_Balken(bool klein, int kader, double punten, const QStringList& namen);
    // Sizes the bars for `gebruikt` against `aanbevolen`, writes the value
    // boxes and the tooltips and shows the bars. Throws where the texts
    // cannot be made; the panel is then left as the throw found it.
    void Teken_Balken(const Voedingsvector& aanbevolen, const Voedingsvector& gebruikt, const Balktaal& taal,
                      double punten);
    // New texts for the captions printed, in their places (a new language).
    void Zet_Bijschriften(const QStringList& namen);

    // Captions and their tops (twips); empty in the small layout.
    std::vector<std::pair<QString, double>> bijschriften;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Zet_Rijen(bool verbergen);

    std::array<std::array<Balkstuk*, 6>, 7> stukken_{}; // nl, n, nr, gl, g, gr per row
    std::array<Tekstveld*, 7> nt_{};
    std::array<Tekstveld*, 7> gt_{};
    Balkindeling balken_;
};

// ---- The top five -----------------------------------------------------------

// The panel `Pic_top5`: the legend `Pic_legenda` (title `lbl_soort`, swatches
// `lbl_piecolor`(0..5), texts `lbl_piename`(0..5)) and beside it the pie
// `Graph_pie` with the message `lbl_leeg` over it.
class Top5paneel final : public QWidget {
public:
    // `legendaBreedte` the legend's designed width (twips).
    Top5paneel(QWidget* ouder, int legendaBreedte);

    // Lays legend, pie and message out for the panel's present size: the
    // legend as designed at the left, the pie in the rest, 20 twips apart.
    void Plaats();
    void Zet_Titel(const QString& titel);
    // Fewer than six items: the message in place of the pie, ": -" in the
    // legend; the swatches keep their colours.
    void Toon_Leeg(const Top5& top);
    // The legend and the six slices; an error in one slice is reported with
    // `foutcode` and ends that slice only.
    void Teken(const Top5& top, const QString& foutcode);

    QLabel* lbl_soort = nullptr;
    QLabel* lbl_leeg = nullptr;
    Taartvlak* Graph_pie = nullptr;

private:
    void Plaats_Legenda();
    void Plaats_Leeg();
    // A legend entry whose name shows in part (cut at 30 characters, or a
    // word wider than the legend) names it whole as its tooltip; one shown
    // whole has none.
    void Zet_Naamtips(const Top5& top);

    int legendaBreedte_;
    QWidget* Pic_legenda = nullptr;
    std::array<QLabel*, 6> lbl_piename{};
    std::array<QLabel*, 6> lbl_piecolor{};
};

// ---- The consumption list ---------------------------------------------------

// The list view `LV_uittreksel` on `ouder`: report view without border,
// clickable headers that run `kolomklik` with the column (0-based).
QTreeWidget* Nieuwe_Consumptielijst(QWidget* ouder, const std::function<void(int)>& kolomklik);
// Fills the list anew: the twelve headers and the rows, the number columns
// right-aligned. `voortgang` (may be empty) hears the index of each row made.
void Vul_Consumptielijst(QTreeWidget* lijst, const QStringList& koppen, const std::vector<QStringList>& rijen,
                         const std::function<void(qsizetype)>& voortgang = {});

// The name and the cell of nutrient `code` of every row, in the list's
// present order: what the top five is made of.
std::vector<std::pair<QString, QString>> Top5_Rijen(const QTreeWidget* lijst, int code);

// ---- The recommendation menu ------------------------------------------------

// Adds `aantal` items to `menu`, named `naam`(1) .. (aantal); the positions
// in `scheidingen` are dividers. A click runs `klik` with the position.
std::vector<QAction*> Vul_Menu(QMenu* menu, const QString& naam, int aantal, std::initializer_list<int> scheidingen,
                               const std::function<void(int)>& klik);
// The texts of the recommendation menu (man, woman, a divider, six age
// groups, a divider, the own targets) from section `T`: `man` and `man` + 1,
// the six groups from `leeftijd`, the own targets `eigen`.
void Zet_Aanbevelingsmenu(const std::vector<QAction*>& items, const TaalSectie& T, int man, int leeftijd, int eigen);
// A choice in the recommendation menu (1-based position): gender or age group.
void Kies_Aanbeveling(Behoeftekeuze& keuze, int positie);

// ---- The frame --------------------------------------------------------------

inline constexpr int Toolbar_Hoogte = 380; // twips

// The inside of a summary window (objectName `naam`_inhoud) with its toolbar
// `Toolbar` and status bar `StatusBar` of three panels
// `StatusBar_Panel`(1..3). When the window's frame resizes the inside while
// the window is open, `herschik` runs under the error code `foutcode`; the
// window's own resize to its bounds does not start it again. Status panel
// `rekpaneel` (0-based; -1 none) takes the room the others leave.
class Uittrekselkader final : public QObject {
public:
    Uittrekselkader(QWidget* venster, const QString& naam, const float* openVlag, QString foutcode,
                    std::function<void()> herschik, int rekpaneel = -1);

    // View button `i` (0-based, named `Toolbar`_i+1), checkable, with a
    // drop-down `menu` where it has one; a click runs `klik` with i + 1.
    QToolButton* Maak_Knop(int i, QMenu* menu, Qt::ToolButtonStyle stijl, const std::function<void(int)>& klik);
    // Resizes the window to `breedte` x `hoogte` (twips) where it differs,
    // without a relayout of its own.
    void Begrens(int breedte, int hoogte);
    // Lays the toolbar (`Toolbar_Hoogte` twips) across the top of the inside
    // and the status bar across its bottom; gives the status bar's height in
    // pixels.
    int Plaats_Balken();

    QWidget* inhoud = nullptr;
    QToolBar* Toolbar = nullptr;
    std::array<QToolButton*, 4> knoppen{};
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 3> Panelen{};

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* venster_;
    const float* openVlag_;
    QString foutcode_;
    std::function<void()> herschik_;
    bool begrenzen_ = false;
};

} // namespace dv::uittreksel
