#pragma once

#include <QProxyStyle>

namespace tabulon {

// Radio buttons and check boxes whose indicators can be seen on any face: a rim in the text colour
// round a face of the base colour, and the mark in the highlight colour, or in the text colour
// where the highlight would not stand out from the base by 3:1; a disabled one in the disabled
// text colour. Everything else is the base style's.
class IndicatorStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace tabulon
