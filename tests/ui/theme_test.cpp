/*
 * Checks the dark theme and the visibility of keyboard focus on the shared application object. The
 * first test reads style and palette values and raises a tool tip. The second takes pictures of
 * controls without and with focus and measures the strongest contrast between matching pixels.
 * Both apply the theme themselves, so neither depends on the other having run.
 */
#include "settings/colour_contrast.h"
#include "tests/support/fakes.h"
#include "ui/qt_colour.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace tabulon {
namespace {

TEST(CyanNight, AppliesTheDarkLookAndQuickToolTips) {
    test::RecordingMessages messages;
    installToolTipTiming(*qApp);
    applyCyanNightTheme(*qApp, messages);
    EXPECT_TRUE(messages.errors.empty());
    // Read after the theme is applied, so the short delay must hold with the theme's style in
    // place.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1);
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 64);

    QPushButton button(QStringLiteral("Tip"));
    button.setToolTip(QStringLiteral("A tip"));
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // Sending the help event directly raises the tip without moving the mouse or waiting for the
    // delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&button, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "A tip");
    QToolTip::hideText();
}

// The most a pixel of the control's edge changes when the control takes the focus, as a
// contrast ratio: a focus mark that can be seen changes some of them by 3:1 or more.
double focusChange(QWidget& control) {
    // The control may already have the focus from the window's activation. Without this both
    // pictures could show the mark and the change would come out as none.
    control.clearFocus();
    const QImage before = control.grab().toImage();
    control.setFocus();
    const QImage after = control.grab().toImage();
    // Two equal colours have a contrast ratio of 1, so this is the result when nothing changes.
    double most = 1.0;
    // Samples the middle of the top, left and right edges, up to four pixels deep. In a control 80
    // wide the right-hand samples run from x = 79 down to 76.
    for (int inset = 0; inset < 4; ++inset) {
        for (const QPoint at :
             {QPoint(control.width() / 2, inset), QPoint(inset, control.height() / 2),
              QPoint(control.width() - 1 - inset, control.height() / 2)}) {
            most = std::max(most, contrastRatio(fromQColor(before.pixelColor(at)),
                                                fromQColor(after.pixelColor(at))));
        }
    }
    return most;
}

// The main window's light client area under the dark look, and the light look of Fusion.
TEST(FocusRing, MarksEveryKindOfFocusableControlInTheDarkAndTheLightLook) {
    test::RecordingMessages messages;
    applyCyanNightTheme(*qApp, messages);
    const QPalette dark = QApplication::palette();
    // This style object only supplies the light palette; it is not set on the window or its
    // controls.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    for (const auto& [look, palette, background] :
         {std::tuple{"dark", dark, QColor(0xF0, 0xF0, 0xF0)},
          std::tuple{"dark", dark, dark.color(QPalette::Window)},
          std::tuple{"light", light, light.color(QPalette::Window)}}) {
        QWidget window;
        QPalette shown = palette;
        shown.setColor(QPalette::Window, background);
        window.setPalette(shown);
        window.setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(&window);
        auto* button = new QPushButton(QStringLiteral("Addition"));
        auto* edit = new QLineEdit(QStringLiteral("/opt/wind.wav"));
        edit->setReadOnly(true);
        auto* radio = new QRadioButton(QStringLiteral("Yes"));
        auto* tool = new QToolButton;
        tool->setMinimumSize(23, 23);
        auto* link = new QLabel(QStringLiteral("www.brellax.example"));
        // A label takes no focus by default, so without a policy setFocus() would change nothing.
        link->setFocusPolicy(Qt::TabFocus);
        auto* chosen = new QLabel(QStringLiteral("I like it!"));
        chosen->setFocusPolicy(Qt::TabFocus);
        chosen->setAutoFillBackground(true);
        // Filled with the highlight colour, this label needs a focus mark that also stands out
        // from a selection.
        chosen->setBackgroundRole(QPalette::Highlight);
        const std::initializer_list<QWidget*> controls{button, edit, radio, tool, link, chosen};
        for (QWidget* control : controls) {
            layout->addWidget(control);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        // A control shows its focus only in the active window, so measuring earlier would find no
        // change.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (QWidget* control : controls) {
            EXPECT_GE(focusChange(*control), kLargeTextContrast)
                << look << " look on " << background.name().toStdString() << ": "
                << control->metaObject()->className();
        }
    }
}

} // namespace
} // namespace tabulon
