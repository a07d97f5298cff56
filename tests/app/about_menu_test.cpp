/*
 * Opens the About window from the main window's menu, in one test by triggering the action and in
 * the other through the accessibility interface. The window is modal, so each test first tells
 * whenModal what to do inside it. That callback also closes the window, which lets the call that
 * opened it return.
 */
#include "about/about_box.h"
#include "app_window_fixture.h"
#include "tests/support/modal.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tabulon {
namespace {

using test::whenModal;

class AboutMenuTest : public test::AppWindowFixture {};

TEST_F(AboutMenuTest, AboutOpensAFreshWindowOverTheSessionsNameAndLinks) {
    start();
    for (int opening = 0; opening < 2; ++opening) {
        bool opened = false;
        whenModal<TAboutBox>([this, &opened](TAboutBox& about) {
            opened = true;
            EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tabulon"));
            EXPECT_EQ(about.Label2->text().toStdString(),
                      "Tabulon " + session->identity().AppVersionText);
            about.Label5->setFocus();
            // Return on the focused label opens the home page once in each round, which gives the
            // two addresses checked below.
            QTest::keyClick(about.Label5, Qt::Key_Return);
            about.BitBtn1->click();
        });
        form->About1->trigger();
        EXPECT_TRUE(opened);
    }
    EXPECT_EQ(shell.opened, std::vector<std::string>(2, "https://www.brellax.example"));
    EXPECT_EQ(form->findChild<TAboutBox*>(), nullptr);
}

// A screen reader presses the item through its action; the menu closes as on a click.
TEST_F(AboutMenuTest, AnItemPressedByAScreenReaderClosesTheMenu) {
    start();
    form->BitBtn1Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PopupMenu1->isVisible(); }));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->PopupMenu1);
    QAccessibleInterface* about = nullptr;
    for (int i = 0; i < menu->childCount(); ++i) {
        if (menu->child(i)->text(QAccessible::Name) == QStringLiteral("About...")) {
            about = menu->child(i);
        }
    }
    ASSERT_NE(about, nullptr);
    // Starts as true so that the test also fails if the About window never appears.
    bool menuOpen = true;
    whenModal<TAboutBox>([&](TAboutBox& box) {
        // Read while the About window is still up: the menu must have closed before it, not along
        // with it.
        menuOpen = form->PopupMenu1->isVisible();
        box.BitBtn1->click();
    });
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(menuOpen);
}

} // namespace
} // namespace tabulon
