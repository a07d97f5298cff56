#include "about/about_box.h"
#include "app_window_fixture.h"
#include "tests/support/modal.h"

#include <QAction>
#include <QLabel>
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
            QTest::keyClick(about.Label5, Qt::Key_Return);
            about.BitBtn1->click();
        });
        form->About1->trigger();
        EXPECT_TRUE(opened);
    }
    EXPECT_EQ(shell.opened, std::vector<std::string>(2, "https://www.brellax.example"));
    EXPECT_EQ(form->findChild<TAboutBox*>(), nullptr);
}

} // namespace
} // namespace tabulon
