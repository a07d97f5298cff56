#pragma once

#include "app_session.h"
#include "practice/practice_view.h"

#include <QFont>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tabulon {

class Announcer;
class AppSession;
class PlanPart;
class PracticeSession;

// The main window: the menu, level and question screens of the practice loop in one window,
// laid out in proportion to its size, and the "M&ore" menu.
class TAppForm final : public QWidget, public PracticeView {
    Q_OBJECT

public:
    // Over a started session.
    explicit TAppForm(AppSession& session);
    ~TAppForm() override;

    // Takes the caption, sizes the window and shows the Menu screen.
    void FormCreate();

    std::int32_t ScaleDimension(std::int32_t x) const;

signals:
    // Once, right after the first frame is painted: work that can wait until the learner sees
    // the window goes here, so that start-up does not pay for it.
    void firstFramePainted();

public:
    void Button12Click();
    void Button13Click();
    void BitBtn1Click();
    void Help1Click();
    void Settings1Click();
    void SendFeedback1Click();
    void About1Click();
    void Progress1Click();
    void Language1Click();
    void Learners1Click();
    void Exit1Click();
    void FormResize();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // PracticeView
    void setQuestionText(const std::string& text) override;
    void setQuestionColours(ColourValue foreground, ColourValue shadow) override;
    void showResult(const std::string& word, ColourValue foreground, ColourValue shadow) override;
    void hideResult() override;
    void setControlVisible(PracticeControl control, bool visible) override;
    void setAnswerCaptions(const AnswerChoiceList& captions) override;
    void setNextEnabled(bool enabled) override;
    void makeNextDefault() override;
    void processPendingMessages() override;
    void layOut() override;
    void showStatistics(const StatisticsReport& report) override;

    // The update check's part of the window, when this build and run have the check.
    void addUpdateCheck();
    // The practice loop of the learner in front, with the window's plan parts.
    void attachPractice();
    // The minimum size at which every caption of every screen fits.
    void keepCaptionsWhole(const QSize& startingSize);

    void createControls();
    void createMenu();
    void loadMenuIcons();
    void setFocusOrder();
    QPushButton* button(PracticeControl control) const;
    void guarded(const std::function<void()>& action);

    AppSession& m_session;
    MainWindowServices m_services;
    PracticeSession* m_practice = nullptr;
    // The practice loop's controls, by role.
    std::array<QPushButton*, kPracticeControlCount> m_practiceButtons{};
    // Tells a screen reader of each new question and result.
    Announcer* m_announcer = nullptr;
    // The plans' labels, clock, menu items and typed keys.
    PlanPart* m_planPart = nullptr;
    bool m_shownBefore = false;
    bool m_paintedBefore = false;
    bool m_menuIconsLoaded = false;
    bool m_nextIsDefault = false;

public:
    // The designer's controls, under their names.
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button12 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* UpdateNotifications1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* Settings1 = nullptr;
    QAction* SendFeedback1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Progress1 = nullptr;
    QAction* Language1 = nullptr;
    QAction* Learners1 = nullptr;
    QAction* Exit1 = nullptr;
};

// The font a menu or level button's captions are designed in, without the pointer's emphasis,
// which gives up size to fit: the room a caption needs is measured in it.
QFont designFont(const QPushButton& button);

} // namespace tabulon
