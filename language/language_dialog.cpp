/*
 * Shows a modal combo box of languages and turns the name picked back into its code. The dialog
 * deals in names, so two lists are built in step, entry i of `codes` belonging to entry i of
 * `names`; an entry added to one needs its partner in the other.
 */
#include "language_dialog.h"

#include "language.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QStringList>
#include <vector>

namespace tabulon {

std::optional<std::string> askLanguage(QWidget* parent, const std::string& current) {
    // Each language under its own name, so that a learner who can't read the current one
    // still finds theirs.
    std::vector<std::string> codes{"", std::string(kEnglish)};
    QStringList names{QCoreApplication::translate("tabulon::LanguageDialog", "System language"),
                      QStringLiteral("English")};
    for (const LanguageInfo& row : kTranslatedLanguages) {
        codes.emplace_back(row.code);
        names << QString::fromUtf8(row.ownName);
    }
    // Stays at the first entry, the system's language, when `current` is a code the list doesn't
    // have.
    int selected = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == current) {
            selected = static_cast<int>(i);
        }
    }
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("LanguageDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("tabulon::LanguageDialog", "Language"));
    dialog.setLabelText(
        QCoreApplication::translate("tabulon::LanguageDialog", "&Language of Tabulon:"));
    dialog.setComboBoxItems(names);
    // With free typing ruled out, the text that comes back is one of `names`, so indexOf below
    // finds it and doesn't give -1.
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(names[selected]);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return codes[static_cast<std::size_t>(names.indexOf(dialog.textValue()))];
}

} // namespace tabulon
