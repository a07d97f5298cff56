#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace tabulon {

// A picture of our own, drawn afresh at a pixel ratio so that it stays sharp. Read through Qt's
// image plugin, so that the SVG code is loaded only when a picture is shown.
QPixmap renderPicture(const QString& resource, const QSize& size, qreal pixelRatio);

} // namespace tabulon
