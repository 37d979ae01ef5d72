#include "Invoer.h"

#include "core/Omgeving.h"
#include "platform/Codec1252.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace dv {

namespace {

// The keys that move the focus (Tab, Backtab), close the dialog (Escape) or
// press its default button (Enter, Return): they carry a text, but they are
// no characters of the box, and no filter drops them.
bool Is_Bedieningstoets(const QKeyEvent* toets)
{
    switch (toets->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    default: return false;
    }
}

class Toetsfilter final : public QObject {
public:
    Toetsfilter(QLineEdit* box, Toetsen soort) : QObject(box), box_(box), soort_(soort) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* toets = static_cast<QKeyEvent*>(event);
        const QString tekst = toets->text();
        if (tekst.isEmpty() || (toets->modifiers() & Qt::ControlModifier) || Is_Bedieningstoets(toets)) return false;
        if (soort_ == Toetsen::Geen) return true;
        if (tekst.size() != 1) return true;
        const QChar c = tekst[0];
        if (c == u'\b' || (c >= u'0' && c <= u'9')) return false;
        if (soort_ == Toetsen::Decimaal && (c == u'.' || c == u',')) {
            const QString teken = Get_Decimaal_Teken();
            if (teken == u"," || teken == u".") box_->insert(teken);
        }
        return true;
    }

private:
    QLineEdit* box_;
    Toetsen soort_;
};

class Notitiefilter final : public QObject {
public:
    Notitiefilter(QPlainTextEdit* box, int limiet) : QObject(box), box_(box), limiet_(limiet) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* toets = static_cast<QKeyEvent*>(event);
        const QString tekst = toets->text();
        if (tekst.isEmpty() || (toets->modifiers() & Qt::ControlModifier) || tekst == u"\b") return false;
        // Enter types a line break here, which the limit counts; Tab and
        // Shift+Tab move the focus on and Escape closes the dialog, at the
        // limit too.
        switch (toets->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape: return false;
        default: break;
        }
        if (!platform::isIn1252(QStringView(tekst))) return true;
        return box_->toPlainText().size() >= limiet_ && !box_->textCursor().hasSelection();
    }

private:
    QPlainTextEdit* box_;
    int limiet_;
};

} // namespace

void Zet_Toetsfilter(QLineEdit* box, Toetsen soort) { box->installEventFilter(new Toetsfilter(box, soort)); }

void Zet_Typlimiet(QPlainTextEdit* box, int limiet) { box->installEventFilter(new Notitiefilter(box, limiet)); }

} // namespace dv
