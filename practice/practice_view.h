#pragma once

#include "colour_text.h"

#include <array>
#include <string>

namespace tabulon {

// The controls of the main window that the practice loop shows, hides or enables.
enum class PracticeControl {
    Button1,
    Button2,
    Button3,
    Button4, // operations
    Button5,
    Button6,
    Button7, // levels
    Button8,
    Button9,
    Button10,
    Button11, // answers
    Button12, // "&Next >>>"
    Button13, // "<<< &Menu"
    BitBtn1,  // "M&ore"
};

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
    virtual void setAnswerCaptions(const std::array<std::string, 4>& captions) = 0;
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
