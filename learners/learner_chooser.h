#pragma once

#include "learner_registry.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace tabulon {

// "Who is practising?": the present learners' names in a list, the last learner preselected,
// Enter or "&Start" confirms, Escape or "E&xit" leaves without a learner.
class TLearnerChooser final : public QDialog {
    Q_OBJECT

public:
    TLearnerChooser(const std::vector<learners::Learner>& learners, const std::string& last,
                    QWidget* parent = nullptr);

    // The chosen learner's id once accepted.
    std::string chosen() const;

    QListWidget* LearnerList = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* ExitButton = nullptr;
};

// Shows the chooser modally: the chosen learner's id, or none when the learner left.
std::optional<std::string> askWhoIsPractising(const std::vector<learners::Learner>& present,
                                              const std::string& last);

} // namespace tabulon
