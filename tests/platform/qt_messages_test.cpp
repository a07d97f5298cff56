/*
 * Opens real message boxes and answers them from a handler that is set up beforehand, since the
 * calls that show a box block until it is closed. The handler copies what the box displayed, and
 * the test checks the copy afterwards.
 */
#include "platform/qt_messages.h"
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace tabulon {
namespace {

// Holds values rather than a pointer, because the box is closed by the time the test looks.
struct Seen {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList pictures; // the accessible names of the box's pictures
};

// Reads the next box as the user would see it and presses `button`.
void pressWhenShown(QMessageBox::StandardButton button, Seen& seen) {
    test::whenModal<QMessageBox>([&seen, button](QMessageBox& box) {
        seen = {box.windowTitle(), box.text(), box.textFormat(), box.icon(), {}};
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            // The box's texts are labels too; a pixmap tells the icon from them.
            if (!label->pixmap().isNull()) {
                seen.pictures.append(label->accessibleName());
            }
        }
        box.button(button)->click();
    });
}

TEST(QtMessages, TitledBoxesShowTheirCaptionAndPlainTextWithCarriageReturnsAsLineBreaks) {
    QtMessages messages(QStringLiteral("Tabulon"));
    Seen seen;
    pressWhenShown(QMessageBox::Ok, seen);
    // The tags must come out as typed, and the lone carriage return as a line feed.
    messages.titled(MessageIcon::Error, "Failure", "<b>Invalid</b>\rsecond line");
    EXPECT_EQ(seen.title, "Failure");
    EXPECT_EQ(seen.text, "<b>Invalid</b>\nsecond line");
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.pictures, QStringList{"Error"}) << "a screen reader reads the icon as a word";
}

TEST(QtMessages, AQuestionAnswersWhatTheUserChose) {
    QtMessages messages(QStringLiteral("Tabulon"));
    for (const auto& [button, answer] :
         {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        // Fresh for each answer, so the pictures of the first box don't add to those of the
        // second.
        Seen seen;
        pressWhenShown(button, seen);
        EXPECT_EQ(messages.question("Question", "Go on?"), answer);
        EXPECT_EQ(seen.title, "Question");
        EXPECT_EQ(seen.pictures, QStringList{"Question"});
    }
}

} // namespace
} // namespace tabulon
