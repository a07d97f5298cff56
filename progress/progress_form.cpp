/*
 * Builds the Progress window and fills it from a report that is read by a background task. The
 * constructor makes all controls with a loading text, sizes the window and starts the reading;
 * when the task ends, showReport stores the report in m_report and fills each part from it. After
 * that the boxes and radio buttons only redraw their own parts from m_report, without reading the
 * history again. Controls have to exist before load runs, because a task that can't be started
 * shows its error at once.
 */
#include "progress_form.h"

#include "arithmetic/operation.h"
#include "language/qt_translations.h"
#include "outlook_text.h"
#include "platform/background_tasks.h"
#include "platform/error_report.h"
#include "practice/question_generator.h"
#include "progress_chart.h"
#include "progress_texts.h"
#include "ui/qt_design.h"
#include "ui/screen_fit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

namespace tabulon {

namespace {

// Easy facts run from 1 to 9 on both sides, so the grid has 81 cells.
constexpr int kGridSize = 9;
// Serves both as the limit of rows in the weak facts table and as the number of rows its minimum
// height leaves room for.
constexpr int kWeakestShown = 10;
// Plain data: nothing of the window runs before it first opens.
constexpr char kLoading[] =
    QT_TRANSLATE_NOOP("tabulon::TProgressForm", "Reading your practice history\u2026");

// Each state has a mark as well as a colour, so that it reads without the colour too.
struct StateLook {
    history::FactState state;
    // UTF-8, so it has to be turned into a QString with fromUtf8.
    const char* mark;
    // 0 for none.
    QRgb background;
};
// White marks on both filled colours keep a contrast above 4.5:1.
constexpr std::array<StateLook, 4> kStateLooks = {{
    {history::FactState::Known, "\u2713", 0xff2e7d32},
    {history::FactState::Weak, "!", 0xffc62828},
    {history::FactState::Learning, "\u25CB", 0},
    {history::FactState::Unseen, "\u00B7", 0},
}};

const StateLook& lookOf(history::FactState state) {
    for (const auto& look : kStateLooks) {
        if (look.state == state) {
            return look;
        }
    }
    // A state without an entry gets the last look, so Unseen has to stay at the end of the table.
    // The legend shows the looks in the same order.
    return kStateLooks.back();
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The operation or level of a box's current item; the items hold the tables' numbers.
template <typename Kind>
Kind chosenItem(const QComboBox& box, std::optional<Kind> (*numbered)(std::int64_t)) {
    // The box needs a current item with a number that `numbered` knows; value() throws for an
    // empty result.
    return numbered(box.currentData().toInt()).value();
}

// Makes an empty read-only table whose rows are selected whole. The parent widget owns it. Its
// horizontal scroll bar is off, so fitWidth has to be called whenever the contents change, or wide
// columns would be cut off.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headings) {
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then moves on to the next control instead of walking through the cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // Row height follows the parent's font, with 8 pixels to spare.
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(parent->font()).height() + 8);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Wide enough for every column, so that no figure hides behind a scroll bar.
void fitWidth(QTableWidget* table) {
    table->resizeColumnsToContents();
    // The vertical scroll bar is counted even when it isn't showing, so that its appearing covers
    // no column. Columns of 300, a bar of 17 and a frame of 1 give 300 + 17 + 2 + 8 = 327.
    table->setMinimumWidth(table->horizontalHeader()->length() +
                           table->verticalScrollBar()->sizeHint().width() +
                           2 * table->frameWidth() + 8);
}

// The row has to exist already, so callers set the row count first. The table takes over the new
// items and deletes those they replace.
void setRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
}

QLabel* makeNote(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Names and error texts can hold characters such as "<", which automatic detection might take
    // for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QColor errorColour(const QPalette& palette) {
    // A window colour in the darker half of the range means a dark theme, which gets the light
    // red; a light theme gets the dark red.
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(0xff, 0x8a, 0x80)
                                                             : QColor(0xb0, 0x00, 0x20);
}

} // namespace

TProgressForm::TProgressForm(ProgressServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(tr("Progress"));
    // Comes before createControls, because the row heights and the grid's cells are measured from
    // the font while the controls are made.
    setFont(designFont(13));
    createControls();
    // Everything at once where the screen has room; a smaller screen scrolls the contents.
    const QMargins margins = layout()->contentsMargins();
    // The scroll area's own size hint says little about the page inside it, so the page's height
    // takes its place: a window hint of 500 with 400 for the scroll area and 900 for the page
    // gives 500 - 400 + 900 = 1000. The scroll bar's width is added so that it doesn't squeeze the
    // page.
    const QSize whole(
        m_page->sizeHint().width() + m_scroll->verticalScrollBar()->sizeHint().width() +
            margins.left() + margins.right(),
        sizeHint().height() - m_scroll->sizeHint().height() + m_page->sizeHint().height());
    // At most nine tenths of the free screen in each direction: with 1000 pixels of height the
    // window gets no more than 900.
    resize(whole.boundedTo(screen()->availableSize() * 9 / 10));
    fitOnScreen(*this);
    // Comes last, since the report may be shown before this call returns if the task can't be
    // started.
    load();
}

TProgressForm::~TProgressForm() = default;

void TProgressForm::createControls() {
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ProgressScroll"));
    // Lets the page grow with the window; otherwise it would keep its own size and leave the rest
    // of the area empty.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus; the area scrolls to the one that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("ProgressPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    // Which operation and level the chart shows.
    auto* choice = new QHBoxLayout;
    m_operation = new QComboBox(page);
    m_operation->setObjectName(QStringLiteral("OperationBox"));
    m_operation->setAccessibleName(tr("Operation"));
    for (const OperationInfo& row : kOperations) {
        // The item carries the operation's number, which chosenItem reads back, so the shown name
        // can be translated freely.
        m_operation->addItem(logicText(row.name), int(number(row.operation)));
    }
    m_level = new QComboBox(page);
    m_level->setObjectName(QStringLiteral("LevelBox"));
    m_level->setAccessibleName(tr("Level"));
    for (const LevelInfo& row : kLevels) {
        m_level->addItem(logicText(row.name), int(number(row.level)));
    }
    auto* operationLabel = new QLabel(tr("&Operation:"), page);
    operationLabel->setBuddy(m_operation);
    auto* levelLabel = new QLabel(tr("&Level:"), page);
    levelLabel->setBuddy(m_level);
    choice->addWidget(operationLabel);
    choice->addWidget(m_operation);
    choice->addSpacing(16);
    choice->addWidget(levelLabel);
    choice->addWidget(m_level);
    choice->addStretch();
    layout->addLayout(choice);

    m_error = makeNote(page, "ErrorLabel");
    m_error->setAccessibleName(tr("Error"));
    setTextColour(m_error, errorColour(palette()));
    m_error->hide();
    layout->addWidget(m_error);

    m_summary = makeNote(page, "SummaryLabel");
    m_summary->setAccessibleName(tr("Summary"));
    layout->addWidget(m_summary);

    m_chart = new ProgressChart(page);
    m_chart->setObjectName(QStringLiteral("Chart"));
    layout->addWidget(m_chart, 1);

    m_lifetime = makeNote(page, "LifetimeLabel");
    m_lifetime->setAccessibleName(tr("All time"));
    layout->addWidget(m_lifetime);

    // Only for a learner who saved plans.
    m_plans = new QWidget(page);
    auto* plans = new QHBoxLayout(m_plans);
    plans->setContentsMargins(0, 0, 0, 0);
    m_plan = new QComboBox(m_plans);
    m_plan->setObjectName(QStringLiteral("PlanBox"));
    m_plan->setAccessibleName(tr("Plan"));
    for (const SavedPlanScore& plan : m_services.plans) {
        // Items are added in the order of m_services.plans, because showPlan uses the row as an
        // index into that list.
        m_plan->addItem(text(plan.name), plan.id);
    }
    auto* planLabel = new QLabel(tr("Pl&an:"), m_plans);
    planLabel->setBuddy(m_plan);
    m_planSummary = makeNote(m_plans, "PlanSummaryLabel");
    m_planSummary->setAccessibleName(tr("Plan summary"));
    plans->addWidget(planLabel);
    plans->addWidget(m_plan);
    plans->addWidget(m_planSummary, 1);
    m_plans->setVisible(!m_services.plans.empty());
    layout->addWidget(m_plans);

    // A row whose direction can change: reflow stacks its boxes when the window is too narrow for
    // them side by side.
    auto* facts = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* weakestBox = new QGroupBox(tr("Weak now"), page);
    auto* weakestLayout = new QVBoxLayout(weakestBox);
    m_weakest = makeTable(
        weakestBox, "WeakestTable",
        {tr("Fact"), tr("Level"), tr("Shown"), tr("Missed"), tr("Median time"), tr("Lately")});
    m_weakest->setAccessibleName(tr("Weak now"));
    fitWidth(m_weakest);
    // Room for the heading and ten rows, so that a full list of weak facts shows without
    // scrolling.
    m_weakest->setMinimumHeight(m_weakest->horizontalHeader()->sizeHint().height() +
                                m_weakest->verticalHeader()->defaultSectionSize() * kWeakestShown +
                                2 * m_weakest->frameWidth());
    // Takes the table's place while loading and whenever the table has no rows.
    m_weakestNone = makeNote(weakestBox, "WeakestNone");
    weakestLayout->addWidget(m_weakest);
    weakestLayout->addWidget(m_weakestNone);
    weakestLayout->addStretch();
    facts->addWidget(weakestBox, 3);

    auto* missedBox = new QGroupBox(
        tr("Missed most, last %1 days of practice").arg(history::kMissedMostDays), page);
    auto* missedLayout = new QVBoxLayout(missedBox);
    m_missedMost =
        makeTable(missedBox, "MissedMostTable", {tr("Fact"), tr("Level"), tr("Missed"), tr("Now")});
    m_missedMost->setAccessibleName(tr("Missed most"));
    fitWidth(m_missedMost);
    // The same height as the table beside it. This list has no row limit here, so a longer one
    // scrolls.
    m_missedMost->setMinimumHeight(m_weakest->minimumHeight());
    m_missedMostNone = makeNote(missedBox, "MissedMostNone");
    missedLayout->addWidget(m_missedMost);
    missedLayout->addWidget(m_missedMostNone);
    missedLayout->addStretch();
    facts->addWidget(missedBox, 2);
    layout->addLayout(facts);

    auto* lists = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* mistakesBox = new QGroupBox(tr("Mistakes of the last set"), page);
    auto* mistakesLayout = new QVBoxLayout(mistakesBox);
    m_mistakes = makeTable(mistakesBox, "MistakesTable",
                           {tr("Question"), tr("Your answer"), tr("Right answer")});
    m_mistakes->setAccessibleName(tr("Mistakes of the last set"));
    fitWidth(m_mistakes);
    m_mistakesNone = makeNote(mistakesBox, "MistakesNone");
    mistakesLayout->addWidget(m_mistakes);
    mistakesLayout->addWidget(m_mistakesNone);
    mistakesLayout->addStretch();
    lists->addWidget(mistakesBox, 2);

    auto* gridBox = new QGroupBox(tr("Easy facts"), page);
    auto* gridLayout = new QVBoxLayout(gridBox);
    m_gridOperation = new QComboBox(gridBox);
    m_gridOperation->setObjectName(QStringLiteral("GridOperationBox"));
    m_gridOperation->setAccessibleName(tr("Facts of"));
    // The order matters: showReport picks Division by its position, 1, and Multiplication by 0.
    for (const Operation operation : {Operation::Multiplication, Operation::Division}) {
        m_gridOperation->addItem(
            QStringLiteral("%1 (%2)").arg(logicText(about(operation).name),
                                          QString::fromUtf8(signOf(operation, m_services.signs))),
            int(number(operation)));
    }
    gridLayout->addWidget(m_gridOperation);
    m_grid = new QTableWidget(kGridSize, kGridSize, gridBox);
    m_grid->setObjectName(QStringLiteral("FactGrid"));
    m_grid->setAccessibleName(tr("Easy facts by their two numbers"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    QStringList numbers;
    for (int n = 1; n <= kGridSize; ++n) {
        numbers << QString::number(n);
    }
    m_grid->setHorizontalHeaderLabels(numbers);
    m_grid->setVerticalHeaderLabels(numbers);
    const int cell = QFontMetrics(font()).height() + 12;
    // The style's own minimum could be larger than a cell, and the sections would then overrun the
    // fixed size worked out below.
    m_grid->horizontalHeader()->setMinimumSectionSize(cell);
    m_grid->verticalHeader()->setMinimumSectionSize(cell);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(cell);
    m_grid->verticalHeader()->setDefaultSectionSize(cell);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->verticalHeader()->setFixedWidth(cell);
    m_grid->horizontalHeader()->setFixedHeight(cell);
    // Nine cells and one header cell in each direction, plus the frame on both sides: cells of 28
    // and a frame of 1 give 28 * 10 + 2 = 282. The fixed size is what allows both scroll bars to
    // be off.
    const int side = cell * (kGridSize + 1) + 2 * m_grid->frameWidth();
    m_grid->setFixedSize(side, side);
    gridLayout->addWidget(m_grid);
    auto* legend = new QHBoxLayout;
    for (const auto& look : kStateLooks) {
        auto* swatch = new QLabel(QString::fromUtf8(look.mark), gridBox);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedSize(cell, cell);
        // A label doesn't paint its Window colour by itself, so without this the swatch would show
        // no fill.
        swatch->setAutoFillBackground(true);
        QPalette colours = swatch->palette();
        if (look.background != 0) {
            colours.setColor(QPalette::Window, QColor::fromRgb(look.background));
            colours.setColor(QPalette::WindowText, Qt::white);
        } else {
            // States without a fill take the colours of an ordinary table cell, so the swatch
            // looks like the grid and not like the window behind it.
            colours.setColor(QPalette::Window, colours.color(QPalette::Base));
            colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
        }
        swatch->setPalette(colours);
        swatch->setAccessibleName(factStateShown(look.state));
        legend->addWidget(swatch);
        auto* name = new QLabel(factStateShown(look.state), gridBox);
        legend->addWidget(name);
    }
    legend->addStretch();
    gridLayout->addLayout(legend);
    m_outlookNote = new QLabel(gridBox);
    m_outlookNote->setObjectName(QStringLiteral("OutlookNote"));
    m_outlookNote->setTextFormat(Qt::PlainText);
    m_outlookNote->setWordWrap(true);
    // Makes the note wrap at the grid's width, so that a long text doesn't widen the box and force
    // the row to stack.
    m_outlookNote->setMaximumWidth(side);
    m_outlookNote->hide();
    gridLayout->addWidget(m_outlookNote);
    gridLayout->addStretch();
    lists->addWidget(gridBox, 0);
    layout->addLayout(lists);
    scroll->setWidget(page);
    m_scroll = scroll;
    m_page = page;
    // Both rows are kept for reflow, which treats each one separately.
    m_rows = {facts, lists};
    outer->addWidget(scroll, 1);

    auto* bottom = new QHBoxLayout;
    // One above the other, so that the row fits a small screen.
    auto* choiceColumn = new QVBoxLayout;
    choiceColumn->addWidget(new QLabel(tr("Questions:"), this));
    auto* choiceGroup = new QButtonGroup(this);
    // The position in this list is the button's id and is cast to QuestionChoice, so the order has
    // to match the values of that type, and there must be a text for each entry of m_choices.
    const std::array<std::pair<const char*, const char*>, 3> choiceTexts = {{
        {QT_TRANSLATE_NOOP("tabulon::TProgressForm", "As the le&vels say"), "LevelsChoice"},
        {QT_TRANSLATE_NOOP("tabulon::TProgressForm", "Ask &weak facts more often"),
         "WeakFactsChoice"},
        {QT_TRANSLATE_NOOP("tabulon::TProgressForm", "Ada&ptive practice"), "AdaptiveChoice"},
    }};
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        auto* button = new QRadioButton(tr(choiceTexts[i].first), this);
        button->setObjectName(QString::fromUtf8(choiceTexts[i].second));
        // The "&" marks the shortcut key and would be noise in a spoken name.
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
        // Stays disabled until the report is there, because showReport replaces m_report and with
        // it any choice made earlier.
        button->setEnabled(false);
        choiceGroup->addButton(button, int(i));
        choiceColumn->addWidget(button);
        m_choices[i] = button;
    }
    bottom->addLayout(choiceColumn);
    bottom->addStretch();
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setDefault(true);
    bottom->addWidget(m_close);
    outer->addLayout(bottom);

    // Each pair starts with the control that ended the pair before. A new control has to be linked
    // on both sides, or the chain no longer follows the layout.
    setTabOrder(m_operation, m_level);
    setTabOrder(m_level, m_plan);
    setTabOrder(m_plan, m_weakest);
    setTabOrder(m_weakest, m_missedMost);
    setTabOrder(m_missedMost, m_mistakes);
    setTabOrder(m_mistakes, m_gridOperation);
    setTabOrder(m_gridOperation, m_grid);
    setTabOrder(m_grid, m_choices[0]);
    for (std::size_t i = 1; i < m_choices.size(); ++i) {
        setTabOrder(m_choices[i - 1], m_choices[i]);
    }
    setTabOrder(m_choices.back(), m_close);

    // The waiting state: the tables are hidden and their notes say that the history is being read.
    // showReport replaces all of these texts.
    const QString loading = tr(kLoading);
    m_summary->setText(loading);
    m_chart->setMessage(loading);
    m_weakest->hide();
    m_missedMost->hide();
    m_mistakes->hide();
    m_weakestNone->setText(loading);
    m_missedMostNone->setText(loading);
    m_mistakesNone->setText(loading);

    // Connected only now that the boxes are filled, because adding the first item to an empty box
    // already changes its current index and would call these handlers too early.
    connect(m_operation, &QComboBox::currentIndexChanged, this, [this] {
        const int operation = m_operation->currentData().toInt();
        // The grid's box holds only multiplication and division. For another operation findData
        // gives -1 and the grid stays as it is; otherwise the change of row redraws the grid
        // through that box's own signal.
        if (const int row = m_gridOperation->findData(operation); row >= 0) {
            m_gridOperation->setCurrentIndex(row);
        }
        showSelection();
    });
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] { showSelection(); });
    connect(m_plan, &QComboBox::currentIndexChanged, this, [this] { showPlan(); });
    connect(m_gridOperation, &QComboBox::currentIndexChanged, this, [this] { showGrid(); });
    connect(choiceGroup, &QButtonGroup::idClicked, this, [this](int id) {
        runGuarded(m_services.messages, [this, id] {
            // The report takes the new choice only after the service has accepted it. If the
            // service throws, m_report still holds the old choice, and showChoice below checks
            // that button again.
            m_services.setQuestionChoice(static_cast<QuestionChoice>(id));
            m_report.questionChoice = static_cast<QuestionChoice>(id);
        });
        showChoice();
        // The choice also decides what the grid shows: chances for adaptive practice, marks for
        // the other two.
        showGrid();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

void TProgressForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    reflow();
}

void TProgressForm::reflow() {
    // The viewport's width already leaves out a visible scroll bar, so it is the room the boxes
    // really have.
    const int room = m_scroll->viewport()->width();
    for (QBoxLayout* row : m_rows) {
        int needed = 0;
        for (int i = 0; i < row->count(); ++i) {
            // Items that aren't widgets, such as spacers, give null here and need no room.
            if (const QWidget* box = row->itemAt(i)->widget()) {
                // Spacing is added once for each box, a little more than the gaps need. Boxes of
                // 400 and 300 with spacing 6 need 712, so they stand side by side in 720 and are
                // stacked in 700.
                needed += box->minimumSizeHint().width() + row->spacing();
            }
        }
        const auto direction = needed <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (row->direction() != direction) {
            row->setDirection(direction);
        }
    }
}

void TProgressForm::load() {
    // Shared by the task, which fills it, and by the callback, which hands it on, so it outlives
    // the form if the window is closed during the reading.
    auto report = std::make_shared<history::ProgressReport>();
    // Holds only a weak pointer to m_alive, which expires with the form, so a late result is
    // dropped and no deleted widget is touched. It has to run in the thread of the widgets, since
    // showReport changes them.
    const auto show = [this, report, alive = std::weak_ptr<const bool>(m_alive)] {
        if (!alive.expired()) {
            showReport(std::move(*report));
        }
    };
    try {
        // The task gets its own copy of loadReport and no pointer to the form, so the reading
        // doesn't depend on the window staying open.
        m_services.tasks.run(
            [report, loadReport = m_services.loadReport] {
                // A failure becomes the report's error text, so showReport still runs and the
                // window doesn't stay in its loading state.
                try {
                    *report = loadReport();
                } catch (const std::exception& failure) {
                    report->error = reasonOf(failure);
                } catch (...) {
                    report->error = MarkedText::pattern(
                        TABULON_TR("tabulon", "The practice history could not be read"));
                }
            },
            show);
    } catch (const std::exception& failure) {
        // Here the task couldn't be started at all, so the error is shown directly and not through
        // the callback of the task.
        report->error = reasonOf(failure);
        show();
    }
}

void TProgressForm::showPlan() {
    const int row = m_plan->currentIndex();
    // The row is -1 when there are no plans.
    if (row < 0 || row >= static_cast<int>(m_services.plans.size())) {
        return;
    }
    m_planSummary->setText(
        planSummaryShown(m_services.plans[static_cast<std::size_t>(row)], m_report.plans));
}

void TProgressForm::showReport(history::ProgressReport report) {
    m_report = std::move(report);
    // Set before showSelection is called below, which does nothing until then.
    m_loaded = true;

    m_error->setText(text(m_report.error.shown(translatedText)));
    m_error->setVisible(!m_report.error.empty());
    m_lifetime->setText(lifetimeShown(m_report.lifetimeRight, m_report.lifetimeWrong));
    // Enabled after a failed reading too, so that the choice can be changed even without a
    // history.
    for (QRadioButton* button : m_choices) {
        button->setEnabled(true);
    }
    showChoice();
    showPlan();

    const ProgressSelection start = initialSelection(m_report);
    {
        // One showing for both boxes.
        const QSignalBlocker quietOperation(m_operation);
        const QSignalBlocker quietLevel(m_level);
        // Rows are looked up by the number stored in the item, so the order of the boxes doesn't
        // have to match the order of the operation and level values.
        m_operation->setCurrentIndex(m_operation->findData(int(number(start.operation))));
        m_level->setCurrentIndex(m_level->findData(int(number(start.level))));
    }
    {
        // Blocked because showGrid is called below anyway. Any operation other than Division
        // starts the grid with Multiplication.
        const QSignalBlocker quietGrid(m_gridOperation);
        m_gridOperation->setCurrentIndex(start.operation == Operation::Division ? 1 : 0);
    }
    showSelection();
    showWeakest();
    showMissedMost();
    showMistakes();
    showGrid();
    // fitWidth has given the filled tables new minimum widths, so a row that fitted while loading
    // may now have to be stacked, or the other way round.
    reflow();
}

ProgressSelection TProgressForm::selection() const {
    return {chosenItem(*m_operation, operationNumbered), chosenItem(*m_level, levelNumbered)};
}

void TProgressForm::showSelection() {
    // The boxes can be changed before the report arrives; the loading text then stays, and
    // showReport sets both boxes afterwards.
    if (!m_loaded) {
        return;
    }
    const ProgressSelection chosen = selection();
    // The points are moved into the chart at the end, so the summary and the message have to be
    // made from them first.
    std::vector<ChartPoint> points = chartPoints(m_report.days, chosen.operation, chosen.level);
    m_summary->setText(selectionSummaryShown(points, chosen));
    QString message;
    // A failed reading also leaves no days, so it is tested first; otherwise it would be reported
    // as having no answers yet.
    if (!m_report.error.empty() && m_report.days.empty()) {
        message = tr("The practice history could not be read; see above.");
    } else if (m_report.days.empty()) {
        message = tr("No answers yet. Play a set, and your progress shows here.");
    } else {
        message =
            selectionSummaryShown(points, chosen) + tr(" Choose another operation or level above.");
    }
    m_chart->setMessage(message);
    m_chart->setPoints(std::move(points));
}

void TProgressForm::showWeakest() {
    const int rows = std::min<int>(kWeakestShown, int(m_report.weakest.size()));
    // Also removes the rows left from an earlier showing. Rows must exist before setRow fills
    // them.
    m_weakest->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const history::FactFigure& fact = m_report.weakest[std::size_t(row)];
        setRow(m_weakest, row,
               {factShown(fact, m_services.signs), logicText(about(fact.level).name),
                shownLocale().toString(fact.showings), shownLocale().toString(fact.misses),
                secondsShown(fact.medianMs), weakReasonShown(fact)});
    }
    fitWidth(m_weakest);
    m_weakest->setVisible(rows > 0);
    // An empty list of missed facts means there was nothing to be weak in yet; otherwise facts
    // were missed but have been answered well since, and the note says so.
    m_weakestNone->setText(m_report.missedMost.empty()
                               ? tr("No weak facts yet.")
                               : tr("No weak facts now: the last three showings of "
                                    "each fact were right within 3 s."));
    // The table and its note are shown in turn, depending on whether there are rows.
    m_weakestNone->setVisible(rows == 0);
}

void TProgressForm::showMissedMost() {
    const int rows = int(m_report.missedMost.size());
    m_missedMost->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const history::FactFigure& fact = m_report.missedMost[std::size_t(row)];
        setRow(m_missedMost, row,
               {factShown(fact, m_services.signs), logicText(about(fact.level).name),
                missedShown(fact), factStateShown(fact.state)});
    }
    // The widths depend on the texts just filled in, so the fitting comes after the loop.
    fitWidth(m_missedMost);
    m_missedMost->setVisible(rows > 0);
    m_missedMostNone->setText(
        tr("No question missed in the last %1 days of practice.").arg(history::kMissedMostDays));
    m_missedMostNone->setVisible(rows == 0);
}

void TProgressForm::showMistakes() {
    const int rows = int(m_report.lastSetMistakes.size());
    m_mistakes->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const history::Mistake& mistake = m_report.lastSetMistakes[std::size_t(row)];
        // Borrows the type that factShown takes, so that a mistake is written like any other fact.
        // Only the operation and the two numbers are set; the other fields keep their defaults.
        history::FactFigure question;
        question.operation = mistake.operation;
        question.left = mistake.left;
        question.right = mistake.right;
        setRow(m_mistakes, row,
               {factShown(question, m_services.signs), text(mistake.chosen), text(mistake.answer)});
    }
    fitWidth(m_mistakes);
    m_mistakes->setVisible(rows > 0);
    m_mistakesNone->setText(tr("No mistakes in the last set."));
    m_mistakesNone->setVisible(rows == 0);
}

void TProgressForm::showGrid() {
    const Operation operation = chosenItem(*m_gridOperation, operationNumbered);
    // Points into m_report.grid, which doesn't change during this call. A null entry means that
    // the report has no figure for the pair.
    std::array<const history::FactFigure*, kGridSize * kGridSize> cells{};
    for (const auto& fact : m_report.grid) {
        // Checking both numbers keeps the index inside the 81 entries.
        if (fact.operation == operation && fact.level == Level::Easy && fact.left >= 1 &&
            fact.left <= kGridSize && fact.right >= 1 && fact.right <= kGridSize) {
            // The left number picks the row and the right one the column: 3 and 4 give (3 - 1) * 9
            // + 4 - 1 = 21, which is row 2, column 3 counted from 0. If a pair occurs twice, the
            // later figure is used.
            cells[std::size_t((fact.left - 1) * kGridSize + fact.right - 1)] = &fact;
        }
    }
    // Without adaptive practice the outlooks stay null, so each cell falls back to its mark even
    // if the report holds outlooks.
    const bool adaptive = m_report.questionChoice == QuestionChoice::Adaptive;
    std::array<const history::FactOutlook*, kGridSize * kGridSize> outlooks{};
    for (const auto& outlook : m_report.outlooks) {
        if (adaptive && outlook.operation == operation && outlook.left >= 1 &&
            outlook.left <= kGridSize && outlook.right >= 1 && outlook.right <= kGridSize) {
            outlooks[std::size_t((outlook.left - 1) * kGridSize + outlook.right - 1)] = &outlook;
        }
    }
    m_outlookNote->setVisible(adaptive && !m_report.outlooks.empty());
    m_outlookNote->setText(outlookSummaryShown(m_report, operation, m_services.signs));
    for (int row = 0; row < kGridSize; ++row) {
        for (int column = 0; column < kGridSize; ++column) {
            const history::FactFigure* fact = cells[std::size_t(row * kGridSize + column)];
            // Cells are made anew each time, so no colour or text of the former operation stays
            // behind; the table deletes the item it replaces.
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Made from the position alone, so that a cell without a figure can still name its
            // pair in the description.
            history::FactFigure shown;
            shown.operation = operation;
            shown.left = row + 1;
            shown.right = column + 1;
            QString description = factShown(shown, m_services.signs);
            const history::FactOutlook* outlook = outlooks[std::size_t(row * kGridSize + column)];
            // An outlook comes before the fact's own state. The cell then shows the chance in
            // percent, 0.876 as 88, with the fill of the state that outlookState gives for it.
            if (outlook != nullptr) {
                const StateLook& look = lookOf(outlookState(outlook->chance));
                item->setText(QString::number(std::lround(outlook->chance * 100)));
                if (look.background != 0) {
                    item->setBackground(QColor::fromRgb(look.background));
                    item->setForeground(QColor(Qt::white));
                }
                description += QStringLiteral(": ") + outlookShown(*outlook, m_report.outlookAt);
            } else if (fact != nullptr &&
                       isAskablePair(operation, Level::Easy, shown.left, shown.right)) {
                // Marks need both a figure in the report and a pair that can be asked at Easy. If
                // either is missing, the cell stays empty and is described as no question.
                const StateLook& look = lookOf(fact->state);
                item->setText(QString::fromUtf8(look.mark));
                if (look.background != 0) {
                    item->setBackground(QColor::fromRgb(look.background));
                    item->setForeground(QColor(Qt::white));
                }
                description += tr(": %1, shown %2, missed %3")
                                   .arg(factStateShown(fact->state))
                                   .arg(fact->showings)
                                   .arg(fact->misses);
            } else {
                description += tr(": not a question at Easy");
            }
            // The cell itself shows at most a mark or a number, so the full description goes to
            // the tooltip and, with the same words, to screen readers.
            item->setToolTip(description);
            item->setData(Qt::AccessibleTextRole, description);
            m_grid->setItem(row, column, item);
        }
    }
}

void TProgressForm::showChoice() {
    // The choice's value is the index of its button. Checking a button from code doesn't emit
    // idClicked, so the choice isn't sent to the service again.
    m_choices[static_cast<std::size_t>(m_report.questionChoice)]->setChecked(true);
}

} // namespace tabulon
