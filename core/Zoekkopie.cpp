#include "Zoekkopie.h"

namespace dv {

bool Kleine_Letters::actueel(const QStringList& lijst) const
{
    return lijst.constData() == bron_.constData() && lijst.size() == bron_.size() && klein_.size() == lijst.size();
}

const QStringList& Kleine_Letters::van(const QStringList& lijst)
{
    if (!actueel(lijst)) {
        bron_ = lijst;
        klein_.clear();
        klein_.reserve(lijst.size());
        for (const QString& regel : lijst) klein_.append(regel.toLower());
    }
    return klein_;
}

Kleine_Letters& Zoekkopie_Standaard()
{
    static Kleine_Letters kopie;
    return kopie;
}

Kleine_Letters& Zoekkopie_Eigen()
{
    static Kleine_Letters kopie;
    return kopie;
}

} // namespace dv
