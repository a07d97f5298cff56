/*
 * Shows the Feedback dialog and passes the user's actions to a FeedbackModel, which calls back
 * through the FeedbackView methods to read the texts, draw the mark, move the focus, wait and
 * close. Presses on the panels and pictures arrive through eventFilter, and sending starts from
 * the button's clicked signal; both run inside guarded. While the model is sending, reject and
 * closeEvent keep the dialog open.
 */
#include "feedback/feedback_form.h"

#include "feedback/choice_panel.h"
#include "language/qt_translations.h"
#include "platform/error_report.h"
#include "ui/picture.h"
#include "ui/qt_design.h"
#include "ui/screen_fit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace tabulon {

namespace {

// Counted in the document's own characters, where a line break is one.
constexpr int kMemoMaxLength = 10000;
// Room between the memo's frame and its text, which would otherwise nearly touch.
constexpr int kMemoTextMargin = 8;
constexpr int kPictureSize = 32;

PointerButton pointerButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return PointerButton::Left;
    case Qt::RightButton:
        return PointerButton::Right;
    case Qt::MiddleButton:
        return PointerButton::Middle;
    default:
        return PointerButton::Other;
    }
}

} // namespace

// The model is made before setupUi has created any control, so makeModel may keep the view it is
// given but must not call it yet. The caption comes last because it is asked of the model.
TFeedbackForm::TFeedbackForm(const FeedbackModelMaker& makeModel, Messages& messages,
                             QWidget* parent)
    : QDialog(parent), m_messages(messages), m_model(makeModel(*this)) {
    setUpControls();
    FormCreate();
}

TFeedbackForm::~TFeedbackForm() = default;

void TFeedbackForm::setUpControls() {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    fitOnScreen(*this);
    // The design font has pixel heights, which a form file can't give.
    setFont(designFont(11));
    const struct {
        QWidget* control;
        int pixelHeight;
        bool bold;
    } fonts[] = {{Panel4, 16, false}, {Panel5, 16, false}, {Label1, 16, false},
                 {Label2, 13, true},  {Memo1, 13, false},  {Label3, 13, false},
                 {Edit1, 13, false},  {BitBtn1, 16, false}};
    for (const auto& [control, pixelHeight, bold] : fonts) {
        control->setFont(designFont(pixelHeight, bold));
    }
    const QSize pictureSize(kPictureSize, kPictureSize);
    Image1->setPixmap(
        renderPicture(QStringLiteral(":/pictures/smile.svg"), pictureSize, devicePixelRatioF()));
    Image2->setPixmap(
        renderPicture(QStringLiteral(":/pictures/sad.svg"), pictureSize, devicePixelRatioF()));

    // The list's type is spelled out because the controls have different classes, from which no
    // common element type could be deduced.
    for (QObject* watched :
         std::initializer_list<QObject*>{Panel4, Image1, Panel5, Image2, Memo1, BitBtn1}) {
        watched->installEventFilter(this);
    }
    Memo1->document()->setDocumentMargin(kMemoTextMargin);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { limitMemoLength(); });
    // The lambda looks up m_model at the click, and an exception from send() ends in guarded
    // instead of passing through Qt's signal code.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { m_model->send(); }); });
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TFeedbackForm::FormCreate() {
    setWindowTitle(
        QString::fromStdString(m_model->caption(logicText(kFeedbackCaptionPattern).toStdString())));
}

// Returning true consumes the event, so the control itself never sees it. Panel and picture are
// treated alike, since a press on the picture goes to the label and not to the panel around it.
// Whatever isn't handled here goes on to QDialog.
bool TFeedbackForm::eventFilter(QObject* watched, QEvent* event) {
    const bool likePanel = watched == Panel4 || watched == Image1;
    const bool dislikePanel = watched == Panel5 || watched == Image2;
    if (likePanel || dislikePanel) {
        // A double click is a second press, as on the system's own controls.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const PointerButton button = pointerButton(static_cast<QMouseEvent*>(event)->button());
            guarded(
                [&] { likePanel ? m_model->pressLike(button) : m_model->pressDislike(button); });
            return true;
        }
        // Space stands for the left button, the one that changes the mark, so the panels can be
        // worked from the keyboard.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            guarded([&] {
                likePanel ? m_model->pressLike(PointerButton::Left)
                          : m_model->pressDislike(PointerButton::Left);
            });
            return true;
        }
    } else if (watched == BitBtn1 && event->type() == QEvent::KeyPress) {
        // The focused button takes Enter, as buttons do on the desktop.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // This ends in the clicked signal, so Enter takes the same path to send() as the
            // mouse.
            BitBtn1->animateClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape arrives here. The model's own closing goes through accept() and isn't held up by this
// check.
void TFeedbackForm::reject() {
    if (!m_model->isSending()) {
        QDialog::reject();
    }
}

void TFeedbackForm::closeEvent(QCloseEvent* event) {
    if (m_model->isSending()) {
        // An ignored close event leaves the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFeedbackForm::limitMemoLength() {
    // characterCount() includes the document's final paragraph separator, which the user never
    // typed, hence the 1 taken off.
    const int excess = Memo1->document()->characterCount() - 1 - kMemoMaxLength;
    if (excess <= 0) {
        return;
    }
    // What was just typed or pasted ends at the cursor: the characters over the limit go.
    QTextCursor cursor = Memo1->textCursor();
    const int end = cursor.position();
    // With 10003 characters and the cursor at 500, excess is 3 and characters 497 to 499 are
    // removed, while the text after the cursor stays. The removal fires textChanged again, and
    // that nested call finds no excess and returns.
    cursor.setPosition(std::max(0, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    Memo1->setTextCursor(cursor);
}

std::string TFeedbackForm::memoText() const {
    // toPlainText() would turn a non-breaking space into a plain one, which the trim then takes.
    QString text = Memo1->document()->toRawText();
    // The raw text marks a new paragraph with U+2029 and a break within one with U+2028; both
    // become the line feed that the view promises.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

std::string TFeedbackForm::emailText() const {
    return Edit1->text().toStdString();
}

void TFeedbackForm::showMark(FeedbackMark mark) {
    Panel4->setChosen(mark == FeedbackMark::Like);
    Panel5->setChosen(mark == FeedbackMark::Dislike);
}

void TFeedbackForm::focusMemo() {
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TFeedbackForm::focusEmail() {
    Edit1->setFocus(Qt::OtherFocusReason);
}

// The focus has to be noted before disabling, which takes it away from the control, and given back
// after enabling, since a disabled control can't take it. The QPointer turns null if that control
// is deleted meanwhile.
void TFeedbackForm::setWaiting(bool waiting) {
    if (waiting) {
        m_focusBeforeWaiting = focusWidget();
    }
    setEnabled(!waiting);
    if (!waiting && m_focusBeforeWaiting) {
        m_focusBeforeWaiting->setFocus(Qt::OtherFocusReason);
    }
}

void TFeedbackForm::closeForm() {
    accept();
}

// Qt doesn't support exceptions that leave a slot or an event handler, so the calls into the model
// that can follow from user input are wrapped here.
void TFeedbackForm::guarded(const std::function<void()>& action) {
    runGuarded(m_messages, action);
}

} // namespace tabulon
