/*
 * Drives the options dialog, TForm4, with mouse, keyboard, tooltip and accessibility events, and
 * compares its widgets and settings.ini with what a user should get. Some tests build the dialog
 * directly over a model made by modelWithSoundsIn(). Others open it from the main window through
 * Settings1, which returns only once the dialog has closed, so their steps are handed to whenModal
 * beforehand. Colour picks are answered by the fixture's scripted pickers, so nextColour must be
 * set before a swatch is pressed.
 */
#include "language/qt_translations.h"
#include "options/options_dialog.h"
#include "options/swatch_panel.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/app/app_window_fixture.h"
#include "tests/support/modal.h"
#include "tests/support/native_path.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QToolTip>

namespace tabulon {
namespace {

using test::whenModal;

class OptionsWindowTest : public test::AppWindowFixture {
protected:
    std::string settingsOnDisk() const { return programFolder.read("settings.ini"); }
    // Needs the session, so the tests call start() first. The model is built on typed, which a
    // further call replaces; the dialog from an earlier call should be gone by then, as it is in
    // the Escape test, where each pass of the loop ends its own dialog.
    std::unique_ptr<OptionsModel> modelWithSoundsIn(const std::string& soundFolder) {
        typed.emplace(session->SettingsFile(), soundFolder);
        return std::make_unique<OptionsModel>(*typed, sound, pickers);
    }

    // The right answer's text in lime over a lime shadow: hard to read on the practice screen.
    std::unique_ptr<TForm4> shownWithLimeOverLime() {
        // Written before start(), so that the program comes up with these colours.
        programFolder.write("settings.ini", "[Interface]\r\nPlay Sounds=Yes\r\n"
                                            "Correct Foreground Color=clLime\r\n"
                                            "Correct Background Color=clLime\r\n");
        start();
        // The dialog has both a Qt parent and a unique_ptr. The pointer must let go first: a child
        // deleted early takes itself off its parent's list, so the main window does not delete it
        // again.
        auto dialog =
            std::make_unique<TForm4>(modelWithSoundsIn("/opt/drill"), messages, form.get());
        dialog->show();
        return dialog;
    }

    // Kept in the fixture because the model works on it for as long as the dialog is open.
    std::optional<Settings> typed;
};

TEST_F(OptionsWindowTest, ShowsItsControlsInTheDesignedPlacesAndOrder) {
    start();
    TForm4 dialog(modelWithSoundsIn(test::nativePath("/opt/drill")), messages, form.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Options");
    EXPECT_EQ(dialog.size(), QSize(313, 227));
    EXPECT_EQ(dialog.Label11->text(), "Play sounds:");
    EXPECT_EQ(dialog.Label5->text(), "Wind:");
    EXPECT_EQ(dialog.Label9->text(), "Correct:");
    EXPECT_EQ(dialog.Label8->text(), "Wrong:");
    EXPECT_EQ(dialog.Label10->text(), "Next:");
    EXPECT_EQ(dialog.Button6->text(), "Open...");
    // Button, edit and speed button form one row: their heights of 20, 21 and 23 differ, so their
    // tops at 87, 86 and 85 are staggered to keep the middles within half a pixel.
    EXPECT_EQ(dialog.Button6->geometry(), QRect(244, 87, 60, 20));
    EXPECT_EQ(dialog.Edit7->geometry(), QRect(120, 86, 121, 21));
    EXPECT_EQ(dialog.SpeedButton3->geometry(), QRect(95, 85, 23, 23));
    EXPECT_EQ(dialog.Panel8->geometry(), QRect(254, 154, 17, 17));
    EXPECT_EQ(dialog.BitBtn1->text(), "OK");
    EXPECT_TRUE(dialog.BitBtn1->isDefault());
    EXPECT_TRUE(dialog.BitBtn1->font().bold());
    EXPECT_TRUE(dialog.RadioButton3->isChecked());
    // Button9 resets the model, and the edit, its tooltip and the speed button's tooltip must all
    // follow at once.
    QTest::mouseClick(dialog.Button9, Qt::LeftButton);
    const QString wind = QString::fromStdString(test::nativePath("/opt/drill/wind.wav"));
    EXPECT_EQ(dialog.Edit4->text(), wind);
    EXPECT_TRUE(dialog.Edit4->toolTip().contains(wind));
    EXPECT_TRUE(dialog.SpeedButton1->toolTip().contains("Play wind.wav"));

    // The focus chain also holds widgets that Tab skips, so only those with the TabFocus bit are
    // kept. The chain is a ring and has no end to test for; the count of 16 stops the walk. With
    // fewer stops it would come round and list RadioButton3 twice, which fails the comparison.
    std::vector<QWidget*> chain;
    for (QWidget* w = dialog.RadioButton3; chain.size() < 16; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            chain.push_back(w);
        }
    }
    EXPECT_EQ(chain, (std::vector<QWidget*>{
                         dialog.RadioButton3, dialog.RadioButton4, dialog.Edit4, dialog.Button3,
                         dialog.Edit8, dialog.Button7, dialog.Edit7, dialog.Button6, dialog.Edit9,
                         dialog.Button8, dialog.Button9, dialog.BitBtn1, dialog.BitBtn2,
                         dialog.SpeedButton1, dialog.SpeedButton2, dialog.SpeedButton3}));
}

// Four edits, four Open buttons and four speed buttons make the twelve.
TEST_F(OptionsWindowTest, NoDisablesExactlyTheTwelveSoundControls) {
    start();
    TForm4 dialog(modelWithSoundsIn("/opt/drill"), messages, form.get());
    dialog.show();
    QTest::mouseClick(dialog.RadioButton4, Qt::LeftButton);
    const QList<QWidget*> soundControls{
        dialog.Edit4,        dialog.Edit8,        dialog.Edit7,        dialog.Edit9,
        dialog.Button3,      dialog.Button7,      dialog.Button6,      dialog.Button8,
        dialog.SpeedButton1, dialog.SpeedButton2, dialog.SpeedButton3, dialog.SpeedButton4};
    // Goes over the dialog's direct children instead of the list alone, so a control that is
    // disabled by mistake fails as well. Widgets nested inside a control are left out.
    for (QWidget* control : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_EQ(control->isEnabled(), !soundControls.contains(control))
            << control->objectName().toStdString();
    }
    QTest::mouseClick(dialog.RadioButton3, Qt::LeftButton);
    for (QWidget* control : soundControls) {
        EXPECT_TRUE(control->isEnabled());
    }
}

// The click on Button9 gives each dialog unsaved changes, without which an unwanted write could go
// unnoticed. The copy of the file is taken after start(), so anything written at startup does not
// count.
TEST_F(OptionsWindowTest, EscapeAndTheCloseButtonWriteNothing) {
    start();
    const auto before = settingsOnDisk();
    for (bool escape : {true, false}) {
        TForm4 dialog(modelWithSoundsIn("/opt/drill"), messages, form.get());
        dialog.show();
        QTest::mouseClick(dialog.Button9, Qt::LeftButton);
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.close();
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(settingsOnDisk(), before);
}

TEST_F(OptionsWindowTest, AConfirmedColourReachesTheNextResult) {
    start();
    // Blue is the highest of the three bytes, so 0x0000FFFF is full green and full red.
    pickers.nextColour = 0x0000FFFF; // yellow
    // The lambda runs while trigger() below is still waiting on the dialog. It has to be set up
    // first and must end by closing the dialog.
    whenModal<TForm4>([](TForm4& dialog) {
        EXPECT_EQ(dialog.Panel5->colour(), QColor(Qt::green));
        QTest::mouseClick(dialog.Panel5, Qt::LeftButton);
        EXPECT_EQ(dialog.Panel5->colour(), QColor(Qt::yellow));
        // The preview label moves under the swatch of the pair being edited, so the equal x shows
        // which pair is on view.
        EXPECT_EQ(dialog.Label13->x(), dialog.Panel5->x()) << "the preview shows the picked pair";
        EXPECT_EQ(dialog.Label13->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    });
    form->Settings1->trigger();
    EXPECT_NE(settingsOnDisk().find("Correct Foreground Color=clYellow\r\n"), std::string::npos);

    // The main window, open all along, must use the new colour for the next right answer without a
    // restart.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QTest::mouseClick(rightAnswerButton(), Qt::LeftButton);
    EXPECT_EQ(form->Label2->palette().color(QPalette::WindowText), QColor(Qt::yellow));
}

TEST_F(OptionsWindowTest, AHardToReadColourWarnsOnItsSwatchUntilItReadsAgain) {
    const auto shown = shownWithLimeOverLime();
    TForm4& dialog = *shown;
    // A colour against itself has a contrast of 1:1, so the 1.2:1 here shows that the shadow is
    // not the only thing the text is measured against.
    const QString limeOverLime = QStringLiteral("Hard to read: contrast 1.2:1 (3:1 needed)");
    EXPECT_TRUE(dialog.Panel5->toolTip().contains(limeOverLime))
        << dialog.Panel5->toolTip().toStdString();
    // Only the text colour's swatch carries the warning. Panel6, the shadow half of the same pair,
    // stays quiet.
    for (SwatchPanel* quiet :
         {dialog.Panel3, dialog.Panel4, dialog.Panel6, dialog.Panel7, dialog.Panel8}) {
        EXPECT_TRUE(quiet->toolTip().isEmpty()) << quiet->objectName().toStdString();
    }
    // The help event is sent straight to the swatch, which spares the test the hover delay. The
    // tip may take a moment to show, hence the wait.
    const QPoint at = dialog.Panel5->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, dialog.Panel5->mapToGlobal(at));
    QApplication::sendEvent(dialog.Panel5, &help);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().contains(limeOverLime));
    QToolTip::hideText();

    // Changing the shadow on Panel6 must clear the warning on Panel5: a swatch's warning depends
    // on its partner too.
    pickers.nextColour = kColourBlack;
    QTest::mouseClick(dialog.Panel6, Qt::LeftButton);
    EXPECT_TRUE(dialog.Panel5->toolTip().isEmpty()) << "a black shadow sets lime off";

    // The text background is still the default white, so picking white for the text gives white
    // over white.
    pickers.nextColour = kColourWhite;
    QTest::mouseClick(dialog.Panel3, Qt::LeftButton);
    EXPECT_TRUE(dialog.Panel3->toolTip().contains("Hard to read")) << "white over white";
    QTest::mouseClick(dialog.Button9, Qt::LeftButton);
    EXPECT_TRUE(dialog.Panel3->toolTip().isEmpty()) << "the defaults read well";
}

// The warning speaks the learner's language, its ratio in the language's form.
TEST_F(OptionsWindowTest, AHardToReadColourWarnsInTheLearnersLanguage) {
    // Installed before the dialog builds its texts, and declared first so that it outlives the
    // dialog. The assertion after it keeps a missing translation from looking like a wrong text.
    const InstalledTranslations german("de", QStringLiteral(TABULON_TRANSLATIONS_DIR));
    ASSERT_TRUE(german.found());
    const auto shown = shownWithLimeOverLime();
    TForm4& dialog = *shown;
    // The accessible description carries the same warning as the tooltip, here with a decimal
    // comma.
    EXPECT_EQ(dialog.Panel5->accessibleDescription(),
              QStringLiteral("Schwer zu lesen: Kontrast 1,2:1 (3:1 n\u00F6tig)"));
}

// A screen reader finds a swatch as a button under its name and presses it as a click does.
TEST_F(OptionsWindowTest, AScreenReaderPicksAColourThroughTheSwatchsAction) {
    start();
    pickers.nextColour = 0x0000FFFF; // yellow
    whenModal<TForm4>([](TForm4& dialog) {
        // Qt keeps ownership of the interface, so the test does not delete it.
        QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(dialog.Panel5);
        EXPECT_EQ(swatch->role(), QAccessible::Button);
        EXPECT_EQ(swatch->text(QAccessible::Name), "Correct colour");
        swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(dialog.Panel5->colour(), QColor(Qt::yellow));
        // Leaves without OK; the dialog must close here or trigger() would not return.
        dialog.BitBtn2->click();
    });
    form->Settings1->trigger();
}

} // namespace
} // namespace tabulon
