#pragma once

#include "arithmetic/operation.h"
#include "question_generator.h"
#include "settings/colour_text.h"

#include <array>
#include <string>

namespace tabulon {

// The controls of the main window that the practice loop shows, hides or enables, by role.
enum class PracticeControl {
    Operation1, // addition, subtraction, multiplication, division
    Operation2,
    Operation3,
    Operation4,
    Level1, // easy, medium, hard
    Level2,
    Level3,
    Answer1, // the four answer choices, left to right
    Answer2,
    Answer3,
    Answer4,
    Next, // closes the question and shows the next one
    Menu, // drops the set and returns to the menu
    More, // opens the menu of commands
};
inline constexpr std::size_t kPracticeControlCount = 14;

// The buttons are in the order of the operations' and levels' numbers.
constexpr PracticeControl operationButton(Operation operation) {
    return static_cast<PracticeControl>(static_cast<int>(PracticeControl::Operation1) +
                                        number(operation) - 1);
}
constexpr PracticeControl levelButton(Level level) {
    return static_cast<PracticeControl>(static_cast<int>(PracticeControl::Level1) + number(level) -
                                        1);
}
// Answer n, counted from 1.
constexpr PracticeControl answerButton(int n) {
    return static_cast<PracticeControl>(static_cast<int>(PracticeControl::Answer1) + n - 1);
}

// What the Statistics window shows at the end of a set.
struct StatisticsReport {
    std::string total;
    std::string right;
    std::string wrong;
    std::string success; // e.g. "70 %"
};

// The screen as the practice loop drives it. Implemented by the main window; tests record it.
class PracticeView {
public:
    virtual ~PracticeView() = default;

    // The question label and its shadow copy.
    virtual void setQuestionText(const std::string& text) = 0;
    virtual void setQuestionColours(ColourValue foreground, ColourValue shadow) = 0;
    // The result word and its shadow: text, colours, centred by its own width, then shown.
    virtual void showResult(const std::string& word, ColourValue foreground,
                            ColourValue shadow) = 0;
    virtual void hideResult() = 0;

    virtual void setControlVisible(PracticeControl control, bool visible) = 0;
    virtual void setAnswerCaptions(const AnswerChoiceList& captions) = 0;
    virtual void setNextEnabled(bool enabled) = 0;
    // "&Next >>>" becomes the button that Enter presses, for the rest of the run.
    virtual void makeNextDefault() = 0;

    // Lets the window paint and handle queued input before the handler returns.
    virtual void processPendingMessages() = 0;
    // Runs the window's layout pass as after a change of size.
    virtual void layOut() = 0;
    // Shows the Statistics window modally and returns once it is closed.
    virtual void showStatistics(const StatisticsReport& report) = 0;
};

} // namespace tabulon
