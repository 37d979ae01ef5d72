#pragma once
// What a box accepts: one rule for each kind of box, whatever route the text
// takes into it. Typed keys, a dead key or an input method's text, a paste
// (Ctrl+V, Shift+Insert, the middle button, the box's menu) and a dropped
// text all keep the characters that typing keeps, a separator entered as
// typing enters it, up to the box's limit; when nothing is left, the box
// stays as it was. A text the program puts in stays whole.

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>

class QLineEdit;
class QWidget;

namespace dv::platform {

enum class Invoersoort {
    Tekst,    // stored text: every character Windows-1252 holds
    Veld,     // a field of the settings file: the same but for its separators "½" and "¾"
    Cijfers,  // whole numbers: the digits
    Decimaal, // decimal numbers: the digits, and "." and "," as the locale's separator
};

// What a box of `soort` keeps of `tekst`: the characters it accepts, "." and
// "," written as the locale's decimal separator in a decimal box (dropped
// when that separator is neither).
QString Toegelaten(QStringView tekst, Invoersoort soort);

// Makes `box` accept only what `soort` keeps, by every route, and no more
// than `limiet` characters (0: no limit); a longer text the program put in
// stays whole and can be shortened.
void Zet_Invoer(QLineEdit* box, Invoersoort soort, int limiet = 0);
// A box of stored text: `Zet_Invoer` with `Invoersoort::Tekst`.
void Zet_Typlimiet(QLineEdit* box, int limiet = 0);
// A box that takes no typing (a list to choose from): every key with a
// character is dropped, except Tab, Escape and Enter.
void Zet_Geen_Typen(QWidget* box);

// A box of several lines of stored text (notes, remarks): no character
// outside Windows-1252 and at most `Zet_Limiet` characters, by every route.
// Enter types a line break, which counts; Tab moves on where the box is set
// so.
// A box with a rule of its own (the diary) gives its own `Passend`.
class Tekstvlak : public QPlainTextEdit {
public:
    explicit Tekstvlak(QWidget* ouder = nullptr) : QPlainTextEdit(ouder) {}
    void Zet_Limiet(int limiet) { limiet_ = limiet; }
    int Limiet() const { return limiet_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* bron) const override;
    void insertFromMimeData(const QMimeData* bron) override;

    // What the box keeps of `tekst`, cut to what fits in place of the
    // selection; `geplakt`: a paste or a drop, not typed.
    virtual QString Passend(QStringView tekst, bool geplakt) const;

private:
    int limiet_ = 0;
};

} // namespace dv::platform
