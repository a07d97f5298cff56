#pragma once

#include "feedback/feedback_model.h"
#include "ui_feedback_form.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

namespace tabulon {

class Messages;

// Makes the dialog's steps over the dialog that shows them.
using FeedbackModelMaker = std::function<std::unique_ptr<FeedbackModel>(FeedbackView&)>;

// The Feedback dialog: an optional like or dislike mark, a free text and an optional e-mail
// address, sent to the maker's feedback script. Created fresh for each opening and shown
// modally; the caller owns it. Its controls, their layout, tab order, buddies and accessible
// names are in feedback_form.ui.
class TFeedbackForm final : public QDialog, public Ui::TFeedbackForm, private FeedbackView {
    Q_OBJECT

public:
    // `messages` reports what the steps throw.
    TFeedbackForm(const FeedbackModelMaker& makeModel, Messages& messages,
                  QWidget* parent = nullptr);
    ~TFeedbackForm() override;

    const FeedbackModel& model() const { return *m_model; }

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

    void setUpControls();
    void FormCreate();
    void limitMemoLength();
    void guarded(const std::function<void()>& action);

    Messages& m_messages;
    std::unique_ptr<FeedbackModel> m_model;
    // Where the focus was when the dialog began to wait.
    QPointer<QWidget> m_focusBeforeWaiting;
};

} // namespace tabulon
