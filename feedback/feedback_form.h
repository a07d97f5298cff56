#pragma once

#include "feedback/feedback_model.h"
#include "platform/qt_background_tasks.h"
#include "platform/qt_beeper.h"
#include "platform/qt_busy_cursor.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tabulon {

class ChoicePanel;
class FormPoster;
class Messages;

// What the Feedback dialog is given by whoever opens it.
struct FeedbackFormServices {
    Messages& messages;
    std::shared_ptr<FormPoster> poster;
    std::string productName;
    FeedbackSender sender;
    std::string webHost;
};

// The Feedback dialog: an optional like or dislike mark, a free text and an optional e-mail
// address, sent to the maker's feedback script. Created fresh for each opening and shown
// modally; the caller owns it.
class TFeedbackForm final : public QDialog, private FeedbackView {
    Q_OBJECT

public:
    explicit TFeedbackForm(FeedbackFormServices services, QWidget* parent = nullptr);
    ~TFeedbackForm() override;

    const FeedbackModel& model() const { return m_model; }

    QWidget* Panel3 = nullptr;
    ChoicePanel* Panel4 = nullptr;
    QLabel* Image1 = nullptr;
    ChoicePanel* Panel5 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

public slots:
    // Refused while the feedback is on its way.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // FeedbackView
    std::string memoText() const override;
    std::string emailText() const override;
    void showMark(FeedbackMark mark) override;
    void focusMemo() override;
    void focusEmail() override;
    void setWaiting(bool waiting) override;
    void closeForm() override;

    void createControls();
    void FormCreate();
    void limitMemoLength();
    void guarded(const std::function<void()>& action);

    Messages& m_messages;
    QtBeeper m_beeper;
    QtBusyCursor m_cursor;
    QtBackgroundTasks m_tasks;
    FeedbackModel m_model;
    std::string m_productName;
    // Where the focus was when the dialog began to wait.
    QPointer<QWidget> m_focusBeforeWaiting;
};

} // namespace tabulon
