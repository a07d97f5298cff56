#pragma once

#include "text/translatable.h"

#include <cstdint>
#include <string>

namespace tabulon {

// What a sprint's summary shows, like the Statistics window.
struct SprintSummary {
    std::string planName;
    std::string right;         // the score: questions right at the first try
    std::string wrong;         // questions missed
    std::int32_t medianMs = 0; // per question solved; 0 when none was
    std::string best;          // the best score so far, this sprint's included
    bool newBest = false;
};

// The parts of the main window that only a practice plan uses. Implemented by the main window;
// tests record it.
class PlanView {
public:
    virtual ~PlanView() = default;

    // The running plan's name over the question; empty hides it.
    virtual void showPlanName(const std::string& name) = 0;
    // The time left (and the best score of a sprint); empty hides it.
    virtual void showTimeLeft(const std::string& text) = 0;
    // Tells a screen reader, politely, without moving the focus.
    virtual void announce(const std::string& text) = 0;
    // While on, the keyboard belongs to the typed answer (the question holds the focus, so no
    // button takes a Space or an Enter meant for the answer).
    virtual void takeTypedAnswers(bool on) = 0;
    // While on, the window calls PracticeSession::tick() a few times a second.
    virtual void setTicking(bool on) = 0;
    // Shows the summary modally and returns once it is closed.
    virtual void showSprintSummary(const SprintSummary& summary) = 0;
    // A text the logic marked, in the learner's language; `count` picks a plural form.
    virtual std::string shown(const char* text, std::int32_t count) const {
        return untranslated(text, count);
    }
};

} // namespace tabulon
