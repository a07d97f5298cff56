#include "settings/colour_contrast.h"
#include "tests/support/fakes.h"
#include "ui/qt_colour.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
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

// What a radio button's or check box's indicator shows, measured on its painted pixels.
struct IndicatorContrast {
    // The indicator's rim against the face beside it.
    double edge = 1.0;
    // The most a pixel of the indicator changes when the control is checked.
    double state = 1.0;
};

QImage grabbed(QWidget& control, const QRect& area) {
    const QImage image = control.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    return image.copy(QRect(area.topLeft() * scale, area.size() * scale));
}

IndicatorContrast indicatorContrast(QAbstractButton& control, bool focused) {
    QStyleOptionButton option;
    option.initFrom(&control);
    const bool radio = qobject_cast<QRadioButton*>(&control) != nullptr;
    const QRect indicator = control.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &control);
    focused ? control.setFocus() : control.clearFocus();
    control.setChecked(false);
    // The indicator and two columns of the gap between it and its caption.
    const QRect area = indicator.adjusted(0, 0, 2, 0);
    const QImage unchecked = grabbed(control, area);
    control.setChecked(true);
    const QImage checked = grabbed(control, area);
    control.setChecked(false);

    IndicatorContrast measured;
    // The rim on the right of the middle row: the mark stays nearer the middle, and the focus
    // ring runs along the control's edges, over the indicator's left and top.
    const int middleRow = indicator.height() / 2;
    const ColourValue face = fromQColor(unchecked.pixelColor(unchecked.width() - 1, middleRow));
    const int rimFrom = indicator.width() / 2 + indicator.width() * 35 / 100;
    for (int x = 0; x < unchecked.width(); ++x) {
        for (int y = 0; y < unchecked.height(); ++y) {
            if (y == middleRow && x >= rimFrom && x < indicator.width()) {
                for (const QImage* image : {&unchecked, &checked}) {
                    measured.edge = std::max(
                        measured.edge, contrastRatio(fromQColor(image->pixelColor(x, y)), face));
                }
            }
            measured.state =
                std::max(measured.state, contrastRatio(fromQColor(unchecked.pixelColor(x, y)),
                                                       fromQColor(checked.pixelColor(x, y))));
        }
    }
    return measured;
}

// An indicator's rim stands out from the dialog's face, checked or not, focused or not, and so does
// its mark from the indicator's own face (WCAG 2.1, 1.4.11, asks 3:1 of both).
TEST(Indicators, RadioButtonsAndCheckBoxesStandOutInTheDarkLook) {
    test::RecordingMessages messages;
    applyCyanNightTheme(*qApp, messages);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* no = new QRadioButton(QStringLiteral("No"));
    // Alone, so that it can be cleared again.
    no->setAutoExclusive(false);
    auto* box = new QCheckBox(QStringLiteral("Ask weak facts more often"));
    layout->addWidget(no);
    layout->addWidget(box);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{no, box}) {
        for (const bool focused : {false, true}) {
            const IndicatorContrast measured = indicatorContrast(*control, focused);
            const std::string name = control->text().toStdString() + (focused ? ", focused" : "");
            EXPECT_GE(measured.edge, kLargeTextContrast) << name;
            EXPECT_GE(measured.state, kLargeTextContrast) << name;
        }
    }
}

} // namespace
} // namespace tabulon
