/*
 * Runs the window in which learners are managed. A button's action goes through guarded() to the
 * model, and after a change fill() reloads the entries, selects a learner and sets which buttons
 * can be used. The list items carry the ids, and chosenId() ties the selected row back to its
 * entry in m_entries. Names are asked for in a loop that ends when the model takes one or the box
 * is cancelled. Switching closes the window as accepted, Close as rejected.
 */
#include "learners_form.h"

#include "language/qt_translations.h"
#include "learner_name.h"
#include "overview_form.h"
#include "platform/error_report.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tabulon {

TLearnersForm::TLearnersForm(std::unique_ptr<learners::LearnersModel> model,
                             std::function<OverviewServices()> overview, Messages& messages,
                             QWidget* parent)
    : QDialog(parent), m_model(std::move(model)), m_overview(std::move(overview)),
      m_messages(messages) {
    setWindowTitle(tr("Learners"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* listCaption = new QLabel(tr("&Learners on this computer:"), this);
    left->addWidget(listCaption);
    LearnerList = new QListWidget(this);
    LearnerList->setObjectName(QStringLiteral("LearnerList"));
    LearnerList->setAccessibleName(tr("Learners on this computer"));
    listCaption->setBuddy(LearnerList);
    left->addWidget(LearnerList);
    layout->addLayout(left, 1);

    auto* column = new QVBoxLayout;
    // The captions come in as plain literals marked with QT_TR_NOOP, so that the translation tools
    // find them; tr() looks them up here at run time.
    const auto addButton = [&](const char* caption, const char* name) {
        auto* button = new QPushButton(tr(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default otherwise, and Enter in the list would press
        // one of them besides activating the row.
        button->setAutoDefault(false);
        column->addWidget(button);
        return button;
    };
    AddButton = addButton(QT_TR_NOOP("&Add..."), "AddButton");
    RenameButton = addButton(QT_TR_NOOP("Re&name..."), "RenameButton");
    RemoveButton = addButton(QT_TR_NOOP("Re&move..."), "RemoveButton");
    RestoreButton = addButton(QT_TR_NOOP("Res&tore"), "RestoreButton");
    SwitchButton = addButton(QT_TR_NOOP("&Switch To"), "SwitchButton");
    OverviewButton = addButton(QT_TR_NOOP("&Overview..."), "OverviewButton");
    column->addStretch();
    CloseButton = addButton(QT_TR_NOOP("&Close"), "CloseButton");
    layout->addLayout(column);

    connect(LearnerList, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(AddButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            askName(tr("Add Learner"), tr("&Name of the new learner:"), "",
                    [this](const std::string& name) { fill(m_model->add(name)); });
        });
    });
    connect(RenameButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // The id is taken before the box opens and copied into the callback, so the rename
            // goes to this learner whatever the list shows by then.
            const std::string id = chosenId();
            const auto learner = std::find_if(m_entries.begin(), m_entries.end(),
                                              [&](const auto& entry) { return entry.id == id; });
            if (learner == m_entries.end()) {
                return;
            }
            askName(tr("Rename Learner"), tr("&New name:"), learner->name,
                    [this, id](const std::string& name) {
                        m_model->rename(id, name);
                        fill(id);
                    });
        });
    });
    connect(RemoveButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            const std::string id = chosenId();
            // False means that the question was answered with no, and the list stays as it is.
            // After a removal the learner is still listed, and selecting them again puts Restore
            // at hand.
            if (m_model->remove(id)) {
                fill(id);
            }
        });
    });
    connect(RestoreButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            const std::string id = chosenId();
            m_model->restore(id);
            fill(id);
        });
    });
    connect(SwitchButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // A switch that throws skips accept(), so the window stays open for another choice.
            m_model->switchTo(chosenId());
            accept();
        });
    });
    connect(OverviewButton, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // The services are made anew for each opening, within guarded(), so an error while
            // making them is handled like one from any other button.
            TOverviewForm window(m_overview(), this);
            window.exec();
        });
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Goes through the button instead of calling the model: click() does nothing on a disabled
    // button, so activating a removed learner or the one practising has no effect.
    connect(LearnerList, &QListWidget::itemActivated, this, [this] { SwitchButton->click(); });
    // Has to come after all the buttons are made, since fill() ends in updateButtons(), which uses
    // them.
    fill(m_model->current());
    LearnerList->setFocus();
}

TLearnersForm::~TLearnersForm() = default;

void TLearnersForm::guarded(const std::function<void()>& action) {
    runGuarded(m_messages, action);
}

void TLearnersForm::askName(const QString& caption, const QString& prompt, const std::string& start,
                            const std::function<void(const std::string&)>& apply) {
    // A copy, because `start` may refer to a name inside m_entries, which fill() replaces while
    // `apply` runs.
    std::string typed = start;
    for (;;) {
        QInputDialog input(this);
        input.setWindowTitle(caption);
        input.setLabelText(prompt);
        input.setTextValue(QString::fromStdString(typed));
        if (input.exec() != QDialog::Accepted) {
            return;
        }
        typed = input.textValue().toStdString();
        try {
            apply(typed);
            // Only a refused name leads to another round. Any other exception leaves the loop and
            // reaches guarded(), because retyping wouldn't help.
            return;
        } catch (const learners::NameRefused& refused) {
            // Asked again with the name as typed, so that mending it needs no retyping.
            m_messages.error(errorReportText(refused.shown(translatedText)));
        }
    }
}

void TLearnersForm::fill(const std::string& select) {
    // The entries are replaced before the list is touched: clearing it and selecting a row can
    // signal a row change, and updateButtons() then looks the id up in m_entries.
    m_entries = m_model->entries();
    LearnerList->clear();
    for (const learners::LearnerEntry& entry : m_entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.text), LearnerList);
        item->setData(Qt::UserRole, QString::fromStdString(entry.id));
        if (entry.id == select) {
            LearnerList->setCurrentItem(item);
        }
    }
    updateButtons();
}

// Empty when no row is selected. No entry has an empty id, so lookups with it find nothing.
std::string TLearnersForm::chosenId() const {
    const QListWidgetItem* item = LearnerList->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void TLearnersForm::updateButtons() {
    const std::string id = chosenId();
    const auto entry =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.id == id; });
    const bool chosen = entry != m_entries.end();
    RenameButton->setEnabled(chosen);
    // `chosen` is tested first, as `entry` may be the end of the list and must not be read then.
    // The learner practising now can be renamed but neither removed nor switched to.
    RemoveButton->setEnabled(chosen && !entry->removed && !entry->current);
    RestoreButton->setEnabled(chosen && entry->removed);
    SwitchButton->setEnabled(chosen && !entry->removed && !entry->current);
}

} // namespace tabulon
