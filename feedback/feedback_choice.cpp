/*
 * Turns a press into the next mark: Like pressed twice from None gives Like, then None.
 */
#include "feedback_choice.h"

namespace tabulon {

void FeedbackChoice::press(FeedbackMark panel, PointerButton button) {
    if (button != PointerButton::Left || panel == FeedbackMark::None) {
        return;
    }
    m_mark = m_mark == panel ? FeedbackMark::None : panel;
}

} // namespace tabulon
