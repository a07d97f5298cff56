/*
 * Joins the options model to the dialog's widgets. The constructor builds the controls, connects
 * them, loads the model and then shows it, in that order. Afterwards a file pick, colour pick or
 * reset changes the model first, and showModel then redraws the controls from it, so the widgets
 * hold no state of their own that could drift. The radio buttons write straight to the model and
 * refresh just the sound controls. OK has the model write its values; leaving by reject writes
 * nothing.
 */
#include "options_dialog.h"

#include "language/qt_translations.h"
#include "platform/error_report.h"
#include "settings/colour_contrast.h"
#include "swatch_panel.h"
#include "ui/caption_room.h"
#include "ui/qt_colour.h"
#include "ui/qt_design.h"
#include "ui/screen_fit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace tabulon {

namespace {

// A tip of outside text, shown as plain text; a screen reader reads it as it is, without the
// markup that keeps it plain on the screen.
void setPlainToolTip(QWidget* control, const std::string& text) {
    const QString plain = QString::fromStdString(text);
    // Empty text is tested first because converting it would still give paragraph markup, which Qt
    // would take for a tip to show. WhiteSpaceNoWrap keeps a long path on one line.
    control->setToolTip(text.empty() ? QString()
                                     : Qt::convertFromPlainText(plain, Qt::WhiteSpaceNoWrap));
    control->setAccessibleDescription(plain);
}

// A colour as the contrast check reads it: a transparent one shows the background through.
ColourValue shownOnPracticeScreen(const QColor& colour) {
    // Just an alpha of exactly 0 counts as transparent; other colours go to the check by their own
    // value.
    return colour.alpha() == 0 ? kPracticeBackground : fromQColor(colour);
}

} // namespace

TForm4::TForm4(std::unique_ptr<OptionsModel> model, Messages& messages, QWidget* parent)
    : QDialog(parent), m_model(std::move(model)), m_messages(messages) {
    setUpControls();
    connectControls();
    m_model->load();
    showModel();
}

TForm4::~TForm4() = default;

// Gathers a row's four controls so that loops can treat the rows alike. The widget numbers don't
// follow the row order (Correct has Label9 and Edit8, Wrong has Label8 and Edit7), so they are
// listed and not computed.
TForm4::RowControls TForm4::row(SoundRow soundRow) const {
    switch (soundRow) {
    case SoundRow::Wind:
        return {Label5, SpeedButton1, Edit4, Button3};
    case SoundRow::Correct:
        return {Label9, SpeedButton2, Edit8, Button7};
    case SoundRow::Wrong:
        return {Label8, SpeedButton3, Edit7, Button6};
    case SoundRow::Next:
        return {Label10, SpeedButton4, Edit9, Button8};
    }
    // Reached just for a value outside the enum. The pointers are then null, and callers use them
    // without a test, so pass one of the four enumerators.
    return {};
}

// The array position is the enum's value: value 0 is Panel3 and value 4 is Panel7. A change in the
// enum's order needs the same change here.
SwatchPanel* TForm4::swatch(Swatch which) const {
    SwatchPanel* const panels[] = {Panel3, Panel4, Panel5, Panel6, Panel7, Panel8};
    return panels[static_cast<std::size_t>(which)];
}

void TForm4::setUpControls() {
    setupUi(this);
    // CustomizeWindowHint turns off the default title bar buttons, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    fitOnScreen(*this);
    // The design font has a pixel height, which a form file can't give.
    setFont(designFont(11));
    // adjustSize measures the text in the current font, so this has to come after setFont.
    for (QLabel* label : {Label11, Label5, Label9, Label8, Label10, Label12, Label13, Label14}) {
        label->adjustSize();
    }
    // A translated "Yes" or "No" may need more than the design's width; the second follows the
    // first.
    for (QRadioButton* radio : {RadioButton3, RadioButton4}) {
        radio->resize(std::max(radio->width(), radio->sizeHint().width()), radio->height());
    }
    // right() is x + width - 1. With RadioButton3 at x 10 and 50 wide it is 59: a second button
    // designed at 55 moves to 59, one at 70 stays.
    RadioButton4->move(std::max(RadioButton4->x(), RadioButton3->geometry().right()),
                       RadioButton4->y());
    // So may "Reset", which has room up to OK.
    widenToCaption(*Button9);
    QPalette silver = palette();
    // Without a colour group, setColor covers the disabled state too, so the path fields look the
    // same while sounds are off. Text is set along with Base because a theme's light text would be
    // hard to read on silver.
    silver.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    silver.setColor(QPalette::Text, Qt::black);
    for (QLineEdit* path : {Edit4, Edit8, Edit7, Edit9}) {
        path->setPalette(silver);
    }
}

void TForm4::connectControls() {
    for (QRadioButton* radio : {RadioButton3, RadioButton4}) {
        // Both buttons run this handler, so it reads RadioButton3 and not the signal's argument,
        // whose meaning depends on the sender. When showModel checks a button, the handler merely
        // writes the model's own value back.
        connect(radio, &QRadioButton::toggled, this, [this] {
            m_model->setPlaySounds(RadioButton3->isChecked());
            SoundControlsEnabled();
        });
    }
    for (auto soundRow : {SoundRow::Wind, SoundRow::Correct, SoundRow::Wrong, SoundRow::Next}) {
        const RowControls controls = row(soundRow);
        connect(controls.preview, &QToolButton::clicked, this,
                [this, soundRow] { m_model->preview(soundRow); });
        connect(controls.open, &QPushButton::clicked, this, [this, soundRow] {
            runGuarded(m_messages, [&] { m_model->PickSoundFile(soundRow); });
            // Runs after a cancelled or failed pick as well; it then shows the unchanged model.
            showModel();
        });
    }
    for (int i = 0; i < static_cast<int>(kSwatchCount); ++i) {
        const auto which = static_cast<Swatch>(i);
        // `which` is captured by value because the loop's variable is gone by the time of a click.
        connect(swatch(which), &SwatchPanel::clicked, this, [this, which] {
            runGuarded(m_messages, [&] {
                m_model->PickSwatchColour(which, fromQColor(swatch(which)->colour()));
            });
            showModel();
        });
    }
    connect(Button9, &QPushButton::clicked, this, [this] {
        m_model->Reset();
        showModel();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies the model's answer to the controls, so the model's switch must be set before this is
// called.
void TForm4::SoundControlsEnabled() {
    const bool enabled = m_model->SoundControlsEnabled();
    for (auto soundRow : {SoundRow::Wind, SoundRow::Correct, SoundRow::Wrong, SoundRow::Next}) {
        const RowControls controls = row(soundRow);
        controls.preview->setEnabled(enabled);
        controls.path->setEnabled(enabled);
        controls.open->setEnabled(enabled);
    }
}

// Redraws everything from the model. The swatches have to be set before the contrast tips and the
// preview labels, because both read their colours back from the panels.
void TForm4::showModel() {
    (m_model->playSounds() ? RadioButton3 : RadioButton4)->setChecked(true);
    SoundControlsEnabled();
    for (auto soundRow : {SoundRow::Wind, SoundRow::Correct, SoundRow::Wrong, SoundRow::Next}) {
        const RowControls controls = row(soundRow);
        const std::string& path = m_model->soundPath(soundRow);
        controls.path->setText(QString::fromStdString(path));
        // setText leaves the cursor at the end, which would scroll a long path to its tail.
        controls.path->setCursorPosition(0);
        setPlainToolTip(controls.path, path);
        setPlainToolTip(
            controls.preview,
            m_model->previewTooltip(soundRow, logicText(kPreviewTipPattern).toStdString()));
    }
    for (int i = 0; i < static_cast<int>(kSwatchCount); ++i) {
        const auto which = static_cast<Swatch>(i);
        swatch(which)->setColour(toQColor(m_model->swatchColour(which), palette()));
    }
    // The first entry names std::pair so that the loop can deduce the element type for the other
    // two.
    for (auto [text, shadow] : {std::pair{Swatch::TextForeground, Swatch::TextBackground},
                                {Swatch::CorrectForeground, Swatch::CorrectBackground},
                                {Swatch::WrongForeground, Swatch::WrongBackground}}) {
        // With no contrast returned, the empty text clears a tip left from earlier colours. A
        // contrast of 2.46 is shown with one decimal, as 2.5:1.
        const auto contrast = hardToReadContrast(shownOnPracticeScreen(swatch(text)->colour()),
                                                 shownOnPracticeScreen(swatch(shadow)->colour()),
                                                 kPracticeBackground);
        setPlainToolTip(swatch(text), contrast ? tr("Hard to read: contrast %1:1 (3:1 needed)")
                                                     .arg(shownLocale().toString(*contrast, 'f', 1))
                                                     .toStdString()
                                               : std::string());
    }
    const SwatchPanel* foreground = swatch(m_model->previewForeground());
    setTextColour(Label13, foreground->colour());
    setTextColour(Label14, swatch(m_model->previewBackground())->colour());
    // Both labels line up with the pair's foreground panel. A panel at x 40 puts Label13 at (40,
    // 171) and Label14 at (42, 173), so the background colour shows as an offset shadow.
    Label13->move(foreground->x(), 171);
    Label14->move(foreground->x() + 2, 173);
}

void TForm4::BitBtn1Click() {
    // A failed write is reported; the dialog closes all the same and the values stay in memory.
    runGuarded(m_messages, [this] { m_model->Accept(); });
    accept();
}

} // namespace tabulon
