/*
 * Sets up the day list and lets each Dagrij answer for texts and alignments from its own fields,
 * one bit per column in each mask. `data` answers from those fields and otherwise asks Qt.
 * `setData` keeps a value only while the row stands in no list and otherwise clears the column's
 * bit and hands the value to Qt. `Zet_Dagpad` stores a column's path as the shared folder plus the
 * name, and joins them only when the text is read.
 */
#include "Daglijst.h"

#include "core/Variabelen.h"

namespace dv {

Daglijst::Daglijst(QWidget* ouder) : Keuzelijst(ouder)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    Zonder_Huidige_Rij_Bij_Focus();
}

namespace {
bool Is_Tekst(int rol) { return rol == Qt::DisplayRole || rol == Qt::EditRole; }

QString Pad_Van(const QString& map, const QString& naam)
{
    QString pad;
    pad.reserve(map.size() + naam.size());
    pad += map;
    pad += naam;
    return pad;
}
} // namespace

QVariant Dagrij::data(int kolom, int rol) const
{
    if (kolom >= 0 && kolom < Kolommen) {
        const auto k = static_cast<std::size_t>(kolom);
        // Bit k of each mask stands for column k, and with Kolommen at 8 every bit fits in a
        // quint16.
        const auto bit = static_cast<quint16>(1u << k);
        // The path is tested before the plain text: a column from Zet_Dagpad has its bit set in
        // both masks, and teksten_ then holds only the name.
        if (Is_Tekst(rol) && (met_pad_ & bit)) return Pad_Van(map_, teksten_[k]);
        if (Is_Tekst(rol) && (met_tekst_ & bit)) return teksten_[k];
        if (rol == Qt::TextAlignmentRole && (met_uitlijning_ & bit))
            return QVariant::fromValue(Qt::Alignment(uitlijning_[k]));
    }
    return QTreeWidgetItem::data(kolom, rol);
}

void Dagrij::setData(int kolom, int rol, const QVariant& waarde)
{
    if (kolom >= 0 && kolom < Kolommen) {
        const auto k = static_cast<std::size_t>(kolom);
        const auto bit = static_cast<quint16>(1u << k);
        const bool eigen = !treeWidget(); // not yet in a list: nobody to tell
        if (Is_Tekst(rol)) {
            // Any new text ends a kept path for this column, so the folder is no longer put before
            // it.
            met_pad_ &= static_cast<quint16>(~bit);
            // Only a QString set before the row joins a list is kept here; any other type, even
            // when it is text, goes to Qt.
            if (eigen && waarde.metaType() == QMetaType::fromType<QString>()) {
                teksten_[k] = waarde.toString();
                met_tekst_ |= bit;
                return;
            }
            // The row's own text is dropped, so Qt's value answers from now on and the string's
            // memory is freed.
            met_tekst_ &= static_cast<quint16>(~bit);
            teksten_[k] = QString();
        } else if (rol == Qt::TextAlignmentRole) {
            if (eigen && waarde.metaType() == QMetaType::fromType<Qt::Alignment>()) {
                uitlijning_[k] = static_cast<quint16>(waarde.value<Qt::Alignment>().toInt());
                met_uitlijning_ |= bit;
                return;
            }
            met_uitlijning_ &= static_cast<quint16>(~bit);
        }
    }
    QTreeWidgetItem::setData(kolom, rol, waarde);
}

void Dagrij::Zet_Dagpad(int kolom, const QString& naam)
{
    // Once in a list, or for a column out of range, the full path goes to Qt through setText.
    if (treeWidget() || kolom < 0 || kolom >= Kolommen) {
        setText(kolom, Dagpad(naam));
        return;
    }
    const auto k = static_cast<std::size_t>(kolom);
    const auto bit = static_cast<quint16>(1u << k);
    // One column keeps its path this way: a path another column kept so is
    // made now, from its own folder.
    for (std::size_t ander = 0; ander < teksten_.size(); ++ander)
        if (ander != k && (met_pad_ & (1u << ander))) teksten_[ander] = Pad_Van(map_, teksten_[ander]);
    teksten_[k] = naam;
    met_tekst_ |= bit;
    // Only one column keeps a path at a time, because they all share map_.
    met_pad_ = bit;
    map_ = Dag_Map;
}

QString Dagpad(const QString& naam) { return Pad_Van(Dag_Map, naam); }

} // namespace dv
