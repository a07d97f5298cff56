/*
 * Carries out the dialog's steps between the view and the request functions. A press changes the
 * choice and redraws both panels. send() checks the memo and the address, then hands the posting
 * to the background tasks; finishSending takes the answer, or an empty one if the start failed.
 * m_sending covers that whole time and blocks a second send.
 */
#include "feedback_model.h"

#include "beeper.h"
#include "busy_cursor.h"
#include "email_check.h"
#include "platform/background_tasks.h"
#include "platform/messages.h"
#include "text/translatable.h"

#include <utility>

namespace tabulon {

std::string feedbackCaption(const std::string& productName, std::string_view pattern) {
    return fillIn(pattern, {productName});
}

FeedbackModel::FeedbackModel(FeedbackView& view, FeedbackServices services)
    : m_view(view), m_services(std::move(services)) {}

FeedbackModel::~FeedbackModel() {
    // finishSending won't run for a model that is gone, so the cursor's pending show() is undone
    // here.
    if (m_sending) {
        m_services.cursor.restore();
    }
}

void FeedbackModel::pressLike(PointerButton button) {
    press(FeedbackMark::Like, button);
}

void FeedbackModel::pressDislike(PointerButton button) {
    press(FeedbackMark::Dislike, button);
}

void FeedbackModel::press(FeedbackMark panel, PointerButton button) {
    m_choice.press(panel, button);
    m_view.showMark(m_choice.mark());
}

void FeedbackModel::send() {
    if (m_sending) {
        return;
    }
    const std::string memo = m_view.memoText();
    const std::string message = assembleFeedbackMessage(m_choice.mark(), memo);
    if (trimText(memo).empty()) {
        m_view.focusMemo();
        m_services.beeper.beep();
        return;
    }
    const std::string email = trimText(m_view.emailText());
    if (!email.empty() && !IsValidEmail(email)) {
        m_view.focusEmail();
        m_services.messages.titled(MessageIcon::Error, TABULON_TR("tabulon", "Failure"),
                                   TABULON_TR("tabulon", "Invalid e-mail address!"));
        return;
    }

    m_sending = true;
    m_services.cursor.show();
    m_view.setWaiting(true);
    auto answer = std::make_shared<std::string>();
    try {
        // The posting task captures copies and shared pointers but not `this`, so it can run on
        // after the model is destroyed. The answer string is shared by both lambdas: the first
        // writes it, the second reads it.
        m_services.tasks.run(
            [answer, poster = m_services.poster, endpoint = m_services.webHost + kFeedbackPath,
             lines = feedbackRequestLines(m_services.sender, message, email)] {
                *answer = postFeedback(*poster, endpoint, lines);
            },
            [this, answer, alive = std::weak_ptr<const bool>(m_alive)] {
                if (!alive.expired()) {
                    finishSending(*answer);
                }
            });
    } catch (...) {
        // No attempt could start: not delivered.
        finishSending({});
    }
}

void FeedbackModel::finishSending(const std::string& answer) {
    m_services.cursor.restore();
    m_view.setWaiting(false);
    // Cleared before the messages, because the form refuses to close while isSending() is true;
    // after a failure the user can then close it or send again.
    m_sending = false;
    if (isFeedbackDelivered(answer)) {
        m_services.messages.titled(
            MessageIcon::Information, TABULON_TR("tabulon", "Success"),
            TABULON_TR("tabulon", "Your feedback is received.\r\rThank you!"));
        m_view.closeForm();
    } else {
        m_services.messages.titled(
            MessageIcon::Error, TABULON_TR("tabulon", "Failure"),
            TABULON_TR("tabulon", "Something went wrong. Your feedback could not be delivered.\r\r"
                                  "Please try again later."));
    }
}

} // namespace tabulon
