/*
 * Keeps a panel's chosen state, its colours and bevel, and what assistive technology hears about
 * it in step. setChosen is the one place that changes the state; it stores the flag first, then
 * derives the look and announces the change. The panel handles no input itself: presses, including
 * the Space key sent by the accessible action, are left to whoever filters its events.
 */
#include "choice_panel.h"

#include "ui/accessible_factory.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace tabulon {

namespace {

// A screen reader meets the panel as what it is, a choice that a press turns on and off (the
// other one off), and presses it as Space does.
class ChoicePanelAccessible final : public QAccessibleWidget {
public:
    explicit ChoicePanelAccessible(ChoicePanel* panel)
        : QAccessibleWidget(panel, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const ChoicePanel*>(widget())->isChosen();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName != toggleAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // sendEvent delivers before it returns, so an event on the stack is enough. It passes
        // through the panel's event filters like a real key press.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &space);
    }
};

} // namespace

ChoicePanel::ChoicePanel(QWidget* parent) : QFrame(parent) {
    installAccessibleFactory<ChoicePanel, ChoicePanelAccessible>();
    setAutoFillBackground(true);
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
    // The flag is already false; the call is for the colours and raised frame that go with it.
    setChosen(false);
}

void ChoicePanel::setChosen(bool chosen) {
    m_chosen = chosen;
    // Colours are read from the application's palette because the panel's own still holds those of
    // the previous state.
    const QPalette theme = QApplication::palette();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme.color(QPalette::Active, chosen ? QPalette::Highlight
                                                                            : QPalette::Button));
    colours.setColor(
        QPalette::WindowText,
        theme.color(QPalette::Active, chosen ? QPalette::HighlightedText : QPalette::WindowText));
    setPalette(colours);
    setFrameStyle(QFrame::Panel | (chosen ? QFrame::Sunken : QFrame::Raised));
    QAccessible::State changed;
    // In a state change event this flag names which state changed, not its new value, so it is
    // true when the panel is cleared too. The value itself comes from state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    update();
}

void ChoicePanel::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void ChoicePanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}

} // namespace tabulon
