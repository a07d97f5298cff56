#include "qt_colour.h"

namespace tabulon {

namespace {

constexpr ColourValue kSystemColourFlag = 0xFF000000;
constexpr ColourValue kColourNone = 0x1FFFFFFF;
constexpr ColourValue kColourDefault = 0x20000000;

// The display elements by index, mapped to the nearest palette role.
QPalette::ColorRole roleOfSystemColour(ColourValue index) {
    switch (index) {
    case 5:  // window
    case 12: // application workspace
        return QPalette::Base;
    case 8: // window text
        return QPalette::Text;
    case 15: // button face
    case 4:  // menu
    case 30: // menu bar
        return QPalette::Button;
    case 18: // button text
    case 7:  // menu text
        return QPalette::ButtonText;
    case 13: // highlight
    case 29: // menu highlight
    case 2:  // active caption
        return QPalette::Highlight;
    case 14: // highlight text
    case 9:  // caption text
        return QPalette::HighlightedText;
    case 16: // button shadow
        return QPalette::Dark;
    case 20: // button highlight
        return QPalette::Light;
    case 21: // 3D dark shadow
        return QPalette::Shadow;
    case 22: // 3D light
        return QPalette::Midlight;
    case 23: // tooltip text
        return QPalette::ToolTipText;
    case 24: // tooltip background
        return QPalette::ToolTipBase;
    case 26: // hot light
        return QPalette::Link;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(ColourValue colour, const QPalette& palette) {
    if (colour == kColourNone) {
        return Qt::transparent;
    }
    if (colour == kColourDefault) {
        return palette.color(QPalette::WindowText);
    }
    if ((colour & kSystemColourFlag) == kSystemColourFlag) {
        const ColourValue index = colour & 0xFF;
        if (index == 17) { // grey text
            return palette.color(QPalette::Disabled, QPalette::Text);
        }
        return palette.color(roleOfSystemColour(index));
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

ColourValue fromQColor(const QColor& colour) {
    return colourFromRgb(static_cast<std::uint8_t>(colour.red()),
                         static_cast<std::uint8_t>(colour.green()),
                         static_cast<std::uint8_t>(colour.blue()));
}

} // namespace tabulon
