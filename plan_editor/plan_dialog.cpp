/*
 * Shows one plan as a form and turns the form back into a plan. build creates the widgets, load
 * fills them, and updateEnabled greys out the parts that the chosen operations and clock don't
 * use; this order matters because the member pointers are null until build has run. On Save,
 * confirm collects the fields through plan(), has them checked, and passes the result to the
 * caller's function, closing the form when that succeeds. The plan passed in is never changed.
 */
#include "plan_dialog.h"

#include "language/qt_translations.h"
#include "platform/error_report.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tabulon {

namespace {

// The choices of the time box, in its order.
struct TimeChoice {
    plans::TimeMode mode;
    // The length of the whole sprint or the time for one question, depending on the mode; 0
    // without a clock.
    std::int32_t seconds;
    // Untranslated text, which build passes to tr(). The context in the macro must stay the
    // class's full name, or tr() won't find the translation.
    const char* caption;
};
// The position here is also the index in the combo box. load, plan and updateEnabled all rely on
// that, so the box must be filled from this table in order, with nothing added or sorted.
constexpr TimeChoice kTimeChoices[] = {
    {plans::TimeMode::Untimed, 0, QT_TRANSLATE_NOOP("tabulon::PlanDialog", "No clock")},
    {plans::TimeMode::Sprint, 60, QT_TRANSLATE_NOOP("tabulon::PlanDialog", "Sprint of 1 minute")},
    {plans::TimeMode::Sprint, 120, QT_TRANSLATE_NOOP("tabulon::PlanDialog", "Sprint of 2 minutes")},
    {plans::TimeMode::Sprint, 300, QT_TRANSLATE_NOOP("tabulon::PlanDialog", "Sprint of 5 minutes")},
    {plans::TimeMode::PerQuestion, 5,
     QT_TRANSLATE_NOOP("tabulon::PlanDialog", "5 seconds a question")},
    {plans::TimeMode::PerQuestion, 10,
     QT_TRANSLATE_NOOP("tabulon::PlanDialog", "10 seconds a question")},
    {plans::TimeMode::PerQuestion, 20,
     QT_TRANSLATE_NOOP("tabulon::PlanDialog", "20 seconds a question")},
};

// Ordered by operation number, so entry 0 belongs to number 1. build pairs these with kOperations
// by position while load and plan go by number, so kOperations must have the same order.
constexpr const char* kOperationCaptions[] = {
    QT_TRANSLATE_NOOP("tabulon::PlanDialog", "&Addition (+)"),
    QT_TRANSLATE_NOOP("tabulon::PlanDialog", "S&ubtraction (-)"),
    QT_TRANSLATE_NOOP("tabulon::PlanDialog", "&Multiplication (x)"),
    QT_TRANSLATE_NOOP("tabulon::PlanDialog", "&Division (\u00F7)")};

// The box has no parent yet; the layout it is added to gives it one. It gets an accessible name
// here because the "to" boxes have no label as a buddy.
QSpinBox* operandBox(const QString& name) {
    auto* box = new QSpinBox;
    box->setRange(plans::kLowestOperand, plans::kHighestOperand);
    box->setAccessibleName(name);
    return box;
}

} // namespace

PlanDialog::PlanDialog(const plans::Plan& plan, Messages& messages,
                       std::function<void(const plans::Plan&)> accept, QWidget* parent)
    : QDialog(parent), m_initial(plan), m_messages(messages), m_accept(std::move(accept)) {
    setObjectName(QStringLiteral("PlanDialog"));
    setWindowTitle(plan.id == 0 ? tr("New Plan") : tr("Edit Plan"));
    build();
    load(plan);
    // Needed even after load: Qt's signals fire just on a change, so a plan with no operations and
    // no clock would leave the groups in their first state.
    updateEnabled();
    m_name->setFocus();
}

void PlanDialog::build() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("PlanName"));
    // Also cuts a longer name that load puts in with setText.
    m_name->setMaxLength(60);
    m_name->setAccessibleName(tr("Name"));
    auto* nameLabel = new QLabel(tr("&Name:"));
    nameLabel->setBuddy(m_name);
    top->addRow(nameLabel, m_name);
    layout->addLayout(top);

    auto* operationsBox = new QGroupBox(tr("Operations"));
    auto* operations = new QHBoxLayout(operationsBox);
    for (std::size_t i = 0; i < m_operations.size(); ++i) {
        m_operations[i] = new QCheckBox(tr(kOperationCaptions[i]));
        // The caption holds an ampersand for the shortcut and a sign, so a screen reader gets the
        // plain name.
        m_operations[i]->setAccessibleName(logicText(kOperations[i].name));
        operations->addWidget(m_operations[i]);
        // updateEnabled reads m_time and m_length, which don't exist yet. That holds because no
        // box is toggled before load, by which time build is done.
        connect(m_operations[i], &QCheckBox::toggled, this, &PlanDialog::updateEnabled);
    }
    layout->addWidget(operationsBox);

    auto* tablesBox = new QGroupBox(tr("Tables for multiplication and division"));
    m_tablesBox = tablesBox;
    auto* tables = new QGridLayout(tablesBox);
    // The index is the table itself, starting at 0, which is why the array has kHighestTable + 1
    // entries.
    for (std::size_t t = 0; t < m_tables.size(); ++t) {
        m_tables[t] = new QCheckBox(QString::number(t));
        m_tables[t]->setAccessibleName(tr("Table of %1").arg(t));
        tables->addWidget(m_tables[t], 0, static_cast<int>(t));
    }
    layout->addWidget(tablesBox);

    auto* rangesBox = new QGroupBox(tr("Numbers for addition and subtraction"));
    m_rangesBox = rangesBox;
    auto* ranges = new QGridLayout(rangesBox);
    m_leftLow = operandBox(tr("First number from"));
    m_leftHigh = operandBox(tr("First number to"));
    m_rightLow = operandBox(tr("Second number from"));
    m_rightHigh = operandBox(tr("Second number to"));
    auto* firstLabel = new QLabel(tr("&First number from"));
    firstLabel->setBuddy(m_leftLow);
    auto* secondLabel = new QLabel(tr("S&econd number from"));
    secondLabel->setBuddy(m_rightLow);
    ranges->addWidget(firstLabel, 0, 0);
    ranges->addWidget(m_leftLow, 0, 1);
    ranges->addWidget(new QLabel(tr("to")), 0, 2);
    ranges->addWidget(m_leftHigh, 0, 3);
    ranges->addWidget(secondLabel, 1, 0);
    ranges->addWidget(m_rightLow, 1, 1);
    ranges->addWidget(new QLabel(tr("to")), 1, 2);
    ranges->addWidget(m_rightHigh, 1, 3);
    m_belowZero = new QCheckBox(tr("Subtraction may go &below zero"));
    ranges->addWidget(m_belowZero, 2, 0, 1, 4);
    layout->addWidget(rangesBox);

    auto* how = new QFormLayout;
    m_length = new QComboBox;
    for (const std::int32_t length : plans::kSetLengths) {
        // The length is stored as item data, so load and plan can use the number whatever the
        // translated text says. The %n picks the plural form.
        m_length->addItem(tr("%n questions", nullptr, length), length);
    }
    m_answer = new QComboBox;
    m_answer->addItem(tr("Four choices"));
    m_answer->addItem(tr("Typed"));
    m_time = new QComboBox;
    for (const TimeChoice& choice : kTimeChoices) {
        m_time->addItem(tr(choice.caption));
    }
    connect(m_time, &QComboBox::currentIndexChanged, this, &PlanDialog::updateEnabled);
    // Gives a field its label, its shortcut through the buddy, and an accessible name free of the
    // ampersand.
    const auto row = [how](const char* caption, const char* name, QWidget* field) {
        auto* label = new QLabel(tr(caption));
        label->setBuddy(field);
        field->setAccessibleName(tr(name));
        how->addRow(label, field);
    };
    row(QT_TR_NOOP("&Length:"), QT_TR_NOOP("Length"), m_length);
    row(QT_TR_NOOP("Ans&wers:"), QT_TR_NOOP("Answers"), m_answer);
    row(QT_TR_NOOP("&Time:"), QT_TR_NOOP("Time"), m_time);
    m_showAnswer = new QCheckBox(tr("S&how the right answer after a miss"));
    how->addRow(m_showAnswer);
    layout->addLayout(how);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Save"));
    // Goes to confirm and not to accept(), so that a plan with a problem can keep the form open.
    connect(buttons, &QDialogButtonBox::accepted, this, &PlanDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void PlanDialog::load(const plans::Plan& plan) {
    m_name->setText(QString::fromStdString(plan.name));
    for (const OperationInfo& row : kOperations) {
        m_operations[static_cast<std::size_t>(number(row.operation) - 1)]->setChecked(
            plan.operations.contains(row.operation));
    }
    for (std::size_t t = 0; t < m_tables.size(); ++t) {
        m_tables[t]->setChecked(plan.tables.contains(static_cast<std::int32_t>(t)));
    }
    m_leftLow->setValue(plan.left.low);
    m_leftHigh->setValue(plan.left.high);
    m_rightLow->setValue(plan.right.low);
    m_rightHigh->setValue(plan.right.high);
    m_belowZero->setChecked(plan.belowZero);
    // findData returns -1 for a length that isn't offered; max turns that into the first entry.
    m_length->setCurrentIndex(std::max(0, m_length->findData(plan.setLength)));
    m_answer->setCurrentIndex(plan.answerMode == plans::AnswerMode::Typed ? 1 : 0);
    // Untimed matches by mode alone, the others by seconds as well. A sprint of 120 selects index
    // 2; a sprint of 90 matches nothing, so the box stays at index 0, "No clock".
    for (std::size_t i = 0; i < std::size(kTimeChoices); ++i) {
        if (kTimeChoices[i].mode == plan.timeMode && (plan.timeMode == plans::TimeMode::Untimed ||
                                                      kTimeChoices[i].seconds == plan.seconds)) {
            m_time->setCurrentIndex(static_cast<int>(i));
        }
    }
    m_showAnswer->setChecked(plan.showAnswerAfterMiss);
}

// Builds a new plan from the widgets as they stand. Disabled ones are read too, so tables ticked
// before multiplication was switched off are still in the result. The id comes from the original
// plan, since no field shows it.
plans::Plan PlanDialog::plan() const {
    plans::Plan plan;
    plan.id = m_initial.id;
    // A name made of spaces becomes empty here, before the plan is checked.
    plan.name = m_name->text().trimmed().toStdString();
    for (const OperationInfo& row : kOperations) {
        if (m_operations[static_cast<std::size_t>(number(row.operation) - 1)]->isChecked()) {
            plan.operations.insert(row.operation);
        }
    }
    for (std::size_t t = 0; t < m_tables.size(); ++t) {
        if (m_tables[t]->isChecked()) {
            plan.tables.insert(static_cast<std::int32_t>(t));
        }
    }
    plan.left = {m_leftLow->value(), m_leftHigh->value()};
    plan.right = {m_rightLow->value(), m_rightHigh->value()};
    plan.belowZero = m_belowZero->isChecked();
    plan.setLength = m_length->currentData().toInt();
    plan.answerMode =
        m_answer->currentIndex() == 1 ? plans::AnswerMode::Typed : plans::AnswerMode::Choices;
    // The index can't be -1, since the box is filled in build and never cleared. Index 5 gives
    // PerQuestion with 10 seconds.
    const TimeChoice& time = kTimeChoices[static_cast<std::size_t>(m_time->currentIndex())];
    plan.timeMode = time.mode;
    plan.seconds = time.seconds;
    plan.showAnswerAfterMiss = m_showAnswer->isChecked();
    return plan;
}

// Disabling a group box disables the controls inside it but keeps their values, so they return
// when the operation is ticked again.
void PlanDialog::updateEnabled() {
    const auto chosen = [this](Operation operation) {
        return m_operations[static_cast<std::size_t>(number(operation) - 1)]->isChecked();
    };
    m_tablesBox->setEnabled(chosen(Operation::Multiplication) || chosen(Operation::Division));
    m_rangesBox->setEnabled(chosen(Operation::Addition) || chosen(Operation::Subtraction));
    // A sprint asks as many questions as the learner can.
    m_length->setEnabled(kTimeChoices[static_cast<std::size_t>(m_time->currentIndex())].mode !=
                         plans::TimeMode::Sprint);
}

void PlanDialog::confirm() {
    // The form is read once, so the plan that was checked is the one handed on.
    const plans::Plan chosen = plan();
    if (const std::string problem = plans::planProblem(chosen, translatedText); !problem.empty()) {
        m_messages.warning(problem);
        return;
    }
    // The form closes just when runGuarded returns true; otherwise it stays open with the entries
    // intact.
    if (runGuarded(m_messages, [&] { m_accept(chosen); })) {
        accept();
    }
}

} // namespace tabulon
