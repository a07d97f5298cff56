#pragma once

#include "feedback_choice.h"
#include "feedback_request.h"
#include "text/translatable.h"

#include <memory>
#include <string>
#include <string_view>

namespace tabulon {

class BackgroundTasks;
class Beeper;
class BusyCursor;
class FormPoster;
class Messages;

// The Feedback dialog as its steps see it.
class FeedbackView {
public:
    virtual ~FeedbackView() = default;
    // The memo's text, lines broken by line feeds.
    virtual std::string memoText() const = 0;
    virtual std::string emailText() const = 0;
    // Draws both choice panels: `mark`'s panel chosen, the other not.
    virtual void showMark(FeedbackMark mark) = 0;
    // A control that can't take the focus keeps things as they are.
    virtual void focusMemo() = 0;
    virtual void focusEmail() = 0;
    // While waiting for the script the dialog takes no input and can't be closed.
    virtual void setWaiting(bool waiting) = 0;
    virtual void closeForm() = 0;
};

struct FeedbackServices {
    Messages& messages;
    Beeper& beeper;
    BusyCursor& cursor;
    // Where the two attempts run, so that the windows stay painted meanwhile.
    BackgroundTasks& tasks;
    // Shared with the attempts, which may outlive the dialog.
    std::shared_ptr<FormPoster> poster;
    FeedbackSender sender;
    // The maker's web site, host name only.
    std::string webHost;
    std::string productName;
};

// The window caption: the product name and " feedback", or the pattern's translation filled
// with the name.
inline constexpr const char* kFeedbackCaptionPattern = TABULON_TR("tabulon", "%1 feedback");
std::string feedbackCaption(const std::string& productName,
                            std::string_view pattern = kFeedbackCaptionPattern);

// The Feedback dialog's steps: the choice panels and sending. Nothing is kept between
// openings.
class FeedbackModel {
public:
    FeedbackModel(FeedbackView& view, FeedbackServices services);
    // Gone while the attempts still run: their answer is dropped, the cursor restored.
    ~FeedbackModel();

    std::string caption(std::string_view pattern = kFeedbackCaptionPattern) const {
        return feedbackCaption(m_services.productName, pattern);
    }
    const FeedbackChoice& choice() const { return m_choice; }
    // Presses on the "I like it!" and the "I dislike it!" panel or picture.
    void pressLike(PointerButton button);
    void pressDislike(PointerButton button);

    // An empty memo beeps and a malformed address is refused, both without posting; otherwise
    // the attempts run in the background and the dialog waits for them, then says whether the
    // feedback arrived, and closes when it did.
    void send();
    bool isSending() const { return m_sending; }

private:
    void press(FeedbackMark panel, PointerButton button);
    void finishSending(const std::string& answer);

    FeedbackView& m_view;
    FeedbackServices m_services;
    FeedbackChoice m_choice;
    bool m_sending = false;
    // The runner of the attempts outlives the dialog; an answer that comes back once the model
    // is gone finds this expired and is dropped.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

} // namespace tabulon
