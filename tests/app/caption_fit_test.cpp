/*
 * Measures the captions of the program's windows in the design font and in seven languages, and
 * reports those that need more room than they have. overflows() collects what buttonOverflow() and
 * labelOverflow() find in a shown window, and sharedLetters() finds access letters used twice.
 * CaptionFitTest installs one language before a test builds its windows. Each test then shows a
 * window, puts the widest texts into it where its own may be shorter, and expects empty lists.
 */
#include "about/about_box.h"
#include "app/statistics_form.h"
#include "app_window_fixture.h"
#include "feedback/feedback_form.h"
#include "language/qt_translations.h"
#include "learners/learner_chooser.h"
#include "learners/learners_form.h"
#include "learners/learners_model.h"
#include "learners/overview_form.h"
#include "options/options_dialog.h"
#include "plan_editor/plan_dialog.h"
#include "plan_editor/plan_list_dialog.h"
#include "plan_editor/sprint_summary_dialog.h"
#include "plans/plan_store.h"
#include "ui/qt_design.h"
#include "ui/theme.h"

#include <QFontInfo>
#include <QKeySequence>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gmock/gmock.h>
#include <map>
#include <string_view>

namespace tabulon {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

// Where a button's caption, in the button's own font, needs more room than the button has
// inside its frame and margins.
std::optional<QString> buttonOverflow(const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return std::nullopt;
    }
    QSize needed;
    // A radio button also needs room for its indicator, which its size hint includes.
    if (const auto* radio = qobject_cast<const QRadioButton*>(&button)) {
        needed = radio->sizeHint();
    } else {
        QStyleOptionButton option;
        option.initFrom(&button);
        const QStyle* style = button.style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
        // The "&" of an access letter is not drawn, so it must not be measured either.
        const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
        const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        // For a text of 60 x 14 with no icon, a margin of 6 and a frame of 2, this gives 60 + 0 +
        // 6 + 4 = 70 by 14 + 4 = 18. The margin counts in the width only.
        needed = QSize(text.width() + icon + margin + 2 * frame, text.height() + 2 * frame);
    }
    // The geometry is in the parent's coordinates, as is rect(). A button sticking out is reported
    // as such even if its caption fits inside it.
    if (!button.parentWidget()->rect().contains(button.geometry())) {
        return QStringLiteral("%1 \"%2\" runs out of its window")
            .arg(button.objectName(), button.text());
    }
    if (needed.width() <= button.width() && needed.height() <= button.height()) {
        return std::nullopt;
    }
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(button.objectName(), button.text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(button.width())
        .arg(button.height());
}

// Where a label's text runs out of its window or into another control; a label may lie over
// its own shadow, the label with the same text.
std::optional<QString> labelOverflow(const QLabel& label) {
    if (label.text().isEmpty()) {
        return std::nullopt;
    }
    // A label with a buddy shows its access letter underlined, not its "&".
    const int flags = label.buddy() != nullptr ? int(Qt::TextShowMnemonic) : 0;
    // Takes the size of the text, not of the label, and lets it start at the label's top left
    // corner. A label that cuts its text off is therefore found too, and one with spare room does
    // no harm.
    const QRect text(label.pos(), label.fontMetrics().size(flags, label.text()));
    const QWidget* window = label.parentWidget();
    if (!window->rect().contains(text)) {
        return QStringLiteral("%1 \"%2\" runs out of its window")
            .arg(label.objectName(), label.text());
    }
    // Looks at siblings alone, as they share the label's coordinates. Hidden ones are passed over,
    // so controls of another screen in the same place do not count.
    for (const QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* otherLabel = qobject_cast<const QLabel*>(other);
        if (other == &label || !other->isVisible() ||
            (otherLabel != nullptr && otherLabel->text() == label.text())) {
            continue;
        }
        if (text.intersects(other->geometry())) {
            return QStringLiteral("%1 \"%2\" runs into %3")
                .arg(label.objectName(), label.text(), other->objectName());
        }
    }
    return std::nullopt;
}

// Every shown caption of the window that does not fit, one line each.
std::vector<std::string> overflows(const QWidget& window) {
    // Only visible controls are judged, so the window must be shown first, or the list is empty
    // whatever the captions are. For a window with several screens, one call covers the screen now
    // open.
    std::vector<std::string> found;
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            if (auto overflow = buttonOverflow(*button)) {
                found.push_back(overflow->toStdString());
            }
        }
    }
    for (const auto* label : window.findChildren<QLabel*>()) {
        if (label->isVisible()) {
            if (auto overflow = labelOverflow(*label)) {
                found.push_back(overflow->toStdString());
            }
        }
    }
    return found;
}

// Access letters that lead to more than one shown control of the window.
std::vector<std::string> sharedLetters(const QWidget& window) {
    QStringList captions;
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            captions << button->text();
        }
    }
    for (const auto* label : window.findChildren<QLabel*>()) {
        // A label without a buddy has no control its letter could lead to, so it is left out.
        if (label->isVisible() && label->buddy() != nullptr) {
            captions << label->text();
        }
    }
    std::map<int, QString> letters;
    std::vector<std::string> shared;
    for (const QString& caption : captions) {
        if (const QKeySequence letter = QKeySequence::mnemonic(caption); !letter.isEmpty()) {
            // emplace() keeps the first caption for a letter and tells that the place was taken.
            // With "&Close" and then "&Copy", the entry is "&Copy and &Close". Three captions on
            // one letter give two entries, both naming the first.
            if (const auto [place, isNew] = letters.emplace(letter[0].toCombined(), caption);
                !isNew) {
                shared.push_back((caption + QStringLiteral(" and ") + place->second).toStdString());
            }
        }
    }
    return shared;
}

// The widest answer the question generator can give (answers run from 1 to 9801).
QString widestAnswer(const QFont& font) {
    // The widest number depends on the font's digits, so each one is measured. A later number of
    // equal width does not replace an earlier one: if all digits were equally wide, the result
    // would be 1000.
    const QFontMetrics metrics(font);
    QString widest;
    for (int n = 1; n <= 9801; ++n) {
        const QString text = QString::number(n);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) {
            widest = text;
        }
    }
    return widest;
}

// The windows as the program shows them: the design font registered, the theme applied, in
// each language (German and Polish run longest).
class CaptionFitTest : public test::AppWindowFixture,
                       public ::testing::WithParamInterface<const char*> {
protected:
    // Theme and font belong to the whole application, so they are set once for the suite and not
    // for each language.
    static void SetUpTestSuite() {
        test::RecordingMessages themeMessages;
        applyCyanNightTheme(*qApp, themeMessages);
        registerDesignFont();
    }
    void SetUp() override {
        // Installed before the test calls start() or builds a dialog, so that the windows are made
        // with the translated captions.
        translations = std::make_unique<InstalledTranslations>(
            GetParam(), QStringLiteral(TABULON_TRANSLATIONS_DIR));
    }
    void TearDown() override {
        // The window goes first, so that it does not outlive the translations its captions came
        // from.
        form.reset();
        translations.reset();
    }

    std::unique_ptr<InstalledTranslations> translations;
};

TEST(DesignFont, IsTahoma) {
    registerDesignFont();
    // QFontInfo tells which font is really used, not which was asked for. With a substitute font
    // the widths measured in this file would say nothing about the real windows.
    EXPECT_EQ(QFontInfo(designFont(32)).family().toStdString(), "Tahoma")
        << "the free Tahoma of fonts-wine is missing from " << kDesignFontFolder.toStdString();
    EXPECT_TRUE(QFontInfo(designFont(16, true)).bold());
}

TEST_P(CaptionFitTest, EveryScreenOfTheMainWindowAtTheStartingSize) {
    start();
    ASSERT_EQ(form->frameGeometry().size(), QSize(800, 430));
    EXPECT_THAT(overflows(*form), IsEmpty()) << "menu screen";

    QTest::mouseClick(form->Button3, Qt::LeftButton);
    ASSERT_TRUE(form->Button5->isVisible());
    EXPECT_THAT(overflows(*form), IsEmpty()) << "level screen";

    QTest::mouseClick(form->Button7, Qt::LeftButton);
    ASSERT_TRUE(form->Button12->isVisible());
    const QString widest = widestAnswer(form->Button8->font());
    // The answers of this question may be short, so the widest possible one is put on each button
    // before measuring.
    for (QPushButton* answer : answerButtons()) {
        answer->setText(widest);
    }
    EXPECT_THAT(overflows(*form), IsEmpty()) << "question screen, answers " << widest.toStdString();
}

// Down to its minimum size, and no further, a newly opened main window keeps every caption
// whole on each of its screens: the widest answers, the widest question with its answer, and
// "Correct".
TEST_P(CaptionFitTest, TheMainWindowsMinimumSizeIsTheSmallestAtWhichEveryCaptionFits) {
    start();
    // start() has waited for the minimum size to be set, so it can be read here.
    const QSize smallest = form->minimumSize();
    EXPECT_LE(smallest.width(), form->width());
    EXPECT_LE(smallest.height(), form->height());
    const QString widest = widestAnswer(form->Button8->font());

    const auto overflowsAt = [&](const QSize& size) {
        start();
        // The window's own minimum would stop resize() from going a pixel below it, so it is
        // lifted first.
        form->setMinimumSize(1, 1);
        form->resize(size);
        std::vector<std::string> found = overflows(*form);
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        const auto level = overflows(*form);
        QTest::mouseClick(form->Button7, Qt::LeftButton);
        // Brings up "Correct". This must come before the captions are replaced, because
        // rightAnswerButton() finds its button by the number on it.
        rightAnswerButton()->click();
        for (QPushButton* answer : answerButtons()) {
            answer->setText(widest);
        }
        // Both labels get the same text, since labelOverflow() excuses an overlap only between
        // labels whose texts are equal. adjustSize() then fits their geometry to it.
        for (QLabel* question : {form->Label1, form->Label6}) {
            question->setText(QStringLiteral("99 x 99 = 9801"));
            question->adjustSize();
        }
        const auto question = overflows(*form);
        // Adds the level and question screens to what the menu screen gave, so a caption too wide
        // on any of the three counts.
        found.insert(found.end(), level.begin(), level.end());
        found.insert(found.end(), question.begin(), question.end());
        return found;
    };
    EXPECT_THAT(overflowsAt(smallest), IsEmpty());
    // One pixel less in either direction must break some caption. Otherwise the minimum would be
    // larger than it has to be.
    EXPECT_THAT(overflowsAt(smallest - QSize(1, 0)), Not(IsEmpty())) << "a pixel narrower";
    EXPECT_THAT(overflowsAt(smallest - QSize(0, 1)), Not(IsEmpty())) << "a pixel lower";
}

// The pointer sets a menu or level button's caption in bold and underlined.
TEST_P(CaptionFitTest, AButtonUnderThePointer) {
    start();
    // Sends the enter event directly, so the test does not depend on where the real pointer is.
    // The leave event follows the measuring, so the next button is judged with this one back to
    // normal.
    const auto hovered = [&](QPushButton* button) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        std::vector<std::string> found = overflows(*form);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        return found;
    };
    for (QPushButton* button : {form->Button1, form->Button2, form->Button3, form->Button4}) {
        EXPECT_THAT(hovered(button), IsEmpty()) << button->text().toStdString();
    }
    // The level buttons are measured on their own screen, because overflows() passes over hidden
    // buttons.
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    for (QPushButton* button : {form->Button5, form->Button6, form->Button7}) {
        EXPECT_THAT(hovered(button), IsEmpty()) << button->text().toStdString();
    }
}

TEST_P(CaptionFitTest, StatisticsOptionsAboutAndFeedback) {
    start();
    // The longest figures a set of ten questions can show, though they could not occur together.
    TForm2 statistics(StatisticsReport{"10", "10", "10", "100 %"}, form.get());
    statistics.show();
    EXPECT_THAT(overflows(statistics), IsEmpty());

    TForm4 options(session->optionsModel(), messages, form.get());
    options.show();
    EXPECT_THAT(overflows(options), IsEmpty());
    // Checked apart, because overflows() compares buttons with their window but not with one
    // another.
    EXPECT_LT(options.Button9->geometry().right(), options.BitBtn1->x()) << "Reset runs into OK";
    // Room is made for a translation only: in English every control keeps its design place.
    if (std::string_view(GetParam()) == "en") {
        EXPECT_EQ(statistics.Label4->x(), 280);
        EXPECT_EQ(statistics.width(), 354);
        EXPECT_EQ(options.Button9->geometry(), QRect(8, 194, 75, 25));
    }
    options.close();

    TAboutBox about(session->aboutParts(), QIcon(), form.get());
    about.show();
    EXPECT_THAT(overflows(about), IsEmpty());
    about.close();

    TFeedbackForm feedback([this](FeedbackView& view) { return session->feedbackModel(view); },
                           messages, form.get());
    feedback.show();
    EXPECT_THAT(overflows(feedback), IsEmpty());
}

TEST_P(CaptionFitTest, ThePlansWindows) {
    start();
    plans::Plan plan;
    // A long name, so that the list and the summary are measured with a wide text.
    plan.name = "Sevens and eights, typed, two minutes";
    plan.operations = {Operation::Multiplication, Operation::Division};
    plan.tables = {7, 8};
    plan = session->planStore().save(plan);
    PlanListDialog list(session->planStore(), messages, form.get());
    list.show();
    EXPECT_THAT(overflows(list), IsEmpty());
    EXPECT_THAT(sharedLetters(list), IsEmpty());
    list.close();

    PlanDialog editor(
        plan, messages, [](const plans::Plan&) {}, form.get());
    editor.show();
    EXPECT_THAT(overflows(editor), IsEmpty());
    EXPECT_THAT(sharedLetters(editor), IsEmpty());
    editor.close();

    SprintSummaryDialog summary({plan.name, "38", "2", 2400, "38", true}, form.get());
    summary.show();
    EXPECT_THAT(overflows(summary), IsEmpty());
}

TEST_P(CaptionFitTest, TheChooserTheLearnersWindowAndTheOverview) {
    // Built without a parent and before start(), as the chooser takes plain names and needs no
    // session. The windows below get their models from the session and have to wait for it.
    TLearnerChooser chooser({{"a", "Alexandra"}, {"b", "Bartholomew"}}, "b");
    chooser.show();
    EXPECT_THAT(overflows(chooser), IsEmpty());
    EXPECT_THAT(sharedLetters(chooser), IsEmpty());
    chooser.close();

    start();
    TLearnersForm learners(
        session->learnersModel([] {}), [this] { return session->overviewServices(); }, messages,
        form.get());
    learners.show();
    EXPECT_THAT(overflows(learners), IsEmpty());
    EXPECT_THAT(sharedLetters(learners), IsEmpty());
    learners.close();

    TOverviewForm overview(session->overviewServices(), form.get());
    overview.show();
    EXPECT_THAT(overflows(overview), IsEmpty());
    EXPECT_THAT(sharedLetters(overview), IsEmpty());
}

// Runs each of the six CaptionFitTest cases once per language, 42 runs in all. "en" must stay in
// the list, as the checks of the design places run for it alone.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionFitTest,
                         ::testing::Values("en", "de", "fr", "es", "tr", "nl", "pl"));

} // namespace
} // namespace tabulon
