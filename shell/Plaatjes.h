#pragma once
// The program's own pictures, drawn with QPainter: the menu pictures, the
// toolbar pictures, the splash background and its step pictures. Every
// picture is simple line art made here; nothing is taken from elsewhere.

#include <QIcon>
#include <QRect>
#include <QPixmap>

class QLabel;
class QWidget;

namespace dv {

enum class Plaatje {
    Nieuw,         // a blank page
    Openen,        // a folder
    Opslaan,       // a disk
    Printen,       // a printer
    Profiel,       // a person
    Lijsten,       // a list of items
    Consumpties,   // a plate with knife and fork
    Dagboek,       // a book
    Uittreksel,    // a bar chart
    Trend,         // a line chart
    Rapport,       // a page with a globe
    Vergelijken,   // a balance
    Instellingen,  // a gear wheel
    Info,          // an "i" in a circle
    Bijwerken,     // a circle of two arrows
    Help,          // a "?" in a circle
    Wizard,        // a wand with a star
    Ochtend,       // a rising sun
    Middag,        // a full sun
    Avond,         // a moon
    Toevoegen,     // a plus
    Verwijderen,   // a cross
    Favoriet,      // a star
    Diagnose,      // a pulse line
    Vier_Schermen, // four window panes
    Alle_Schermen, // four panes with a small chart
    Standaard,     // panes with arrows back to their corner
};

// The picture drawn `grootte` pixels square; `gemarkeerd` draws it on a
// light frame (the menu picture of an item with a check mark).
QPixmap Teken_Plaatje(Plaatje plaatje, int grootte, bool gemarkeerd = false);
// A toolbar icon: the picture at 16, 24 and 32 pixels, with a grey version for
// the disabled button, drawn when the icon is first asked for (painted,
// measured), not when it is made.
QIcon Knop_Icoon(Plaatje plaatje);
// A menu item's picture pair: element 0 for the item without check mark,
// element 1 for the item with one.
QIcon Menu_Icoon(Plaatje plaatje);

// The white banner at the top of a dialog (`Pic_XP_infobar`) with its
// picture (`pic_mannetje`) and its word-wrapped text (`lbl_info`); places are
// in twips, the picture and text relative to the banner.
struct Infobalk {
    QLabel* Pic_XP_infobar;
    QLabel* pic_mannetje;
    QLabel* lbl_info;
};
Infobalk Maak_Infobalk(QWidget* ouder, Plaatje plaatje, const QRect& balk, const QRect& mannetje, const QRect& info);

// The program's own icon: a green apple with a leaf on a plate (16 to 64
// pixels). `Zet_Programma_Icoon` gives it to the application, so that every
// window and tool window shows it in its title bar.
QIcon Programma_Icoon();
void Zet_Programma_Icoon();

// The background of the splash and About window (426 x 379 pixels).
QPixmap Teken_Achtergrond(QSize grootte);
// A step picture of the splash (32 x 32): bereikt = the step reached.
QPixmap Teken_Stap(int stap, bool bereikt);

} // namespace dv
