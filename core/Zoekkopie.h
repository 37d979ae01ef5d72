#pragma once
// The food lists in lower case, for the search as the user types. A copy is
// made again only when its list has changed; the loaders make it together
// with the list, so that the first key of a search answers as fast as the
// next ones.

#include <QStringList>

namespace dv {

class Kleine_Letters {
public:
    // `lijst` with each line in lower case, made when `lijst` has changed
    // since the last call.
    const QStringList& van(const QStringList& lijst);
    // Whether the copy is that of `lijst` as it stands.
    bool actueel(const QStringList& lijst) const;

private:
    // A shared copy of the list: as long as it is kept, the list cannot
    // change in place without detaching, so equal data means an unchanged
    // list.
    QStringList bron_;
    QStringList klein_;
};

// The copies of DV_data.Default_list and DV_data.Custom_list.
Kleine_Letters& Zoekkopie_Standaard();
Kleine_Letters& Zoekkopie_Eigen();

} // namespace dv
