#include "tests/support/fakes.h"
#include "ui/theme.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

TEST(CyanNight, AppliesTheDarkLookAndQuickToolTips) {
    test::RecordingMessages messages;
    installToolTipTiming(*qApp);
    applyCyanNightTheme(*qApp, messages);
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1);
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 64);

    QPushButton button(QStringLiteral("Tip"));
    button.setToolTip(QStringLiteral("A tip"));
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&button, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "A tip");
    QToolTip::hideText();
}

} // namespace
} // namespace tabulon
