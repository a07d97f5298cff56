#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace tabulon {
namespace {

// A minimum size given once the window is up is bounded as the fit bounds it; within a size the
// window was given, it leaves the window as the fit made it.
TEST(ScreenFitTest, AMinimumGivenAfterTheFitGivesWayToTheStartingSizeAndTheScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    struct Case {
        const char* what;
        QSize minimum;
        std::optional<QSize> outer;
        // The outer size the minimum comes down to, frame included.
        QSize boundOuter;
    };
    const Case cases[] = {
        {"smaller than both", QSize(120, 80), QSize(400, 300), QSize(10000, 10000)},
        {"wider than the starting size", QSize(900, 80), QSize(400, 300), QSize(400, 10000)},
        {"larger than the screen", screen * 2, std::nullopt, screen},
    };
    for (const Case& c : cases) {
        QWidget window;
        fitOnScreen(window, c.outer);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.what;
        const QSize fitted = window.size();
        const QSize frame = window.frameGeometry().size() - fitted;
        setFittedMinimumSize(window, c.minimum, c.outer);
        EXPECT_EQ(window.minimumSize(), c.minimum.boundedTo(c.boundOuter - frame)) << c.what;
        if (c.outer) {
            EXPECT_EQ(window.size(), fitted) << c.what;
        }
    }
}

} // namespace
} // namespace tabulon
