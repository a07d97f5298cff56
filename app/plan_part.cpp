/*
 * Joins the practice loop to the main window's widgets. The PlanView overrides carry changes to
 * the two labels, the timer, the announcer and the question's focus; timer ticks, menu items and
 * typed keys go the other way, through m_practice. attach() therefore has to come before a tick or
 * a chosen plan. The plan items are rebuilt from the plan store as the menu opens, and both labels
 * are placed again whenever a text or the window's size changes.
 */
#include "plan_part.h"

#include "app_session.h"
#include "language/qt_translations.h"
#include "plan_editor/plan_list_dialog.h"
#include "plan_editor/sprint_summary_dialog.h"
#include "plans/plan_store.h"
#include "platform/error_report.h"
#include "practice/practice_session.h"
#include "ui/announcer.h"
#include "ui/qt_colour.h"
#include "ui/qt_design.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace tabulon {

namespace {

constexpr int kMargin = 16;
// Often enough that the shown second changes within a frame or two of the real one.
constexpr int kTickMs = 100;
// The access key is a single digit, so the tenth plan and those after it go without one.
constexpr int kNumberedItems = 9;

QLabel* planLabel(QWidget& window, const char* name, const char* what, int height) {
    auto* label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(PlanPart::tr(what));
    // Plan names end up here; under Qt's automatic format, a name that looks like HTML would be
    // drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(designFont(height, true));
    // Over the practice screens' own grey, as the question's default black.
    setTextColour(label, Qt::black);
    // The labels lie over the window's other controls, so clicks pass through to what is beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

} // namespace

PlanPart::PlanPart(QWidget& window, QLabel& question, QMenu& menu, QAction& after,
                   AppSession& session, Messages& messages, Announcer& announcer)
    : QObject(&window), m_window(window), m_question(question), m_menu(menu), m_session(session),
      m_messages(messages), m_announcer(announcer) {
    PlanLabel = planLabel(window, "PlanLabel", QT_TRANSLATE_NOOP("tabulon::PlanPart", "Plan"), 16);
    TimeLabel =
        planLabel(window, "TimeLabel", QT_TRANSLATE_NOOP("tabulon::PlanPart", "Time left"), 24);
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, [this] { guarded([this] { m_practice->tick(); }); });

    PracticePlans1 = new QAction(tr("Practice pl&ans..."), &menu);
    const QList<QAction*> actions = menu.actions();
    const qsizetype at = actions.indexOf(&after);
    // Null when `after` is the last action or isn't in this menu; insertAction() then appends.
    // Plan items are later inserted before this same action, which puts them below "Practice
    // pl&ans..." in the store's order.
    m_itemsEnd = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
    menu.insertAction(m_itemsEnd, PracticePlans1);
    connect(PracticePlans1, &QAction::triggered, this,
            [this] { guarded([this] { openPlans(); }); });
    connect(&menu, &QMenu::aboutToShow, this, [this] { guarded([this] { refreshMenu(); }); });
    window.installEventFilter(this);
}

// Keeps just the address, so the practice session has to outlive the ticks, keys and menu choices
// that use it.
void PlanPart::attach(PracticeSession& practice) {
    m_practice = &practice;
}

void PlanPart::guarded(const std::function<void()>& action) {
    runGuarded(m_messages, action);
}

bool PlanPart::typedKey(const QKeyEvent& event) {
    if (m_practice == nullptr || !m_practice->typesAnswers()) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Combinations with Ctrl, Alt or Shift stay with the window. Qt marks keypad keys with a
    // modifier of their own, which has to be let through.
    if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier) {
        return false;
    }
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A held Enter is one press, as a held mouse button is one click.
        if (!event.isAutoRepeat()) {
            guarded([this] { m_practice->enterTyped(); });
        }
        // A repeat is reported as taken too, or the window would act on the held key itself.
        return true;
    }
    if (key == Qt::Key_Backspace) {
        // Repeats count here, so holding Backspace goes on erasing.
        m_practice->eraseTyped();
        return true;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Minus) {
        if (!event.isAutoRepeat()) {
            // Qt's codes for the digit keys equal their ASCII codes: Key_7 is 0x37, which casts to
            // '7'.
            m_practice->typeCharacter(key == Qt::Key_Minus ? '-' : static_cast<char>(key));
        }
        return true;
    }
    return false;
}

void PlanPart::showPlanName(const std::string& name) {
    PlanLabel->setText(QString::fromStdString(name));
    // The size has to follow the new text before placeLabels(), which aligns by width and sets the
    // time below this label's height.
    PlanLabel->adjustSize();
    PlanLabel->setVisible(!name.empty());
    placeLabels();
}

void PlanPart::showTimeLeft(const std::string& text) {
    TimeLabel->setText(QString::fromStdString(text));
    TimeLabel->adjustSize();
    TimeLabel->setVisible(!text.empty());
    placeLabels();
}

void PlanPart::announce(const std::string& text) {
    m_announcer.announce(QString::fromStdString(text));
}

std::string PlanPart::shown(const char* text, std::int32_t count) const {
    return translatedText(text, count);
}

void PlanPart::takeTypedAnswers(bool on) {
    // Off, the screen that follows gives the focus to its first button.
    m_question.setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (on) {
        m_question.setFocus(Qt::OtherFocusReason);
    }
}

void PlanPart::setTicking(bool on) {
    if (on) {
        m_timer->start();
    } else {
        m_timer->stop();
    }
}

void PlanPart::showSprintSummary(const SprintSummary& summary) {
    SprintSummaryDialog dialog(summary, &m_window);
    // exec() runs an event loop of its own and returns once the dialog closes, so a running timer
    // still ticks meanwhile.
    dialog.exec();
}

bool PlanPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Resize) {
        placeLabels();
    }
    // The resize is observed, not consumed: the window still handles it.
    return QObject::eventFilter(watched, event);
}

// In the top right corner, clear of the question at the left.
void PlanPart::placeLabels() {
    // In a window 800 wide the right edge is 784, so a label 100 wide starts at 684.
    const int right = m_window.width() - kMargin;
    PlanLabel->move(right - PlanLabel->width(), kMargin / 2);
    TimeLabel->move(right - TimeLabel->width(), PlanLabel->y() + PlanLabel->height());
}

void PlanPart::refreshMenu() {
    for (QAction* item : m_planItems) {
        m_menu.removeAction(item);
        // removeAction() takes the item out of the menu without deleting it; the deletion waits
        // for the event loop.
        item->deleteLater();
    }
    m_planItems.clear();
    int n = 0;
    for (const plans::Plan& plan : m_session.planStore().plans()) {
        // A single & would be read as an access key: "Sums & more" as the first plan becomes "&1
        // Sums && more".
        QString caption = QString::fromStdString(plan.name).replace(u'&', QStringLiteral("&&"));
        if (++n <= kNumberedItems) {
            caption = QStringLiteral("&%1 %2").arg(n).arg(caption);
        }
        auto* item = new QAction(caption, &m_menu);
        item->setObjectName(QStringLiteral("Plan%1").arg(plan.id));
        // The item keeps the id instead of a reference to the loop's plan, and startPlan() looks
        // the plan up afresh.
        const std::int32_t id = plan.id;
        connect(item, &QAction::triggered, this,
                [this, id] { guarded([this, id] { startPlan(id); }); });
        m_menu.insertAction(m_itemsEnd, item);
        m_planItems.push_back(item);
    }
}

void PlanPart::openPlans() {
    PlanListDialog plans(m_session.planStore(), m_messages, &m_window);
    if (plans.exec() == QDialog::Accepted && plans.chosen()) {
        m_practice->startPlan(*plans.chosen());
    }
}

void PlanPart::startPlan(std::int32_t id) {
    // An id no longer in the store starts nothing.
    if (const auto plan = m_session.planStore().plan(id)) {
        m_practice->startPlan(*plan);
    }
}

} // namespace tabulon
