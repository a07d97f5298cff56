#include "email_check.h"

#include <QRegularExpression>
#include <QString>

namespace tabulon {

namespace {

// PCRE2's "not empty" option, which QRegularExpression has no switch for, is given inline as
// the pattern's start option; the anchors make it redundant for this pattern, but it belongs to
// the rule as the maker's service states it.
const QRegularExpression& emailPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("(*NOTEMPTY)^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\\.[a-zA-Z0-9-.]*[a-zA-Z0-9]+$"));
    return pattern;
}

} // namespace

bool IsValidEmail(const std::string& text) {
    return emailPattern().match(QString::fromStdString(text)).hasMatch();
}

} // namespace tabulon
