#include "feedback/choice_panel.h"
#include "feedback/feedback_form.h"
#include "feedback/qt_beeper.h"
#include "feedback/qt_busy_cursor.h"
#include "platform/qt_background_tasks.h"
#include "tests/support/fakes.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

namespace tabulon {
namespace {

using test::RecordingMessages;
using test::ScriptedFormPoster;

// The dialog over the platform's own beep, busy cursor and worker threads.
class FeedbackFormTest : public ::testing::Test {
protected:
    // Returns a maker and not a model, since a model needs its view and that exists only once the
    // dialog is being built. The maker holds a share of the poster and hands another to each
    // model, but it reaches the other services through this, so it must not outlive the fixture.
    FeedbackModelMaker over(std::shared_ptr<FormPoster> target,
                            std::string webHost = "www.brellax.example") {
        return [this, target = std::move(target), webHost](FeedbackView& view) {
            return std::make_unique<FeedbackModel>(
                view,
                FeedbackServices{messages, beeper, cursor, tasks, target,
                                 FeedbackSender{"BRELLAX - Tabulon", "3.3"}, webHost, "Tabulon"});
        };
    }
    // Opens the dialog as the active window, which the checks of focus need. A test that sends
    // passes the replies in the order in which the attempts will use them.
    std::unique_ptr<TFeedbackForm> shown(std::vector<ScriptedFormPoster::Reply> script = {}) {
        // Each call makes a new poster, so the member belongs to the dialog opened last.
        poster = std::make_shared<ScriptedFormPoster>(std::move(script));
        auto form = std::make_unique<TFeedbackForm>(over(poster), messages);
        form->show();
        QApplication::setActiveWindow(form.get());
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one
        // to return.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    // The dialogs refer to these services. As locals of the tests they are destroyed before the
    // fixture's members.
    RecordingMessages messages;
    QtBeeper beeper;
    QtBusyCursor cursor;
    QtBackgroundTasks tasks;
    std::shared_ptr<ScriptedFormPoster> poster;
};

TEST_F(FeedbackFormTest, OpensWithItsCaptionsEmptyAndNothingChosen) {
    auto form = shown();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tabulon feedback"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("We would really appreciate your feedback."));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("What did you like or dislike?"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("Include my e-mail:"));
    EXPECT_EQ(form->BitBtn1->text(), QStringLiteral("Send"));
    EXPECT_EQ(form->Panel4->caption(), QStringLiteral("I like it!"));
    EXPECT_EQ(form->Panel5->caption(), QStringLiteral("I dislike it!"));
    EXPECT_FALSE(form->Panel4->isChosen());
    EXPECT_FALSE(form->Panel5->isChosen());
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_FALSE(form->Image1->pixmap().isNull());
    EXPECT_FALSE(form->Image2->pixmap().isNull());
    EXPECT_FALSE(form->BitBtn1->icon().isNull());
    EXPECT_EQ(form->size(), QSize(525, 326));
    // The memo has the focus on opening, although the two panels come before it in the tab order.
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
}

TEST_F(FeedbackFormTest, TabVisitsTheControlsInOrderAndTheCaptionsNameTheirBoxes) {
    auto form = shown();
    std::vector<QWidget*> chain;
    // The focus chain is a ring that also holds widgets Tab passes over, so these are left out and
    // the walk ends at the fifth stop.
    for (QWidget* w = form->Panel4; chain.size() < 5; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            chain.push_back(w);
        }
    }
    EXPECT_EQ(chain, (std::vector<QWidget*>{form->Panel4, form->Panel5, form->Memo1, form->Edit1,
                                            form->BitBtn1}));
    EXPECT_EQ(form->Label2->buddy(), form->Memo1);
    EXPECT_EQ(form->Label3->buddy(), form->Edit1);
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             form->Panel4, form->Image1, form->Panel5, form->Image2, form->Memo1, form->Edit1}) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

// A screen reader finds each panel as a check box by its caption, and toggles it by its action.
TEST_F(FeedbackFormTest, AScreenReaderTogglesThePanelsByTheirAction) {
    auto form = shown();
    QAccessibleInterface* like = QAccessible::queryAccessibleInterface(form->Panel4);
    QAccessibleInterface* dislike = QAccessible::queryAccessibleInterface(form->Panel5);
    EXPECT_EQ(like->role(), QAccessible::CheckBox);
    EXPECT_EQ(like->text(QAccessible::Name), "I like it!");
    EXPECT_TRUE(like->state().checkable);
    EXPECT_FALSE(like->state().checked);
    dislike->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form->Panel5->isChosen());
    EXPECT_TRUE(dislike->state().checked);
    // The marks exclude each other: dislike is on, toggling like switches it off, and toggling
    // like once more leaves neither.
    like->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(like->state().checked);
    EXPECT_FALSE(dislike->state().checked);
    like->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(like->state().checked);
    EXPECT_EQ(form->model().choice().mark(), FeedbackMark::None);
}

TEST_F(FeedbackFormTest, PanelsAndPicturesToggleWithTheLeftButtonOnly) {
    auto form = shown();
    // Gives the state of both panels as like and dislike, so one comparison also shows that the
    // other panel followed.
    const auto chosen = [&form] {
        return std::pair{form->Panel4->isChosen(), form->Panel5->isChosen()};
    };
    QTest::mouseClick(form->Image1, Qt::LeftButton);
    EXPECT_EQ(chosen(), std::pair(true, false));
    // mouseClick aims at the widget's centre unless it is given a point, so the point picks the
    // spot on the panel that is hit.
    QTest::mouseClick(form->Panel5, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(chosen(), std::pair(false, true));
    // Dislike is chosen at this point, so a click that counted would show: one on Image2 would
    // clear it, and one on Panel4 would turn like on.
    QTest::mouseClick(form->Image2, Qt::RightButton);
    QTest::mouseClick(form->Panel4, Qt::MiddleButton, {}, QPoint(150, 20));
    QTest::mouseClick(form->Panel4, Qt::RightButton, {}, QPoint(150, 20));
    EXPECT_EQ(chosen(), std::pair(false, true));
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    EXPECT_EQ(chosen(), std::pair(false, false));
    EXPECT_EQ(form->model().choice().mark(), FeedbackMark::None);
    // The look follows the state: lowered in the highlight colour when chosen.
    QTest::mouseClick(form->Panel4, Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_EQ(form->Panel4->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(form->Panel4->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(form->Panel5->frameShadow(), QFrame::Raised);
}

TEST_F(FeedbackFormTest, TextBoxesKeepToTheirLimits) {
    auto form = shown();
    EXPECT_EQ(form->Edit1->maxLength(), 100);
    QTest::keyClicks(form->Edit1, QString(120, QLatin1Char('e')));
    EXPECT_EQ(form->Edit1->text().size(), 100);

    form->Memo1->setFocus();
    // 9990 letters leave room for ten of the thirteen typed characters: the digits fit and "xyz"
    // is dropped.
    form->Memo1->insertPlainText(QString(9990, QLatin1Char('a')));
    QTest::keyClicks(form->Memo1, QStringLiteral("0123456789xyz"));
    EXPECT_EQ(form->Memo1->toPlainText().size(), 10000);
    EXPECT_TRUE(form->Memo1->toPlainText().endsWith(QStringLiteral("a0123456789")));
    // A paste over the limit keeps what fits.
    form->Memo1->clear();
    // Here the limit is crossed by a single insertion, of which the first 10000 characters stay
    // and 50 are lost.
    form->Memo1->insertPlainText(QString(10050, QLatin1Char('b')));
    EXPECT_EQ(form->Memo1->toPlainText().size(), 10000);
}

// The first column, from the memo's left edge, that a text changes in the painted memo.
int firstGlyphColumn(QPlainTextEdit& memo, const QString& text) {
    // Paints the memo twice, empty and with the text, and compares the pixels. The frame and
    // background are the same in both pictures, so only the text counts, and going column by
    // column makes the first difference the leftmost one.
    memo.clear();
    const QImage empty = memo.grab().toImage();
    memo.setPlainText(text);
    const QImage written = memo.grab().toImage();
    for (int x = 0; x < written.width(); ++x) {
        for (int y = 0; y < written.height(); ++y) {
            if (written.pixel(x, y) != empty.pixel(x, y)) {
                // The picture is in device pixels. At a ratio of 2, column 18 is column 9 of the
                // widget.
                return static_cast<int>(x / written.devicePixelRatio());
            }
        }
    }
    // Reached when the text changes no pixel; -1 then fails a check for a least margin.
    return -1;
}

// The memo fills the dialog's width, and its text keeps a margin from the memo's left edge.
TEST_F(FeedbackFormTest, TheMemoTextStandsInsideItsBox) {
    auto form = shown();
    QPlainTextEdit& memo = *form->Memo1;
    EXPECT_EQ(memo.x(), 0);
    EXPECT_EQ(memo.width(), form->width());
    // Kept to show that the margin lies inside the memo and does not come from moving or shrinking
    // it.
    const QRect geometry = memo.geometry();
    // Without the focus the memo draws no cursor, which would blink in the way.
    form->Edit1->setFocus();
    EXPECT_GE(firstGlyphColumn(memo, QStringLiteral("Idea")), 8);
    EXPECT_EQ(memo.geometry(), geometry);
}

TEST_F(FeedbackFormTest, EnterInTheMemoStartsANewLineAndNoButtonIsDefault) {
    auto form = shown();
    // A push button in a QDialog is autoDefault unless told otherwise, and Return in the address
    // box would then press Send.
    EXPECT_FALSE(form->BitBtn1->isDefault());
    EXPECT_FALSE(form->BitBtn1->autoDefault());
    QSignalSpy clicks(form->BitBtn1, &QPushButton::clicked);
    QTest::keyClicks(form->Memo1, QStringLiteral("one"));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QTest::keyClicks(form->Memo1, QStringLiteral("two"));
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("one\ntwo"));
    // A line edit passes Return on to its dialog, which presses the default button if it has one.
    // Here nothing is pressed and the dialog stays open.
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FeedbackFormTest, EscapeClosesFromTheMemoTheAddressAndSend) {
    // Escape closes the dialog, so each control gets a new one. Text is typed first to show that
    // an unsent message does not hold it open.
    for (const char* name : {"Memo1", "Edit1", "BitBtn1"}) {
        auto form = shown();
        QTest::keyClicks(form->Memo1, QStringLiteral("typed"));
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(name));
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible()) << name;
        EXPECT_EQ(form->result(), QDialog::Rejected) << name;
    }
    EXPECT_TRUE(poster->posts.empty());
}

TEST_F(FeedbackFormTest, ABlankMemoSendsNothing) {
    auto form = shown();
    QTest::mouseClick(form->Image1, Qt::LeftButton);
    // Spaces alone count as blank, even with a mark chosen.
    QTest::keyClicks(form->Memo1, QStringLiteral("   "));
    // The focus is moved off the memo first, so finding it there afterwards shows that Send put it
    // back.
    form->Edit1->setFocus();
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
    EXPECT_TRUE(poster->posts.empty());
    EXPECT_TRUE(messages.titledBoxes.empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FeedbackFormTest, TheMessageIsSentAsTyped) {
    auto form = shown({ScriptedFormPoster::answer("OK")});
    // QTextDocument::toPlainText turns no-break spaces into plain ones, so a message taken from
    // there would fail the check for the bytes C2 A0, their UTF-8 form.
    const QString nbsp(QChar(0x00A0));
    QTest::keyClicks(form->Memo1, nbsp + QStringLiteral("Great") + nbsp + QStringLiteral("game"));
    QTest::keyClick(form->Memo1, Qt::Key_Return);
    QTest::keyClicks(form->Memo1, QStringLiteral("two") + nbsp);
    // Shift+Return puts a line separator into the paragraph where Return starts a new one. Both
    // must be sent as CR LF.
    QTest::keyClick(form->Memo1, Qt::Key_Return, Qt::ShiftModifier);
    // The two plain spaces at the end are cut before sending, while the no-break space at the
    // start of the message stays.
    QTest::keyClicks(form->Memo1, QStringLiteral("three  "));
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    // The post runs on a worker thread and its result needs the event loop, which qWaitFor keeps
    // running for up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.titledBoxes.empty(); }, 10000));
    ASSERT_EQ(poster->posts.size(), 1u);
    ASSERT_EQ(poster->posts[0].lines.size(), 4u);
    EXPECT_EQ(poster->posts[0].lines[3],
              "feedback=\xC2\xA0Great\xC2\xA0game\r\ntwo\xC2\xA0\r\nthree");
}

// Answers once the test lets it, as a slow server would.
class GatedPoster final : public FormPoster {
public:
    std::string post(const std::string& address, const std::vector<std::string>&,
                     std::int32_t) override {
        // Runs on a worker thread. The address is noted before the wait, and the wait gives up the
        // mutex so that open() can take it.
        std::unique_lock lock(m_mutex);
        addresses.push_back(address);
        // Testing m_open covers a gate opened before the post arrives, which then passes straight
        // through, and wakeups without a cause.
        m_opened.wait(lock, [this] { return m_open; });
        return "OK";
    }
    void open() {
        {
            // The flag changes under the mutex, so a post cannot miss the notification between
            // testing the flag and going to sleep. The lock ends before notify_all, so a woken
            // thread need not wait for it.
            const std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }
    // Filled by the worker under the mutex; the test reads it without the lock after the attempt
    // has ended.
    std::vector<std::string> addresses;

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    // Nothing sets this back, so one call of open() lets all later posts through as well.
    bool m_open = false;
};

TEST_F(FeedbackFormTest, WhileSendingTheDialogTakesNoInputAndStaysOpen) {
    auto gated = std::make_shared<GatedPoster>();
    TFeedbackForm form(over(gated), messages);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClicks(form.Memo1, QStringLiteral("Great"));
    QTest::keyClicks(form.Edit1, QStringLiteral(" me@example.com"));
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);

    // The post is held at the gate, so these checks see the dialog while it is sending.
    EXPECT_FALSE(form.isEnabled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The close event and Escape reach a QDialog by different ways, so both are tried, and neither
    // may close it.
    EXPECT_FALSE(form.close());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    gated->open();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.titledBoxes.empty(); }, 10000));
    EXPECT_EQ(messages.titledBoxes.front().caption, "Success");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // One address means one attempt: an answer of "OK" is not followed by a second post. The
    // default host becomes part of an https address.
    EXPECT_EQ(gated->addresses,
              std::vector<std::string>{"https://www.brellax.example/php/feedback.php"});
}

TEST_F(FeedbackFormTest, AFailedSendKeepsEverythingAndGivesTheInputBack) {
    // The first attempt fails and the second is answered "ok", which still ends in Failure: the
    // lower-case word does not count as the "OK" of a message sent.
    auto form = shown({ScriptedFormPoster::failure("refused"), ScriptedFormPoster::answer("ok")});
    QTest::mouseClick(form->Image2, Qt::LeftButton);
    QTest::keyClicks(form->Memo1, QStringLiteral("Too slow"));
    QTest::keyClicks(form->Edit1, QStringLiteral("me@example.com"));
    // A disabled widget cannot keep the focus, so the check below shows that it was put back on
    // Send once the dialog was enabled again.
    form->BitBtn1->setFocus();
    QTest::keyClick(form->BitBtn1, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.titledBoxes.empty(); }, 10000));
    EXPECT_EQ(messages.titledBoxes.front().caption, "Failure");
    EXPECT_EQ(poster->posts.size(), 2u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtn1);
    EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("Too slow"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("me@example.com"));
    EXPECT_TRUE(form->Panel5->isChosen());
}

TEST_F(FeedbackFormTest, TheDialogMayGoWhileAnAttemptRuns) {
    auto gated = std::make_shared<GatedPoster>();
    {
        // The dialog lives in this block only, so it is destroyed while its post still waits at
        // the gate.
        TFeedbackForm form(over(gated, "host"), messages);
        form.show();
        QTest::keyClicks(form.Memo1, QStringLiteral("Great"));
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        EXPECT_FALSE(form.isEnabled());
    }
    // The busy cursor belongs to the whole application, so it has to go with the dialog although
    // no answer has come.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    gated->open();
    // The attempt ends on its thread; its answer finds no dialog and is dropped.
    EXPECT_TRUE(QTest::qWaitFor([&gated] { return gated.use_count() == 1; }, 10000));
    // Delivers whatever the worker left in the event queue, so that a late answer would show up as
    // a message box below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.titledBoxes.empty());
}

} // namespace
} // namespace tabulon
