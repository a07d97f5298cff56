/*
 * Lets a learner be picked from a list and hands back that learner's id, not the name shown. The
 * constructor keeps each id in its list item's user data, and chosen() reads it back from the
 * current item. askWhoIsPractising() runs the dialog and turns leaving it, or having nothing
 * chosen, into no learner.
 */
#include "learner_chooser.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabulon {

TLearnerChooser::TLearnerChooser(const std::vector<learners::Learner>& learners,
                                 const std::string& last, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Who is practising?"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("&Choose your name:"), this);
    layout->addWidget(prompt);
    LearnerList = new QListWidget(this);
    LearnerList->setObjectName(QStringLiteral("LearnerList"));
    LearnerList->setAccessibleName(tr("Learners"));
    // The "&" in the caption moves the focus to the list only through this buddy link, since a
    // label takes no focus itself.
    prompt->setBuddy(LearnerList);
    // Children find their own name: larger than the dialog's text.
    QFont names = LearnerList->font();
    names.setPointSizeF(names.pointSizeF() * 1.5);
    LearnerList->setFont(names);
    for (const learners::Learner& learner : learners) {
        auto* item = new QListWidgetItem(QString::fromStdString(learner.name), LearnerList);
        item->setData(Qt::UserRole, QString::fromStdString(learner.id));
        if (learner.id == last) {
            LearnerList->setCurrentItem(item);
        }
    }
    // `last` may name nobody in the list. The first learner is then selected, so that Start has a
    // choice whenever the list isn't empty.
    if (LearnerList->currentItem() == nullptr && LearnerList->count() > 0) {
        LearnerList->setCurrentRow(0);
    }
    layout->addWidget(LearnerList);

    auto* buttons = new QDialogButtonBox(this);
    StartButton = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    ExitButton = buttons->addButton(tr("E&xit"), QDialogButtonBox::RejectRole);
    StartButton->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LearnerList, &QListWidget::itemActivated, this, &QDialog::accept);
    LearnerList->setFocus();
}

std::string TLearnerChooser::chosen() const {
    const QListWidgetItem* item = LearnerList->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

std::optional<std::string> askWhoIsPractising(const std::vector<learners::Learner>& present,
                                              const std::string& last) {
    TLearnerChooser chooser(present, last);
    // It comes before the main window, whose icon its dialogs inherit: the program's own, from
    // the program's resources.
    chooser.setWindowIcon(QIcon(QStringLiteral(":/icons/tabulon.svg")));
    // The list outlives exec(), so the choice can still be read here. Accepting over an empty list
    // leaves no current item and counts as leaving.
    if (chooser.exec() != QDialog::Accepted || chooser.chosen().empty()) {
        return std::nullopt;
    }
    return chooser.chosen();
}

} // namespace tabulon
