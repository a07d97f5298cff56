#include "theme.h"

#include "platform/messages.h"
#include "settings/colour_contrast.h"
#include "text/translatable.h"
#include "ui/qt_colour.h"
#include "ui/theme_indicators.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

namespace tabulon {

namespace {

constexpr int kToolTipShowDelayMs = 1;
constexpr int kToolTipStayMs = 10000;

class ToolTipTimingStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kToolTipShowDelayMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt hides a tip after a time that grows with its length; ours stay for a fixed 10 s.
class ToolTipDuration final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && !widget->toolTip().isEmpty()) {
                const auto* help = static_cast<QHelpEvent*>(event);
                QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(),
                                   kToolTipStayMs);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Styles draw keyboard focus faintly or not at all on coloured faces (the main window's dark
// buttons on its light client area, a chosen feedback panel, a label). Once the control that has
// the focus has painted itself, a ring goes round its edge: the highlight colour between two
// lines of black or white, whichever stands out from the highlight more, so that some line of it
// stands out from any face and any background.
class FocusRing final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            widget->update();
            return false;
        case QEvent::Paint:
            if (!showsRing(*widget)) {
                return false;
            }
            // QWidget::event is protected; through QObject it paints the control as usual.
            static_cast<QObject*>(widget)->event(event);
            drawRing(*widget);
            return true;
        default:
            return false;
        }
    }

private:
    static bool showsRing(const QWidget& widget) {
        return widget.hasFocus() && !widget.isWindow() && (widget.focusPolicy() & Qt::TabFocus);
    }

    static void drawRing(QWidget& widget) {
        const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
        const ColourValue shown = fromQColor(highlight);
        const QColor edge = contrastRatio(shown, kColourBlack) >= contrastRatio(shown, kColourWhite)
                                ? QColor(Qt::black)
                                : QColor(Qt::white);
        QPainter painter(&widget);
        fillBand(painter, widget.rect(), 0, 1, edge);
        fillBand(painter, widget.rect(), 1, 2, highlight);
        fillBand(painter, widget.rect(), 3, 1, edge);
    }

    // Fills a band `width` pixels wide along the inside of `rect`, `inset` pixels in from it.
    static void fillBand(QPainter& painter, const QRect& rect, int inset, int width,
                         const QColor& colour) {
        const QRect band = rect.adjusted(inset, inset, -inset, -inset);
        if (band.width() <= 2 * width || band.height() <= 2 * width) {
            return;
        }
        painter.fillRect(band.left(), band.top(), band.width(), width, colour);
        painter.fillRect(band.left(), band.bottom() - width + 1, band.width(), width, colour);
        painter.fillRect(band.left(), band.top() + width, width, band.height() - 2 * width, colour);
        painter.fillRect(band.right() - width + 1, band.top() + width, width,
                         band.height() - 2 * width, colour);
    }
};

QPalette cyanNightPalette() {
    const QColor night(0x1b, 0x23, 0x2b);
    const QColor panel(0x24, 0x2e, 0x38);
    const QColor base(0x12, 0x18, 0x1e);
    const QColor text(0xe6, 0xf1, 0xf5);
    const QColor cyan(0x2a, 0xd4, 0xe0);
    const QColor muted(0x7a, 0x8a, 0x96);

    QPalette palette;
    palette.setColor(QPalette::Window, night);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, panel);
    palette.setColor(QPalette::ToolTipBase, panel);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, panel);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, cyan);
    palette.setColor(QPalette::Highlight, cyan);
    palette.setColor(QPalette::HighlightedText, base);
    palette.setColor(QPalette::Link, cyan);
    palette.setColor(QPalette::Light, QColor(0x3a, 0x48, 0x55));
    palette.setColor(QPalette::Midlight, QColor(0x30, 0x3c, 0x47));
    palette.setColor(QPalette::Dark, QColor(0x10, 0x15, 0x1a));
    palette.setColor(QPalette::Mid, QColor(0x1a, 0x21, 0x28));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, muted);
    }
    return palette;
}

} // namespace

void installToolTipTiming(QApplication& app) {
    app.installEventFilter(new ToolTipDuration(&app));
}

void installFocusRing(QApplication& app) {
    app.installEventFilter(new FocusRing(&app));
}

void applyCyanNightTheme(QApplication& app, Messages& messages) {
    installFocusRing(app);
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion == nullptr) {
        messages.error(TABULON_TR(
            "tabulon", "The style \"Cyan Night\" can't be applied; the default look is used."));
        app.setStyle(new ToolTipTimingStyle());
        return;
    }
    app.setStyle(new ToolTipTimingStyle(new IndicatorStyle(fusion)));
    app.setPalette(cyanNightPalette());
}

} // namespace tabulon
