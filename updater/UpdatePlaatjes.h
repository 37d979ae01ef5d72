#pragma once
// The updater's pictures, drawn by our own code: the logo beside the
// properties, the Update button's arrow and the window's icon.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace dv::update {

QPixmap Logo_Plaatje(QSize grootte);
QIcon Knop_Plaatje();
QIcon Pictogram();

} // namespace dv::update
