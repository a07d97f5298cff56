#include "feedback/feedback_form.h"

#include "feedback/choice_panel.h"
#include "platform/error_report.h"
#include "ui/picture.h"
#include "ui/qt_design.h"

#include <QBoxLayout>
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

constexpr int kClientWidth = 525;
constexpr int kClientHeight = 326;
constexpr int kMemoMaxLength = 10000;
constexpr int kEmailMaxLength = 100;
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

QWidget* strip(QWidget* parent, const char* name, int height) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedHeight(height);
    return panel;
}

} // namespace

TFeedbackForm::TFeedbackForm(const FeedbackModelMaker& makeModel, Messages& messages,
                             QWidget* parent)
    : QDialog(parent), m_messages(messages), m_model(makeModel(*this)) {
    createControls();
    FormCreate();
}

TFeedbackForm::~TFeedbackForm() = default;

void TFeedbackForm::createControls() {
    setObjectName(QStringLiteral("FeedbackForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(designFont(11));
    centreOnScreen(*this);
    const qreal pixelRatio = devicePixelRatioF();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel3 = strip(this, "Panel3", 46);
    auto* choices = new QHBoxLayout(Panel3);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(0);
    const auto makeChoice = [this, pixelRatio](const char* name, const char* caption,
                                               const char* imageName, const char* picture,
                                               const char* pictureName, QLabel*& image) {
        auto* panel = new ChoicePanel(QString::fromLatin1(caption), Panel3);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setFont(designFont(16));
        // Reachable from the keyboard too: Tab to it, then Space.
        panel->setFocusPolicy(Qt::TabFocus);
        image = new QLabel(panel);
        image->setObjectName(QString::fromLatin1(imageName));
        image->setAccessibleName(QString::fromLatin1(pictureName));
        image->setPixmap(renderPicture(QString::fromLatin1(picture),
                                       QSize(kPictureSize, kPictureSize), pixelRatio));
        image->setGeometry(6, (46 - kPictureSize) / 2, kPictureSize, kPictureSize);
        panel->installEventFilter(this);
        image->installEventFilter(this);
        return panel;
    };
    Panel4 = makeChoice("Panel4", "I like it!", "Image1", ":/pictures/smile.svg", "Smiling face",
                        Image1);
    Panel5 =
        makeChoice("Panel5", "I dislike it!", "Image2", ":/pictures/sad.svg", "Sad face", Image2);
    Panel5->setFixedWidth(256);
    choices->addWidget(Panel4, 1);
    choices->addWidget(Panel5);
    layout->addWidget(Panel3);

    const auto makeLabel = [this](const char* name, int fontHeight, bool bold) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setFont(designFont(fontHeight, bold));
        return label;
    };
    Label1 = makeLabel("Label1", 16, false);
    Label2 = makeLabel("Label2", 13, true);
    layout->addWidget(Label1);
    layout->addWidget(Label2);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Feedback"));
    Memo1->setFont(designFont(13));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    Memo1->installEventFilter(this);
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { limitMemoLength(); });
    Label2->setBuddy(Memo1);
    layout->addWidget(Memo1, 1);

    Panel1 = strip(this, "Panel1", 30);
    auto* emailRow = new QHBoxLayout(Panel1);
    emailRow->setContentsMargins(4, 2, 4, 2);
    Label3 = new QLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setFont(designFont(13));
    Label3->setAlignment(Qt::AlignCenter);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("E-mail"));
    Edit1->setFont(designFont(13));
    Edit1->setMaxLength(kEmailMaxLength);
    Label3->setBuddy(Edit1);
    emailRow->addWidget(Label3);
    emailRow->addWidget(Edit1, 1);
    layout->addWidget(Panel1);

    Panel2 = strip(this, "Panel2", 39);
    auto* buttonRow = new QHBoxLayout(Panel2);
    buttonRow->setContentsMargins(0, 3, 3, 3);
    BitBtn1 = new QPushButton(Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(designFont(16));
    BitBtn1->setFixedSize(172, 33);
    BitBtn1->setIcon(QIcon(QStringLiteral(":/icons/envelope.svg")));
    BitBtn1->setIconSize(QSize(24, 24));
    // No default button: Enter in the memo starts a new line and does nothing elsewhere.
    BitBtn1->setAutoDefault(false);
    BitBtn1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { m_model->send(); }); });
    buttonRow->addStretch(1);
    buttonRow->addWidget(BitBtn1);
    layout->addWidget(Panel2);

    setTabOrder(Panel4, Panel5);
    setTabOrder(Panel5, Memo1);
    setTabOrder(Memo1, Edit1);
    setTabOrder(Edit1, BitBtn1);
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TFeedbackForm::FormCreate() {
    setWindowTitle(QString::fromStdString(m_model->caption()));
    Label1->setText(QStringLiteral("We would really appreciate your feedback."));
    Label2->setText(QStringLiteral("What did you like or dislike?"));
    Label3->setText(QStringLiteral("Include my e-mail:"));
    BitBtn1->setText(QStringLiteral("Send"));
}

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
            BitBtn1->animateClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFeedbackForm::reject() {
    if (!m_model->isSending()) {
        QDialog::reject();
    }
}

void TFeedbackForm::closeEvent(QCloseEvent* event) {
    if (m_model->isSending()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFeedbackForm::limitMemoLength() {
    const int excess = Memo1->document()->characterCount() - 1 - kMemoMaxLength;
    if (excess <= 0) {
        return;
    }
    // What was just typed or pasted ends at the cursor: the characters over the limit go.
    QTextCursor cursor = Memo1->textCursor();
    const int end = cursor.position();
    cursor.setPosition(std::max(0, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    Memo1->setTextCursor(cursor);
}

std::string TFeedbackForm::memoText() const {
    // toPlainText() would turn a non-breaking space into a plain one, which the trim then takes.
    QString text = Memo1->document()->toRawText();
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

void TFeedbackForm::guarded(const std::function<void()>& action) {
    runGuarded(m_messages, action);
}

} // namespace tabulon
