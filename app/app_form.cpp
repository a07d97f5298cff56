#include "app_form.h"

#include "about/about_box.h"
#include "arithmetic/operation.h"
#include "feedback/feedback_form.h"
#include "language/language_dialog.h"
#include "language/qt_translations.h"
#include "learners/learners_form.h"
#include "main_caption_needs.h"
#include "main_layout.h"
#include "options/options_dialog.h"
#include "plan_part.h"
#include "platform/error_report.h"
#include "platform/messages.h"
#include "platform/shell_opener.h"
#include "practice/practice_session.h"
#include "progress/progress_form.h"
#include "settings/colour_contrast.h"
#include "statistics_form.h"
#include "text/translatable.h"
#include "ui/accessible_factory.h"
#include "ui/announcer.h"
#include "ui/qt_colour.h"
#include "ui/qt_design.h"
#include "ui/screen_fit.h"
#include "ui/window_accessible.h"

#ifdef TABULON_UPDATE_CHECK
#include "update_check_part.h"
#endif

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

namespace tabulon {

namespace {

// Design pixels: these four pass through ScaleDimension before use.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 430;
constexpr int kQuestionLeft = 16;
constexpr int kQuestionTop = 10;

QRect toQRect(const LayoutRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

void setLabelColour(QLabel* label, ColourValue colour) {
    setTextColour(label, toQColor(colour, label->palette()));
}

// 1 to 4 for the keys 1 to 4 of the top row or the keypad, with no other modifier; else 0.
int answerKeyNumber(const QKeyEvent& event) {
    // Keypad digits carry KeypadModifier. The comparison is exact, so Ctrl with a keypad digit has
    // two flags set and gives 0.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier) {
        return 0;
    }
    const int key = event.key();
    // Qt numbers the digit keys consecutively: for the key 3 the difference to Key_1 is 2, and
    // adding 1 gives 3. Key_0 and Key_5 fall outside the range.
    return key >= Qt::Key_1 && key < Qt::Key_1 + kAnswerCount ? key - Qt::Key_1 + 1 : 0;
}

} // namespace

TAppForm::TAppForm(AppSession& session)
    : m_session(session), m_services(session.mainWindowServices()) {
    setObjectName(QStringLiteral("AppForm"));
    installAccessibleFactory<TAppForm, WindowAccessible>();
    createControls();
    createMenu();
    setFocusOrder();
}

// Nothing to release by hand: the child widgets belong to the window through their Qt parent, and
// the practice session belongs to the AppSession.
TAppForm::~TAppForm() = default;

// The role's enum value is the array index, so it must stay below kPracticeControlCount. The
// entries are null until createControls has filled them.
QPushButton* TAppForm::button(PracticeControl control) const {
    return m_practiceButtons[static_cast<std::size_t>(control)];
}

namespace {

// The practice buttons in their focus order: each with its role, its designer name and number
// (0 for "M&ore", which the layout places apart), caption, accessible name and font. An answer
// button has no name of its own: a screen reader says its caption, the answer.
struct ButtonDesign {
    PracticeControl role;
    int designerNumber;
    const char* name;
    const char* caption;
    const char* accessibleName;
    // Full pixel height, to which setFontEmphasis returns before each change.
    int fontHeight;
    bool handCursor;
};

constexpr ButtonDesign kButtonDesigns[] = {
    {PracticeControl::Operation1, 1, "Button1", about(Operation::Addition).caption,
     about(Operation::Addition).name, 32, false},
    {PracticeControl::Operation2, 2, "Button2", about(Operation::Subtraction).caption,
     about(Operation::Subtraction).name, 32, false},
    {PracticeControl::Operation3, 3, "Button3", about(Operation::Multiplication).caption,
     about(Operation::Multiplication).name, 32, false},
    {PracticeControl::Operation4, 4, "Button4", about(Operation::Division).caption,
     about(Operation::Division).name, 32, false},
    {PracticeControl::More, 0, "BitBtn1", TABULON_TR("tabulon", "M&ore"),
     TABULON_TR("tabulon", "More"), 37, false},
    {PracticeControl::Level1, 5, "Button5", about(Level::Easy).caption, about(Level::Easy).name, 37,
     false},
    {PracticeControl::Level2, 6, "Button6", about(Level::Medium).caption, about(Level::Medium).name,
     37, false},
    {PracticeControl::Level3, 7, "Button7", about(Level::Hard).caption, about(Level::Hard).name, 37,
     false},
    {PracticeControl::Answer1, 8, "Button8", "", nullptr, 64, true},
    {PracticeControl::Answer2, 9, "Button9", "", nullptr, 64, true},
    {PracticeControl::Answer3, 10, "Button10", "", nullptr, 64, true},
    {PracticeControl::Answer4, 11, "Button11", "", nullptr, 64, true},
    {PracticeControl::Menu, 13, "Button13", TABULON_TR("tabulon", "<<< &Menu"),
     TABULON_TR("tabulon", "Menu"), 27, true},
    {PracticeControl::Next, 12, "Button12", TABULON_TR("tabulon", "&Next >>>"),
     TABULON_TR("tabulon", "Next"), 27, true},
};
// Stops the build when a role is added without a row. Only the number of rows is compared, so each
// role must also appear exactly once, or another role's button pointer would stay null.
static_assert(std::size(kButtonDesigns) == kPracticeControlCount);

// Compares positions in the enum, not in the table: a role declared after Level3 gets no emphasis,
// and one inserted before it does.
bool isHoverEmphasised(PracticeControl role) {
    return role <= PracticeControl::Level3;
}

// Finds the row by object name, as the caller has only the widget. Starting from the table and not
// from the current font keeps shrinking from adding up: a caption cut from 32 to 29 goes back to
// 32. A button outside the table keeps its present size.
int designFontHeight(const QPushButton& button) {
    for (const auto& design : kButtonDesigns) {
        if (button.objectName() == QLatin1String(design.name)) {
            return design.fontHeight;
        }
    }
    return button.font().pixelSize();
}

// Bold and underlined under the pointer. Bold needs more room than the design gave the widest
// caption ("&Multiplication (x)" at the starting size), so an emphasised caption gives up pixel
// height until it fits inside the button's frame and margins.
void setFontEmphasis(QPushButton* button, bool emphasised) {
    QFont font = designFont(*button);
    font.setBold(emphasised);
    font.setUnderline(emphasised);
    if (emphasised) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle* style = button->style();
        const int room = button->width() -
                         style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) -
                         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        while (font.pixelSize() > 1 &&
               QFontMetrics(font).size(Qt::TextShowMnemonic, button->text()).width() > room) {
            font.setPixelSize(font.pixelSize() - 1);
        }
    }
    button->setFont(font);
}

} // namespace

QFont designFont(const QPushButton& button) {
    QFont font = button.font();
    font.setBold(false);
    font.setUnderline(false);
    font.setPixelSize(designFontHeight(button));
    return font;
}

void TAppForm::createControls() {
    // A text is read as its own name, with what it is as its description; a shadow is read by
    // what it is, so that its copy of the text is not said twice.
    const auto makeLabel = [this](const char* name, const QString& what, bool shadow,
                                  int fontHeight) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        if (shadow) {
            label->setAccessibleName(what);
        } else {
            label->setAccessibleDescription(what);
        }
        label->setTextFormat(Qt::PlainText);
        label->setFont(designFont(fontHeight));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    // The shadows come first so that the texts are painted over them.
    Label6 = makeLabel("Label6", tr("Question shadow"), true, 64);
    Label1 = makeLabel("Label1", tr("Question"), false, 64);
    Label3 = makeLabel("Label3", tr("Result shadow"), true, 80);
    Label2 = makeLabel("Label2", tr("Result"), false, 80);
    Label1->move(ScaleDimension(kQuestionLeft), ScaleDimension(kQuestionTop));
    Label3->hide();
    Label2->hide();

    for (const auto& design : kButtonDesigns) {
        auto* control = new QPushButton(logicText(design.caption), this);
        control->setObjectName(QString::fromLatin1(design.name));
        if (design.accessibleName != nullptr) {
            control->setAccessibleName(logicText(design.accessibleName));
        }
        control->setFont(designFont(design.fontHeight));
        control->setAutoDefault(false);
        if (design.handCursor) {
            control->setCursor(Qt::PointingHandCursor);
        }
        if (const int answer =
                static_cast<int>(design.role) - static_cast<int>(PracticeControl::Answer1) + 1;
            answer >= 1 && answer <= kAnswerCount) {
            control->setToolTip(tr("Key %1").arg(answer));
        }
        if (isHoverEmphasised(design.role)) {
            control->installEventFilter(this);
        }
        control->hide();
        m_practiceButtons[static_cast<std::size_t>(design.role)] = control;
    }
    const auto role = [this](PracticeControl control) { return button(control); };
    Button1 = role(PracticeControl::Operation1);
    Button2 = role(PracticeControl::Operation2);
    Button3 = role(PracticeControl::Operation3);
    Button4 = role(PracticeControl::Operation4);
    BitBtn1 = role(PracticeControl::More);
    Button5 = role(PracticeControl::Level1);
    Button6 = role(PracticeControl::Level2);
    Button7 = role(PracticeControl::Level3);
    Button8 = role(PracticeControl::Answer1);
    Button9 = role(PracticeControl::Answer2);
    Button10 = role(PracticeControl::Answer3);
    Button11 = role(PracticeControl::Answer4);
    Button13 = role(PracticeControl::Menu);
    Button12 = role(PracticeControl::Next);
    for (int n = 1; n <= kAnswerCount; ++n) {
        button(answerButton(n))->setAccessibleDescription(tr("Answer %1").arg(n));
    }
    m_announcer = new Announcer(this);

    const auto onClick = [this](QPushButton* control, auto handler) {
        connect(control, &QPushButton::clicked, this, [this, handler] { guarded(handler); });
    };
    for (const OperationInfo& row : kOperations) {
        const Operation operation = row.operation;
        onClick(button(operationButton(operation)),
                [this, operation] { m_practice->chooseOperation(operation); });
    }
    for (const LevelInfo& row : kLevels) {
        const Level level = row.level;
        onClick(button(levelButton(level)), [this, level] { m_practice->chooseLevel(level); });
    }
    for (int n = 1; n <= kAnswerCount; ++n) {
        QPushButton* answer = button(answerButton(n));
        onClick(answer, [this, answer] { m_practice->answer(answer->text().toStdString()); });
    }
    onClick(Button12, [this] { Button12Click(); });
    onClick(Button13, [this] { Button13Click(); });
    onClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TAppForm::createMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAccessibleName(tr("More"));

    UpdateNotifications1 = PopupMenu1->addAction(tr("Update Notifications"));
    UpdateNotifications1->setCheckable(true);
    UpdateNotifications1->setChecked(true);
    UpdateNotifications1->setEnabled(false);
    PopupMenu1->addSeparator();
    Help1 = PopupMenu1->addAction(tr("Online Help"));
    Help1->setShortcut(QKeySequence(Qt::Key_F1));
    Settings1 = PopupMenu1->addAction(tr("Options..."));
    SendFeedback1 = PopupMenu1->addAction(tr("Send Feedback..."));
    About1 = PopupMenu1->addAction(tr("About..."));
    Progress1 = PopupMenu1->addAction(tr("&Progress..."));
    Learners1 = PopupMenu1->addAction(tr("&Learners..."));
    PopupMenu1->addSeparator();
    Language1 = PopupMenu1->addAction(tr("Lan&guage..."));
    PopupMenu1->addSeparator();
    Exit1 = PopupMenu1->addAction(tr("Exit"));

    // A screen reader triggers an item without the pointer or the keyboard, which would close
    // the menu; it must not stay open over the window the item opens.
    connect(PopupMenu1, &QMenu::triggered, PopupMenu1, &QMenu::close);
    connect(Help1, &QAction::triggered, this, [this] { guarded([this] { Help1Click(); }); });
    connect(Settings1, &QAction::triggered, this,
            [this] { guarded([this] { Settings1Click(); }); });
    connect(SendFeedback1, &QAction::triggered, this,
            [this] { guarded([this] { SendFeedback1Click(); }); });
    connect(About1, &QAction::triggered, this, [this] { guarded([this] { About1Click(); }); });
    connect(Progress1, &QAction::triggered, this,
            [this] { guarded([this] { Progress1Click(); }); });
    connect(Learners1, &QAction::triggered, this,
            [this] { guarded([this] { Learners1Click(); }); });
    connect(Language1, &QAction::triggered, this,
            [this] { guarded([this] { Language1Click(); }); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
}

void TAppForm::loadMenuIcons() {
    // Drawn on first use: the SVG engine stays out of start-up.
    if (m_menuIconsLoaded) {
        return;
    }
    m_menuIconsLoaded = true;
    Help1->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    Settings1->setIcon(QIcon(QStringLiteral(":/icons/settings48.svg")));
    SendFeedback1->setIcon(QIcon(QStringLiteral(":/icons/feedback.svg")));
    About1->setIcon(QIcon(QStringLiteral(":/icons/about.svg")));
    Progress1->setIcon(QIcon(QStringLiteral(":/icons/progress.svg")));
    Learners1->setIcon(QIcon(QStringLiteral(":/icons/learners.svg")));
    Exit1->setIcon(QIcon(QStringLiteral(":/icons/exit.svg")));
}

// Links each button to the one before it, starting with the second, so 14 rows give 13 links. The
// calls must run from front to back, because each one places a button relative to its predecessor.
void TAppForm::setFocusOrder() {
    for (std::size_t i = 1; i < std::size(kButtonDesigns); ++i) {
        setTabOrder(button(kButtonDesigns[i - 1].role), button(kButtonDesigns[i].role));
    }
}

void TAppForm::guarded(const std::function<void()>& action) {
    runGuarded(m_services.messages, action);
}

void TAppForm::FormCreate() {
    setWindowTitle(QString::fromStdString(m_session.windowCaption()));
    m_planPart = new PlanPart(*this, *Label1, *PopupMenu1, *Learners1, m_session,
                              m_services.messages, *m_announcer);
    attachPractice();
    addUpdateCheck();

    // The starting size is the outer size, frame included.
    const QSize starting(ScaleDimension(kDesignWidth), ScaleDimension(kDesignHeight));
    fitOnScreen(*this, starting);
    // Measuring every caption loads fonts the first screen does not show, so the minimum size
    // waits for the first frame.
    connect(this, &TAppForm::firstFramePainted, this,
            [this, starting] { keepCaptionsWhole(starting); });
    m_practice->start();
}

void TAppForm::keepCaptionsWhole(const QSize& startingSize) {
    // Every caption stays whole down to this size; the starting size and the screen, where
    // they are smaller, win.
    const LayoutSize smallest = smallestFittingClient(mainCaptionNeeds(*this));
    setFittedMinimumSize(*this, QSize(smallest.width, smallest.height), startingSize);
}

// Works from the screen's logical resolution, rounded to a whole number, and the window's own.
// With no screen the window's figure serves for both, so the two are equal.
std::int32_t TAppForm::ScaleDimension(std::int32_t x) const {
    const QScreen* current = screen();
    const int screenPpi =
        current != nullptr ? qRound(current->logicalDotsPerInch()) : logicalDpiX();
    return scaleDimension(x, screenPpi, logicalDpiX());
}

// Show events come again after the window has been hidden, so the flag limits seeding to the first
// one. The function may be empty, and calling an empty std::function would throw.
void TAppForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shownBefore) {
        m_shownBefore = true;
        if (m_services.seedRandom) {
            m_services.seedRandom();
        }
    }
}

// No Qt layout manager holds the controls, so each change of size has to place them again.
void TAppForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TAppForm::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The classic button-face grey under any theme, so that the question's default colours
    // (black over a white shadow) read well; the Options dialog checks colours against it.
    painter.fillRect(rect(), toQColor(kPracticeBackground, palette()));
    // Queued, so that the signal is emitted from the event loop once this paint event has
    // returned, not in the middle of painting. The flag is set first and keeps later paints from
    // sending it again.
    if (!m_paintedBefore) {
        m_paintedBefore = true;
        QMetaObject::invokeMethod(this, &TAppForm::firstFramePainted, Qt::QueuedConnection);
    }
}

void TAppForm::keyPressEvent(QKeyEvent* event) {
    // The menu's shortcut F1 reaches the window only while the menu is closed; it opens the
    // help wherever "Online Help" can be reached, that is on the menu screen.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier &&
        BitBtn1->isVisible()) {
        Help1->trigger();
        return;
    }
    // In the typed mode the number keys type; in the four-choice mode they press the answers.
    if (m_planPart != nullptr && m_planPart->typedKey(*event)) {
        return;
    }
    if (const int n = answerKeyNumber(*event); n != 0) {
        // A held key is one press, as a held mouse button is one click.
        if (QPushButton* answer = button(answerButton(n));
            answer->isVisible() && !event->isAutoRepeat()) {
            answer->click();
        }
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Once "&Next >>>" is the default button, Enter belongs to it on the question screens
        // and does nothing while it is disabled; elsewhere Enter presses the focused button.
        if (m_nextIsDefault && Button12->isVisible()) {
            if (Button12->isEnabled()) {
                Button12->animateClick();
            }
            return;
        }
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused != nullptr && focused->isVisible() && focused->isEnabled()) {
            focused->animateClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool TAppForm::eventFilter(QObject* watched, QEvent* event) {
    // Only the pointer emphasises a menu or level button; keyboard focus does not.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        setFontEmphasis(static_cast<QPushButton*>(watched), event->type() == QEvent::Enter);
    }
    // The base class returns false, so the button still receives the event and handles its own
    // hover state.
    return QWidget::eventFilter(watched, event);
}

// Collects the present sizes, lets layoutMainWindow compute all places, then applies them. Hidden
// buttons are placed too, so they are already right when shown. The label sizes are input, so
// texts must be set and adjusted before this runs.
void TAppForm::FormResize() {
    LayoutInput input;
    input.clientWidth = width();
    input.clientHeight = height();
    input.label1 = {Label1->x(), Label1->y(), Label1->width(), Label1->height()};
    input.label2 = {Label2->x(), Label2->y(), Label2->width(), Label2->height()};
    const MainLayout layout = layoutMainWindow(input);

    for (const auto& design : kButtonDesigns) {
        // Number 0 marks the "M&ore" button, which has its own rectangle; a row with number 13
        // takes layout.Button(13).
        button(design.role)
            ->setGeometry(toQRect(design.designerNumber == 0
                                      ? layout.bitBtn1
                                      : layout.Button(design.designerNumber)));
    }
    Label6->move(layout.label6.left, layout.label6.top);
    Label2->move(layout.label2.left, layout.label2.top);
    Label3->move(layout.label3.left, layout.label3.top);
}

// Lets the session renew the layout when texts have changed but the window's size has not.
void TAppForm::layOut() {
    FormResize();
}

// Sizes both labels to the new text but moves neither, so the shadow's place is renewed only by
// the next FormResize.
void TAppForm::setQuestionText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    Label1->setText(shown);
    Label1->adjustSize();
    Label6->setText(Label1->text());
    Label6->adjustSize();
    m_announcer->announce(shown);
}

void TAppForm::setQuestionColours(ColourValue foreground, ColourValue shadow) {
    setLabelColour(Label1, foreground);
    setLabelColour(Label6, shadow);
}

void TAppForm::showResult(const std::string& word, ColourValue foreground, ColourValue shadow) {
    Label2->setText(logicText(word));
    Label2->adjustSize();
    Label3->setText(Label2->text());
    Label3->adjustSize();
    setLabelColour(Label2, foreground);
    setLabelColour(Label3, shadow);
    const int left = centredResultLeft(width(), Label2->width());
    Label2->move(left, Label2->y());
    Label3->move(left + 2, Label3->y());
    Label3->show();
    Label2->show();
    m_announcer->announce(Label2->text());
}

void TAppForm::hideResult() {
    Label2->hide();
    Label3->hide();
}

void TAppForm::setControlVisible(PracticeControl control, bool visible) {
    QPushButton* target = button(control);
    target->setVisible(visible);
    if (!visible) {
        setFontEmphasis(target, false);
    } else if (control == PracticeControl::Answer1) {
        // A new question: the focus must not stay on "<<< &Menu", where the Space a learner
        // presses to go on would drop the set.
        target->setFocus(Qt::OtherFocusReason);
    } else if (const QWidget* focused = focusWidget(); focused == nullptr ||
                                                       !focused->isVisible() ||
                                                       focused->focusPolicy() == Qt::NoFocus) {
        // The keyboard follows the screen: a hidden button must not keep the focus, or Space
        // would press it; nor may the question, once it no longer takes a typed answer.
        target->setFocus(Qt::OtherFocusReason);
    }
}

// Buttons count from 1 and the list from 0, so answer 1 shows captions[0].
void TAppForm::setAnswerCaptions(const AnswerChoiceList& captions) {
    for (int n = 1; n <= kAnswerCount; ++n) {
        button(answerButton(n))->setText(QString::fromStdString(captions[std::size_t(n - 1)]));
    }
}

// While it is disabled, Enter does nothing on the question screens either; keyPressEvent checks
// this state.
void TAppForm::setNextEnabled(bool enabled) {
    Button12->setEnabled(enabled);
}

// Qt gives a default button the Enter key only in dialogs, and this window is a plain widget, so
// keyPressEvent goes by the flag. Nothing here clears it again.
void TAppForm::makeNextDefault() {
    m_nextIsDefault = true;
    Button12->setDefault(true);
}

// Waiting clicks, keys and resizes are handled inside this call, so a handler can enter the
// session again before its caller has gone on.
void TAppForm::processPendingMessages() {
    QCoreApplication::processEvents();
}

// Modal: the session's call returns only when the window is closed.
void TAppForm::showStatistics(const StatisticsReport& report) {
    TForm2 statistics(report, this);
    statistics.exec();
}

void TAppForm::attachPractice() {
    m_practice = &m_session.practice(*this, m_planPart);
    m_planPart->attach(*m_practice);
}

void TAppForm::Button12Click() {
    m_practice->next();
}

void TAppForm::Button13Click() {
    m_practice->backToMenu();
}

// The icons must be in place before the menu opens. popup returns at once, and the chosen item
// arrives later through its action's signal.
void TAppForm::BitBtn1Click() {
    loadMenuIcons();
    PopupMenu1->popup(QCursor::pos());
}

void TAppForm::Help1Click() {
    m_services.shell.open(m_services.helpAddress);
}

void TAppForm::Settings1Click() {
    TForm4 options(m_session.optionsModel(), m_services.messages, this);
    options.exec();
}

void TAppForm::SendFeedback1Click() {
    // A feedback model needs its view when it is built, so the form is given a function that makes
    // one and not a finished model.
    TFeedbackForm feedback([this](FeedbackView& view) { return m_session.feedbackModel(view); },
                           m_services.messages, this);
    feedback.exec();
}

void TAppForm::About1Click() {
    TAboutBox about(m_session.aboutParts(), QIcon(QStringLiteral(":/icons/tabulon.svg")), this);
    about.exec();
}

void TAppForm::Progress1Click() {
    TProgressForm progress(m_session.progressServices(), this);
    if (const auto name = m_session.shownLearnerName()) {
        progress.setWindowTitle(tr("Progress - %1").arg(QString::fromStdString(*name)));
    }
    progress.exec();
}

void TAppForm::Learners1Click() {
    TLearnersForm learners(
        m_session.learnersModel([this] {
            attachPractice();
            m_practice->start();
        }),
        [this] { return m_session.overviewServices(); }, m_services.messages, this);
    learners.exec();
    // Adding, naming or removing learners changes whether the caption names one.
    setWindowTitle(QString::fromStdString(m_session.windowCaption()));
}

void TAppForm::Language1Click() {
    if (const std::optional<std::string> choice = askLanguage(this, m_session.chosenLanguage())) {
        m_session.chooseLanguage(*choice);
        m_services.messages.information(
            tr("The new language shows when Tabulon starts again.").toStdString());
    }
}

void TAppForm::Exit1Click() {
    QCoreApplication::quit();
}

// In a build without the check this does nothing, and the menu item stays as createMenu left it.
void TAppForm::addUpdateCheck() {
#ifdef TABULON_UPDATE_CHECK
    if (m_session.updateCheckEnabled()) {
        new UpdateCheckPart(*this, *UpdateNotifications1, m_session);
    }
#endif
}

} // namespace tabulon
