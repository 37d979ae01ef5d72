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
} // namespace

QVariant Dagrij::data(int kolom, int rol) const
{
    if (kolom >= 0 && kolom < Kolommen) {
        const auto k = static_cast<std::size_t>(kolom);
        const auto bit = static_cast<quint16>(1u << k);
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
            if (eigen && waarde.metaType() == QMetaType::fromType<QString>()) {
                teksten_[k] = waarde.toString();
                met_tekst_ |= bit;
                return;
            }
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

QString Dagpad(const QString& naam)
{
    QString pad;
    pad.reserve(Dag_Map.size() + naam.size());
    pad += Dag_Map;
    pad += naam;
    return pad;
}

} // namespace dv
