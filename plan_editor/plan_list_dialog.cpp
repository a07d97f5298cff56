/*
 * Lists the saved plans and lets the user create, edit, delete or start one. Row n of the list is
 * always meant to be m_plans[n]; reload refreshes both from the store and runs after each accepted
 * edit and each confirmed deletion. selected() turns the current row into a plan for the other
 * methods. Starting keeps the plan in m_chosen and closes the dialog as accepted.
 */
#include "plan_list_dialog.h"

#include "plan_dialog.h"
#include "plans/plan_store.h"
#include "platform/error_report.h"
#include "platform/messages.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabulon {

namespace {

// What a new plan starts as: the first thing parents ask for.
plans::Plan newPlan() {
    // Fields not set here keep the defaults of plans::Plan.
    plans::Plan plan;
    plan.operations = {Operation::Multiplication};
    plan.tables = {7};
    return plan;
}

} // namespace

PlanListDialog::PlanListDialog(plans::PlanStore& store, Messages& messages, QWidget* parent)
    : QDialog(parent), m_store(store), m_messages(messages) {
    setObjectName(QStringLiteral("PlanListDialog"));
    setWindowTitle(tr("Practice Plans"));

    PlanList = new QListWidget;
    PlanList->setObjectName(QStringLiteral("PlanList"));
    PlanList->setAccessibleName(tr("Saved plans"));
    const auto makeButton = [this](const char* caption, const char* name) {
        auto* button = new QPushButton(tr(caption));
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default, so the focused one would take over Enter.
        // With that off, Enter stays with StartButton, the one default.
        button->setAutoDefault(false);
        return button;
    };
    NewButton = makeButton(QT_TR_NOOP("&New..."), "NewButton");
    EditButton = makeButton(QT_TR_NOOP("&Edit..."), "EditButton");
    DeleteButton = makeButton(QT_TR_NOOP("&Delete"), "DeleteButton");
    StartButton = makeButton(QT_TR_NOOP("&Start"), "StartButton");
    CloseButton = makeButton(QT_TR_NOOP("&Close"), "CloseButton");
    StartButton->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {StartButton, NewButton, EditButton, DeleteButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PlanList, 1);
    layout->addLayout(buttons);
    // Without these calls Tab would follow the order of creation, in which Start comes fourth
    // among the buttons.
    setTabOrder(PlanList, StartButton);
    setTabOrder(StartButton, NewButton);
    setTabOrder(NewButton, EditButton);
    setTabOrder(EditButton, DeleteButton);
    setTabOrder(DeleteButton, CloseButton);

    // The temporary plan lives until edit returns, so the reference stays valid while the form is
    // open.
    connect(NewButton, &QPushButton::clicked, this, [this] { edit(newPlan()); });
    connect(EditButton, &QPushButton::clicked, this, [this] {
        if (const plans::Plan* plan = selected()) {
            edit(*plan);
        }
    });
    connect(DeleteButton, &QPushButton::clicked, this, &PlanListDialog::erase);
    connect(StartButton, &QPushButton::clicked, this, &PlanListDialog::start);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(PlanList, &QListWidget::itemActivated, this, &PlanListDialog::start);
    connect(PlanList, &QListWidget::currentRowChanged, this, &PlanListDialog::updateEnabled);

    reload(0);
    resize(480, 300);
}

// Selects the plan with selectId, or the first row if none has it: with ids 3, 5 and 8, an id of 5
// gives row 1 and an id of 0 gives row 0. Pointers from selected() must not be used after this,
// since m_plans is replaced.
void PlanListDialog::reload(std::int32_t selectId) {
    m_plans = m_store.plans();
    PlanList->clear();
    int selectRow = m_plans.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_plans.size(); ++i) {
        PlanList->addItem(QString::fromStdString(m_plans[i].name));
        if (m_plans[i].id == selectId) {
            selectRow = static_cast<int>(i);
        }
    }
    PlanList->setCurrentRow(selectRow);
    // With no plans the row is already -1, so setCurrentRow sends no signal and the buttons have
    // to be updated here.
    updateEnabled();
    (m_plans.empty() ? static_cast<QWidget*>(NewButton) : PlanList)->setFocus();
}

// The range test covers the -1 of an empty list. The pointer leads into m_plans and holds until
// the next reload.
const plans::Plan* PlanListDialog::selected() const {
    const int row = PlanList->currentRow();
    return row >= 0 && row < static_cast<int>(m_plans.size())
               ? &m_plans[static_cast<std::size_t>(row)]
               : nullptr;
}

void PlanListDialog::updateEnabled() {
    const bool any = selected() != nullptr;
    EditButton->setEnabled(any);
    DeleteButton->setEnabled(any);
    StartButton->setEnabled(any);
}

void PlanListDialog::edit(const plans::Plan& plan) {
    // Filled by the form's callback during exec(), so that reload can select the plan just saved,
    // even a new one. It is declared before the form because the callback refers to it.
    std::int32_t savedId = 0;
    PlanDialog form(
        plan, m_messages, [&](const plans::Plan& chosen) { savedId = m_store.save(chosen).id; },
        this);
    if (form.exec() == QDialog::Accepted) {
        reload(savedId);
    }
}

void PlanListDialog::erase() {
    const plans::Plan* plan = selected();
    // The null test comes first because the question reads the plan's name.
    if (plan == nullptr ||
        !m_messages.question(tr("Delete Plan").toStdString(),
                             tr("Delete the plan \"%1\" and its best score? Its answers stay in "
                                "the practice history.")
                                 .arg(QString::fromStdString(plan->name))
                                 .toStdString())) {
        return;
    }
    const std::int32_t id = plan->id;
    runGuarded(m_messages, [&] { m_store.erase(id); });
    // Runs after a failed deletion too, so the list shows what the store really holds.
    reload(0);
}

void PlanListDialog::start() {
    if (const plans::Plan* plan = selected()) {
        // Stored before accept(), so the choice is in place when exec() returns to the caller.
        m_chosen = *plan;
        accept();
    }
}

} // namespace tabulon
