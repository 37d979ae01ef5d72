#include "Lettertypen.h"

#include "Focusstijl.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

namespace dv::platform {

namespace {
QFont Letter(const QString& familie, QFont::StyleHint soort, qreal punten)
{
    QFont f(familie);
    f.setStyleHint(soort);
    f.setPixelSize(Punten_Naar_Pixels(punten));
    // Vertical hinting only: the advances of the glyphs stay the design's, so
    // a text measures the same on the screen and in a headless test.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}
} // namespace

int Punten_Naar_Pixels(qreal punten) { return static_cast<int>(std::lround(punten * 96.0 / 72.0)); }

QFont Besturingsletter(qreal punten)
{
    return Letter(QStringLiteral("Liberation Sans"), QFont::SansSerif, punten);
}

QFont Serifletter(qreal punten) { return Letter(QStringLiteral("Liberation Serif"), QFont::Serif, punten); }

void Zet_Lettertypen()
{
    Zet_Focusstijl();
    const QFont letter = Besturingsletter();
    QApplication::setFont(letter);
    // The desktop's theme may give classes of widgets fonts of their own
    // (menus, message boxes, title bars, tooltips); they take the program's.
    for (const char* klasse : {"QMenu", "QMenuBar", "QMessageBox", "QMessageBoxLabel", "QTipLabel", "QStatusBar",
                               "QMdiSubWindowTitleBar", "QDockWidgetTitle", "QHeaderView", "QAbstractItemView",
                               "QListView", "QTreeView", "QComboMenuItem", "QComboLineEditFont", "QLabel",
                               "QPushButton", "QToolButton", "QCheckBox", "QRadioButton", "QGroupBox", "QTabBar",
                               "QLineEdit", "QTextEdit", "QPlainTextEdit", "QAbstractSpinBox", "QSmallFont",
                               "QMiniFont"})
        QApplication::setFont(letter, klasse);
}

} // namespace dv::platform
