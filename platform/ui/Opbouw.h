#pragma once
// Building a window from its design: controls with their control names as
// objectName, placed in twips.

#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <type_traits>

namespace dv::platform {

// Places `w` at the design's position and size, given in twips.
inline void Plaats(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(naarPixels(left), naarPixels(top), naarPixels(width), naarPixels(height));
}

// Return and the keypad's Enter on the focused `knop` press it, as Space
// does: a push or tool button acts on Enter in every window. A disabled or
// hidden button does nothing.
void Zet_Enterdruk(QAbstractButton* knop);

// A new control of type W on `ouder`, named by its control name. A label
// shows its text as plain text: names, units, notes and server texts are
// never read as markup (a QLabel would take "<b>" as bold). A push or tool
// button acts on Enter when it has the focus (`Zet_Enterdruk`); a push button
// never makes itself a dialog's default, so that Enter in a box presses only
// the default that a window sets with setDefault.
template <class W>
W* Maak(QWidget* ouder, const QString& naam)
{
    auto* w = new W(ouder);
    w->setObjectName(naam);
    if constexpr (std::is_base_of_v<QLabel, W>) w->setTextFormat(Qt::PlainText);
    if constexpr (std::is_base_of_v<QPushButton, W>) w->setAutoDefault(false);
    if constexpr (std::is_base_of_v<QPushButton, W> || std::is_base_of_v<QToolButton, W>) Zet_Enterdruk(w);
    return w;
}

// `tekst` for a caption that takes "&" as the mark of a shortcut key (a group
// box's title, a button, a tab, a menu item): every "&" shows as itself.
inline QString Letterlijk(QString tekst) { return tekst.replace(u'&', QStringLiteral("&&")); }

// A tooltip shows its text as rich text whenever the text looks like markup
// (and would load an <img> from disk). `Platte_Tip` gives the tooltip that
// shows `tekst` exactly as it is, blanks and line breaks kept; every tooltip
// that can hold a name, a unit or a language text is set through it.
inline QString Platte_Tip(const QString& tekst)
{
    if (tekst.isEmpty()) return {};
    return QStringLiteral("<p style=\"white-space:pre\">") + tekst.toHtmlEscaped() + QStringLiteral("</p>");
}
inline void Zet_Tip(QWidget* w, const QString& tekst) { w->setToolTip(Platte_Tip(tekst)); }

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
