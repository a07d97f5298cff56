#pragma once

#include "practice/plan_view.h"

#include <QObject>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;
class QWidget;

namespace tabulon {

class Announcer;
class AppSession;
class Messages;
class PracticeSession;

// The main window's part in practice plans: the plan's name and the time left over the question,
// the clock that drives a timed set, "Practice pl&ans..." and each saved plan in the "M&ore"
// menu, and the keys of typed answers. The plans are read when the menu first opens.
class PlanPart final : public QObject, public PlanView {
    Q_OBJECT

public:
    PlanPart(QWidget& window, QLabel& question, QMenu& menu, QAction& after, AppSession& session,
             Messages& messages, Announcer& announcer);

    // Once the window has its practice loop.
    void attach(PracticeSession& practice);
    // A key of a typed answer: digits of the top row or keypad, "-", Backspace, Enter. True when
    // taken, so the window leaves it alone.
    bool typedKey(const QKeyEvent& event);

    QAction* PracticePlans1 = nullptr;
    QLabel* PlanLabel = nullptr;
    QLabel* TimeLabel = nullptr;

private:
    void showPlanName(const std::string& name) override;
    void showTimeLeft(const std::string& text) override;
    void announce(const std::string& text) override;
    std::string shown(const char* text, std::int32_t count) const override;
    void takeTypedAnswers(bool on) override;
    void setTicking(bool on) override;
    void showSprintSummary(const SprintSummary& summary) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void placeLabels();
    void refreshMenu();
    void openPlans();
    void startPlan(std::int32_t id);
    void guarded(const std::function<void()>& action);

    QWidget& m_window;
    QLabel& m_question;
    QMenu& m_menu;
    AppSession& m_session;
    Messages& m_messages;
    Announcer& m_announcer;
    PracticeSession* m_practice = nullptr;
    QTimer* m_timer = nullptr;
    // The saved plans' direct items, after "Practice pl&ans...".
    std::vector<QAction*> m_planItems;
    QAction* m_itemsEnd = nullptr;
};

} // namespace tabulon
