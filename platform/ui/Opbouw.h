#pragma once
// Building a window from its design: controls with their control names as
// objectName, placed in twips.

#include "platform/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <span>
#include <type_traits>

class QComboBox;
class QFrame;
class QLineEdit;
class QTabBar;

namespace dv::platform {

// Places `w` at the design's position and size, given in twips.
inline void Plaats(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(naarPixels(left), naarPixels(top), naarPixels(width), naarPixels(height));
}

// Return and the keypad's Enter on the focused `knop` press it, as Space
// does: a push or tool button acts on Enter in every window. One press is one
// click, however long the key is held: the presses the keyboard repeats never
// reach the button (Zet_Toetsherhaling). A disabled or hidden button does
// nothing.
void Zet_Enterdruk(QAbstractButton* knop);

// Alt+Down on the focused `knop` opens its drop-down menu, as a click on its
// arrow does, while it has a menu in the MenuButtonPopup mode (the menu may be
// given later); on any other tool button it does nothing.
void Zet_Menutoets(QToolButton* knop);

// An arrow key on the option button `optie` moves the focus to the next
// (Down, Right) or the previous (Up, Left) option of its group in the tab
// order, round at the ends, and chooses it, also when none of the group was
// chosen yet.
void Zet_Pijlkeuze(QRadioButton* optie);

// Tab and Shift+Tab into the group of the option button `optie` land on its
// chosen option: the chosen one is the group's one Tab stop while it can take
// the focus, whatever option had the focus last and however the choice was
// made (Qt makes the option that last had the focus the Tab stop, chosen or
// not, and at first the option that comes first). Without a chosen option
// Qt's rule stands.
void Zet_Tabkeuze(QRadioButton* optie);

// The text box `box` shows its text from its first character wherever the
// user is not typing in it. A text too long for the box that the program
// puts in it (setText) while the box does not have the focus, and the text
// of a box the focus leaves, show their beginning: Qt keeps the cursor at
// the end and scrolls the beginning of a long text out of sight, so that
// 10000000000 in a narrow box would read "0000000000". Tab into such a box
// selects its whole text as Qt does, but from the end, so that the
// beginning shows. What the user types, pastes or drops keeps its cursor;
// so does a box the focus leaves for another window or a menu over it, to
// which the user comes back where he was. The cursor of a box that shows
// all its text is left where Qt puts it.
void Zet_Beginzicht(QLineEdit* box);

// A new control of type W on `ouder`, named by its control name. A label
// shows its text as plain text: names, units, notes and server texts are
// never read as markup (a QLabel would take "<b>" as bold). A push or tool
// button acts on Enter when it has the focus (`Zet_Enterdruk`); a push button
// never makes itself a dialog's default, so that Enter in a box presses only
// the default that a window sets with setDefault. A tool button opens its
// drop-down menu on Alt+Down (`Zet_Menutoets`); an option button chooses
// with the arrow keys (`Zet_Pijlkeuze`) and is reached by Tab as its group's
// chosen option (`Zet_Tabkeuze`). A text box shows its text from the
// beginning where the user is not typing in it (`Zet_Beginzicht`).
template <class W>
W* Maak(QWidget* ouder, const QString& naam)
{
    auto* w = new W(ouder);
    w->setObjectName(naam);
    if constexpr (std::is_base_of_v<QLabel, W>) w->setTextFormat(Qt::PlainText);
    if constexpr (std::is_base_of_v<QPushButton, W>) w->setAutoDefault(false);
    if constexpr (std::is_base_of_v<QPushButton, W> || std::is_base_of_v<QToolButton, W>) Zet_Enterdruk(w);
    if constexpr (std::is_base_of_v<QToolButton, W>) Zet_Menutoets(w);
    if constexpr (std::is_base_of_v<QRadioButton, W>) {
        Zet_Pijlkeuze(w);
        Zet_Tabkeuze(w);
    }
    if constexpr (std::is_base_of_v<QLineEdit, W>) Zet_Beginzicht(w);
    return w;
}

// Ctrl+Tab and Ctrl+PageDown show the next page of the dialog whose tab strip
// is `strip`, Ctrl+Shift+Tab and Ctrl+PageUp the previous one (past the last
// page the first, and back), from wherever the focus stands in the dialog,
// just as a click on that page's tab does. `paginas` are the pages, by tab:
// when the focus stood on the page that goes, it moves to the first control
// of the page that comes; elsewhere it stays.
void Zet_Bladertoetsen(QTabBar* strip, std::span<QFrame* const> paginas);

// Shows `tekst` in the editable box `box` as the program's own text, not as a
// pick: the entry of exactly that text becomes the current one (its list
// opens on it), or none when no entry has it. Qt's box reports its text as a
// pick (activated) when it loses the focus or opens its list while the text
// differs from its current entry; so set, the box reports a pick only when
// the user makes one. The box goes without a completer, which would find an
// entry of the text in another case.
void Zet_Boxtekst(QComboBox* box, const QString& tekst);

// The pixel size a control was designed in, kept from the first time its
// font is fitted to a value (the program's fonts are sized in pixels).
inline int Eigen_Grootte(QWidget* w)
{
    static const char* const Eigen = "dv_eigen_grootte";
    if (!w->property(Eigen).isValid()) w->setProperty(Eigen, w->font().pixelSize());
    return w->property(Eigen).toInt();
}

// `letter` in the largest pixel size from `eigen` down to `kleinste`, a pixel
// smaller at a time, in which `past` (given the font) says that the text is
// whole; `kleinste` when none is.
template <class Past>
QFont Passende_Letter(QFont letter, int eigen, int kleinste, Past past)
{
    letter.setPixelSize(eigen);
    while (letter.pixelSize() > kleinste && !past(letter)) letter.setPixelSize(letter.pixelSize() - 1);
    return letter;
}

// Shows `tekst`, a value that the user's data decides (a total), whole in
// `label`: in the label's own size, or where that is too wide in the largest
// size, a pixel smaller at a time, in which it is whole. A number is never
// cut.
inline void Zet_Passend(QLabel* label, const QString& tekst)
{
    const int eigen = Eigen_Grootte(label);
    if (eigen > 0) {
        const int marge = label->margin();
        const int ruimte = label->contentsRect().adjusted(marge, marge, -marge, -marge).width();
        const QFont letter = Passende_Letter(label->font(), eigen, 1, [&](const QFont& f) {
            return QFontMetrics(f).size(Qt::TextExpandTabs, tekst).width() <= ruimte;
        });
        if (letter != label->font()) label->setFont(letter);
    }
    label->setText(tekst);
}

// The smallest size, in pixels, that a number box sets its number in: 7
// pixels, where digits can still be read.
inline constexpr int Kleinste_Getalletter = 7;

// What a number box shows of a number that is not whole even in the smallest
// size: nothing (a box that only shows a value), or its beginning in the
// smallest size (a box the user types in, where he must see what he types).
// Either way its tooltip holds the number.
enum class Te_Breed { Niet_Tonen, Begin_Tonen };

// Shows the number that the box `box` holds whole, never cut at either end
// (a right-aligned box would show its end): in the box's own size, or where
// that is too wide in the largest size down to `Kleinste_Getalletter` in
// which it is whole, measured against the room the box gives its text. A
// number that is not whole even there is shown as `te_breed` says: not at
// all (the box stays empty to the eye; its text is still its value), or from
// its first digit while the user is not typing in the box; its tooltip holds
// the number. Call it again when the box's frame changes; `Houd_Passend`
// calls it on every change of the text and of the box's size.
void Zet_Passend(QLineEdit* box, Te_Breed te_breed = Te_Breed::Niet_Tonen);
void Houd_Passend(QLineEdit* box, Te_Breed te_breed = Te_Breed::Niet_Tonen);

// `tekst` for a caption that takes "&" as the mark of a shortcut key (a group
// box's title, a button, a tab, a menu item): every "&" shows as itself.
inline QString Letterlijk(QString tekst) { return tekst.replace(u'&', QStringLiteral("&&")); }

// A tooltip shows its text as rich text whenever the text looks like markup
// (and would load an <img> from disk). `Platte_Tip` gives the tooltip that
// shows `tekst` exactly as it is, blanks and line breaks kept: a text that Qt
// would take as markup is escaped inside a paragraph that keeps its blanks,
// any other text stays as it is, so that a screen reader reads no markup.
// Every tooltip that can hold a name, a unit or a language text is set
// through it.
inline QString Platte_Tip(const QString& tekst)
{
    if (!Qt::mightBeRichText(tekst)) return tekst;
    return QStringLiteral("<p style=\"white-space:pre\">") + tekst.toHtmlEscaped() + QStringLiteral("</p>");
}
// Sets the tooltip of a widget or an action through Platte_Tip.
template <class T>
void Zet_Tip(T* w, const QString& tekst)
{
    w->setToolTip(Platte_Tip(tekst));
}

// The text a tooltip set through `Platte_Tip` shows (any other tooltip is
// returned as it is).
inline QString Tiptekst(QString tip)
{
    static const QString begin = QStringLiteral("<p style=\"white-space:pre\">");
    static const QString eind = QStringLiteral("</p>");
    if (!tip.startsWith(begin) || !tip.endsWith(eind)) return tip;
    tip = tip.sliced(begin.size(), tip.size() - begin.size() - eind.size());
    tip.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    tip.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    tip.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    tip.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return tip;
}

} // namespace dv::platform
