#pragma once
// What the meal windows' source files share: DV_tb_maaltijd.cpp (the window:
// its controls, layout, panels, language and the values the totals write),
// Maaltijd_Lijst.cpp (the list rebuilt from the meal and its columns) and
// Maaltijd_Opdrachten.cpp (portions, keys, drag and drop, and combining the
// meal into one food item). They share the table of what differs per meal,
// the separators of the meal's lines, the list's columns and the list itself.

#include "DV_tb_maaltijd.h"

#include "core/DV_data.h"
#include "core/Variabelen.h"
#include "platform/ui/Focuslijst.h"
#include "platform/ui/Keuzelijst.h"
#include "platform/ui/Tekstdoel.h"

#include <QDrag>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QTreeWidget>

namespace dv {

// What differs between the three meal windows.
struct Maaltijdgegevens {
    const char* naam;             // control name of the window
    VensterId id;
    Scherm scherm;                // entry of Scherm_Indeling
    int dagdeel;                  // meal number: drag source and move target
    QStringList DV_data_t::*lijst; // the meal list
    float* open;                  // window-open flag
    float* info;                  // info-panel flag kept while the window is closed
    QString* selectie;            // the name last worked with
    int sectie;                   // language section of texts, tooltips and messages
    int kop;                      // caption text of Taal_Core
    int dropMelding;              // first text of the drop's limit message
    int teVeel;                   // text of a drop of more records than a drag carries
    int geweigerd;                // text of a drop of records a meal cannot take
    int samenstellen;             // first text of the compose messages
    const char* code;             // error code prefix
};

namespace maaltijdvenster {

inline const Maaltijdgegevens Maaltijden[] = {
    {"DV_tb_vochtend", VensterId::Vochtend, Scherm::Vochtend, 1, &DV_data_t::L_ochtend, &Open_Vochtend,
     &Info_Ochtend, &Selectie_Ochtend, 18, 15, 23, 51, 52, 38, "#F15-"},
    {"DV_tb_vmiddag", VensterId::Vmiddag, Scherm::Vmiddag, 2, &DV_data_t::L_middag, &Open_Vmiddag, &Info_Middag,
     &Selectie_Middag, 17, 16, 23, 48, 49, 38, "#F14-"},
    {"DV_tb_vavond", VensterId::Vavond, Scherm::Vavond, 3, &DV_data_t::L_avond, &Open_Vavond, &Info_Avond,
     &Selectie_Avond, 16, 17, 47, 50, 51, 35, "#F14-"},
};

// Whether each window shows its compose panel; kept for the program run,
// also while the window is closed.
inline float Toon_Samenstellen[3] = {0, 0, 0};

inline const Maaltijdgegevens& Gegevens_Van(Maaltijd m) { return Maaltijden[static_cast<int>(m)]; }

inline const QString CRLF = QStringLiteral("\r\n");
inline const QChar Half(0x00BD);
inline const QChar Driekwart(0x00BE);

// Column of the list: the name that finds a row's lines again.
constexpr int Kolom_Aantal = 1;
constexpr int Kolom_Naam = 2;
constexpr int Kolom_Eenheid = 3;

} // namespace maaltijdvenster

// The list of a meal window: it starts drags of its rows, takes drops and
// keys, and hands them to the window. With rows and none selected, its first
// Down, Up or Space (also with Shift or Ctrl) selects the row the focus
// stands on, the first (`Keuzelijst`), so that Delete and the keypad's + and
// - act on that row, also in a meal of one row.
class Consumptielijst final : public platform::Tekstdoel<platform::Keuzelijst<platform::Focuslijst<QTreeWidget>>> {
public:
    Consumptielijst(DV_tb_maaltijd* venster, QWidget* ouder) : Tekstdoel(ouder), venster_(venster)
    {
        setRootIsDecorated(false);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setAllColumnsShowFocus(true);
        setUniformRowHeights(true);
        setSortingEnabled(false);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::CopyAction);
        header()->setMinimumSectionSize(0);
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
    }

protected:
    void startDrag(Qt::DropActions) override
    {
        const QString tekst = venster_->LV_consumpties_OLEStartDrag();
        if (tekst.isEmpty()) return;
        auto* data = new QMimeData;
        data->setText(tekst);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        // Once the drag has ended, a "kill-" text dropped later is no longer
        // one of ours.
        Sleep_Dagdeel = 0;
    }

    bool Tekst_Gedropt(const QString& tekst, bool vanBuiten) override
    {
        return venster_->LV_consumpties_OLEDragDrop(tekst, vanBuiten);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        venster_->LV_consumpties_KeyDown(event->key(), event->modifiers());
        if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier)) venster_->LV_consumpties_KeyPress(1);
        Tekstdoel::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        venster_->LV_consumpties_Click();
    }

    // The list shows its focus on its current row: when Tab or Shift+Tab
    // brings the focus in, that row is scrolled into view, or the list would
    // take the focus with nothing to show it. A click is left alone: it
    // chooses the row under the mouse, which must not move away first.
    void focusInEvent(QFocusEvent* event) override
    {
        Tekstdoel::focusInEvent(event);
        if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) return;
        if (QTreeWidgetItem* rij = currentItem()) scrollToItem(rij);
    }

private:
    DV_tb_maaltijd* venster_;
};

} // namespace dv
