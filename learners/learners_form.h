#pragma once

#include "learners_model.h"
#include "overview_services.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace tabulon {

class Messages;

// The Learners window: the list of learners with add, rename, remove, restore, switch, and the
// overview of them all. Created fresh for each opening and shown modally.
class TLearnersForm final : public QDialog {
    Q_OBJECT

public:
    // `overview` makes what the overview works with, for each opening of it.
    TLearnersForm(std::unique_ptr<learners::LearnersModel> model,
                  std::function<OverviewServices()> overview, Messages& messages,
                  QWidget* parent = nullptr);
    ~TLearnersForm() override;

    QListWidget* LearnerList = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RenameButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* RestoreButton = nullptr;
    QPushButton* SwitchButton = nullptr;
    QPushButton* OverviewButton = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void fill(const std::string& select);
    void updateButtons();
    std::string chosenId() const;
    void guarded(const std::function<void()>& action);
    // Asks for a name in a box of its own and hands it to `apply`, until `apply` takes it or the
    // box is cancelled.
    void askName(const QString& caption, const QString& prompt, const std::string& start,
                 const std::function<void(const std::string&)>& apply);

    std::unique_ptr<learners::LearnersModel> m_model;
    std::function<OverviewServices()> m_overview;
    Messages& m_messages;
    std::vector<learners::LearnerEntry> m_entries;
};

} // namespace tabulon
