#pragma once
// The texts a window shows, for tests that look for texts that should not be
// there: `Schermteksten(venster)` gives every caption, label, button, group
// title, tab, menu item, tooltip, list header and window title in the window
// and the windows inside it, hidden ones included (a hidden view shows its
// texts as soon as it is chosen), each with the control's objectName path.
// `Opmaaklabels(venster)` gives each label that would read its text as markup
// (rich text) instead of showing it as written; `Getoonde_Tip` what a
// tooltip shows. Header-only; needs a QApplication.

#include "platform/ui/Opbouw.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTabBar>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeWidget>
#include <QWidget>

#include <utility>
#include <vector>

namespace dv::test {

// The objectName path of `w` below `venster` (the subwindow it lies in, when
// it lies in one, comes first).
inline QString Plek(const QObject* w, const QWidget* venster)
{
    QStringList delen;
    for (const QObject* d = w; d && d != venster; d = d->parent()) {
        if (!d->objectName().isEmpty() && !d->objectName().startsWith(u"qt_")) delen.prepend(d->objectName());
        if (qobject_cast<const QMdiSubWindow*>(d)) break;
    }
    if (delen.isEmpty()) delen << venster->objectName();
    return delen.join(u'/');
}

// (place, text) of every text `venster` and the windows inside it show.
inline std::vector<std::pair<QString, QString>> Schermteksten(const QWidget& venster)
{
    std::vector<std::pair<QString, QString>> teksten;
    const auto voeg = [&](const QObject* w, const QString& wat, const QString& tekst) {
        if (!tekst.trimmed().isEmpty()) teksten.emplace_back(Plek(w, &venster) + wat, tekst);
    };
    QList<QWidget*> widgets = venster.findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(&venster));
    for (const QWidget* w : widgets) {
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w)) voeg(w, QStringLiteral(" (title)"), w->windowTitle());
        voeg(w, QStringLiteral(" (tooltip)"), platform::Tiptekst(w->toolTip()));
        if (auto* l = qobject_cast<const QLabel*>(w)) voeg(w, {}, l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) voeg(w, {}, b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) voeg(w, {}, g->title());
        if (auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) {
                voeg(w, QStringLiteral(" (tab)"), t->tabText(i));
                voeg(w, QStringLiteral(" (tab tooltip)"), platform::Tiptekst(t->tabToolTip(i)));
            }
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) voeg(w, QStringLiteral(" (item)"), c->itemText(i));
        if (auto* lijst = qobject_cast<const QTreeWidget*>(w))
            for (int k = 0; k < lijst->columnCount(); ++k)
                voeg(w, QStringLiteral(" (column)"), lijst->headerItem()->text(k));
    }
    for (const QAction* a : venster.findChildren<QAction*>()) {
        voeg(a, {}, a->text());
        if (platform::Tiptekst(a->toolTip()) != a->text()) voeg(a, QStringLiteral(" (tooltip)"), platform::Tiptekst(a->toolTip()));
    }
    return teksten;
}

// Every label in `venster` that would show its text as markup.
inline QStringList Opmaaklabels(const QWidget& venster)
{
    QStringList gevonden;
    for (const QLabel* l : venster.findChildren<QLabel*>())
        if (!l->text().isEmpty() && (l->textFormat() == Qt::RichText ||
                                     (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))))
            gevonden << Plek(l, &venster) + QStringLiteral(": ") + l->text();
    return gevonden;
}

// What the user reads when `tip` pops up as the tooltip of `w`: the tip is
// shown as Qt shows a tooltip, and the text of its label is rendered as the
// label renders it (rich text through a text document). Empty when no tip
// came up.
inline QString Getoonde_Tip(QWidget* w, const QString& tip)
{
    QToolTip::showText(w->mapToGlobal(QPoint(2, 2)), tip, w);
    QString getoond;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(top);
        if (!label || !top->inherits("QTipLabel") || !label->isVisible()) continue;
        const bool rijk = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!rijk) {
            getoond = label->text();
        } else {
            QTextDocument document;
            document.setHtml(label->text());
            getoond = document.toPlainText();
        }
    }
    QToolTip::hideText();
    return getoond;
}

} // namespace dv::test
