#pragma once

namespace tabulon {

// The mark the learner may set: at most one of "I like it!" and "I dislike it!".
enum class FeedbackMark { None, Like, Dislike };

// The pointer button of a press, as far as the choice panels care.
enum class PointerButton { Left, Right, Middle, Other };

// The two choice panels' state; the dialog draws each panel from it.
class FeedbackChoice {
public:
    FeedbackMark mark() const { return m_mark; }
    bool isChosen(FeedbackMark panel) const {
        return panel != FeedbackMark::None && m_mark == panel;
    }

    // A press on a panel (or its picture). Only the left button acts: on the chosen panel it
    // clears the mark, on the other it moves the mark there.
    void press(FeedbackMark panel, PointerButton button);

private:
    FeedbackMark m_mark = FeedbackMark::None;
};

} // namespace tabulon
