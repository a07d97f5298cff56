#include "main_caption_needs.h"

#include "app_form.h"
#include "arithmetic/operation.h"
#include "language/qt_translations.h"
#include "ui/caption_room.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace tabulon {

namespace {

LayoutSize toLayoutSize(const QSize& size) {
    return LayoutSize{size.width(), size.height()};
}

LayoutSize captionNeed(const QPushButton& button, const QString& caption) {
    return toLayoutSize(captionRoom(button, caption, designFont(button)));
}

// The size `label` takes for the text when it is fitted to it, measured on a copy of its kind.
QSize fittedSize(const QLabel& label, const QString& text) {
    QLabel probe(text);
    probe.setFont(label.font());
    probe.setTextFormat(label.textFormat());
    return probe.sizeHint();
}

// The widest of the characters in the font.
QChar widestOf(const QString& characters, const QFontMetrics& metrics) {
    return *std::max_element(characters.begin(), characters.end(), [&](QChar a, QChar b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

const QString kDigits = QStringLiteral("0123456789");

// The most digits each operation's answer has: operands have two digits at the most.
struct Solved {
    Operation operation;
    int answerDigits;
};
constexpr Solved kSolved[] = {{Operation::Addition, 3},
                              {Operation::Subtraction, 2},
                              {Operation::Multiplication, 4},
                              {Operation::Division, 2}};

// The question label fitted to the widest question with its answer filled in, in any of the
// schools' signs; never lower than it is empty, as it is when the layout runs after an operation
// button.
QSize widestSolvedQuestion(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QChar digit = widestOf(kDigits, metrics);
    QSize widest = fittedSize(label, QString());
    for (const auto& [operation, answerDigits] : kSolved) {
        for (const SignStyle signs :
             {SignStyle::Standard, SignStyle::DotColon, SignStyle::CrossColon}) {
            widest = widest.expandedTo(fittedSize(
                label, QStringLiteral("%1 %2 %1 = %3")
                           .arg(QString(2, digit), QString::fromUtf8(signOf(operation, signs)),
                                QString(answerDigits, digit))));
        }
    }
    return widest;
}

} // namespace

CaptionNeeds mainCaptionNeeds(const TAppForm& form) {
    CaptionNeeds needs;
    const QPushButton* const named[] = {form.Button1, form.Button2, form.Button3, form.Button4,
                                        form.Button5, form.Button6, form.Button7};
    for (std::size_t i = 0; i < std::size(named); ++i) {
        needs.button[i] = captionNeed(*named[i], named[i]->text());
    }
    // Answers have up to four digits (99 x 99 = 9801).
    const QString answer(4, widestOf(kDigits, form.Button8->fontMetrics()));
    const QPushButton* const answers[] = {form.Button8, form.Button9, form.Button10, form.Button11};
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        needs.button[7 + i] = captionNeed(*answers[i], answer);
    }
    needs.button[11] = captionNeed(*form.Button12, form.Button12->text());
    needs.button[12] = captionNeed(*form.Button13, form.Button13->text());
    needs.bitBtn1 = captionNeed(*form.BitBtn1, form.BitBtn1->text());

    const QSize questionSize = widestSolvedQuestion(*form.Label1);
    needs.question =
        LayoutRect{form.Label1->x(), form.Label1->y(), questionSize.width(), questionSize.height()};

    const QFontMetrics result = form.Label2->fontMetrics();
    needs.result = toLayoutSize(
        result.size(0, logicText("Correct")).expandedTo(result.size(0, logicText("Wrong"))));
    return needs;
}

} // namespace tabulon
