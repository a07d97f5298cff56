#include "options_dialog.h"

#include "platform/error_report.h"
#include "swatch_panel.h"
#include "ui/qt_colour.h"
#include "ui/qt_design.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>

namespace tabulon {

namespace {

constexpr int kSwatchSize = 17;
// A short question in the chosen pair, drawn like the practice screens' shadowed text.
const char* const kPreviewSample = "7 + 5";

QString plainToolTip(const std::string& text) {
    return text.empty()
               ? QString()
               : Qt::convertFromPlainText(QString::fromStdString(text), Qt::WhiteSpaceNoWrap);
}

} // namespace

TForm4::TForm4(std::unique_ptr<OptionsModel> model, Messages& messages, QWidget* parent)
    : QDialog(parent), m_model(std::move(model)), m_messages(messages) {
    createControls();
    setFocusOrder();
    m_model->load();
    showModel();
}

TForm4::~TForm4() = default;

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
    return {};
}

SwatchPanel* TForm4::swatch(Swatch which) const {
    SwatchPanel* const panels[] = {Panel3, Panel4, Panel5, Panel6, Panel7, Panel8};
    return panels[static_cast<std::size_t>(which)];
}

void TForm4::createControls() {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(313, 227);
    centreOnScreen(*this);
    setFont(designFont(11));

    const auto makeLabel = [this](const char* name, const char* text, int left, int top) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setObjectName(QString::fromLatin1(name));
        label->move(left, top);
        label->adjustSize();
        return label;
    };
    Label11 = makeLabel("Label11", "Play sounds:", 8, 8);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(120, 7, 185, 17);
    RadioButton3 = new QRadioButton(QStringLiteral("Yes"), Panel2);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setGeometry(0, 0, 49, 17);
    RadioButton4 = new QRadioButton(QStringLiteral("No"), Panel2);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton4->setGeometry(48, 0, 49, 17);
    RadioButton3->setAccessibleName(QStringLiteral("Play sounds: Yes"));
    RadioButton4->setAccessibleName(QStringLiteral("Play sounds: No"));
    for (QRadioButton* radio : {RadioButton3, RadioButton4}) {
        connect(radio, &QRadioButton::toggled, this, [this] {
            m_model->setPlaySounds(RadioButton3->isChecked());
            SoundControlsEnabled();
        });
    }

    struct RowDesign {
        QLabel*& caption;
        QToolButton*& preview;
        QLineEdit*& path;
        QPushButton*& open;
        const char* names[4];
        const char* text;
        const char* accessible;
        int top;
        SoundRow soundRow;
    };
    RowDesign rows[] = {
        {Label5,
         SpeedButton1,
         Edit4,
         Button3,
         {"Label5", "SpeedButton1", "Edit4", "Button3"},
         "Wind:",
         "Wind",
         29,
         SoundRow::Wind},
        {Label9,
         SpeedButton2,
         Edit8,
         Button7,
         {"Label9", "SpeedButton2", "Edit8", "Button7"},
         "Correct:",
         "Correct",
         57,
         SoundRow::Correct},
        {Label8,
         SpeedButton3,
         Edit7,
         Button6,
         {"Label8", "SpeedButton3", "Edit7", "Button6"},
         "Wrong:",
         "Wrong",
         85,
         SoundRow::Wrong},
        {Label10,
         SpeedButton4,
         Edit9,
         Button8,
         {"Label10", "SpeedButton4", "Edit9", "Button8"},
         "Next:",
         "Next",
         113,
         SoundRow::Next},
    };
    const QIcon soundIcon(QStringLiteral(":/icons/sound-icon.svg"));
    QPalette silver = palette();
    silver.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    silver.setColor(QPalette::Text, Qt::black);
    for (auto& design : rows) {
        const QString accessible = QString::fromLatin1(design.accessible);
        design.caption = makeLabel(design.names[0], design.text, 8, design.top + 4);

        design.preview = new QToolButton(this);
        design.preview->setObjectName(QString::fromLatin1(design.names[1]));
        design.preview->setAccessibleName(QStringLiteral("Play ") + accessible +
                                          QStringLiteral(" sound"));
        design.preview->setGeometry(95, design.top, 23, 23);
        design.preview->setIcon(soundIcon);
        design.preview->setFocusPolicy(Qt::StrongFocus);

        design.path = new QLineEdit(this);
        design.path->setObjectName(QString::fromLatin1(design.names[2]));
        design.path->setAccessibleName(accessible + QStringLiteral(" sound file"));
        design.path->setGeometry(120, design.top + 1, 121, 21);
        design.path->setReadOnly(true);
        design.path->setPalette(silver);

        design.open = new QPushButton(QStringLiteral("Open..."), this);
        design.open->setObjectName(QString::fromLatin1(design.names[3]));
        design.open->setAccessibleName(QStringLiteral("Open ") + accessible +
                                       QStringLiteral(" sound"));
        design.open->setGeometry(244, design.top + 2, 60, 20);
        design.open->setAutoDefault(false);

        const SoundRow soundRow = design.soundRow;
        connect(design.preview, &QToolButton::clicked, this,
                [this, soundRow] { m_model->preview(soundRow); });
        connect(design.open, &QPushButton::clicked, this, [this, soundRow] {
            runGuarded(m_messages, [&] { m_model->PickSoundFile(soundRow); });
            showModel();
        });
    }

    Label12 = makeLabel("Label12", "Colors:", 8, 145);

    // The preview pair sits behind the swatches' row; the shadow is made first, so it is below.
    QFont previewFont = font();
    previewFont.setBold(true);
    Label14 = new QLabel(QString::fromLatin1(kPreviewSample), this);
    Label13 = new QLabel(QString::fromLatin1(kPreviewSample), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setAccessibleName(QStringLiteral("Colour preview"));
    for (QLabel* preview : {Label13, Label14}) {
        preview->setFont(previewFont);
        preview->setTextFormat(Qt::PlainText);
        preview->adjustSize();
    }

    struct SwatchDesign {
        SwatchPanel*& panel;
        const char* name;
        const char* accessible;
        int left;
        int top;
        Swatch which;
    };
    SwatchDesign swatches[] = {
        {Panel3, "Panel3", "Question colour", 119, 147, Swatch::TextForeground},
        {Panel4, "Panel4", "Question shadow colour", 126, 154, Swatch::TextBackground},
        {Panel5, "Panel5", "Correct colour", 183, 147, Swatch::CorrectForeground},
        {Panel6, "Panel6", "Correct shadow colour", 190, 154, Swatch::CorrectBackground},
        {Panel7, "Panel7", "Wrong colour", 247, 147, Swatch::WrongForeground},
        {Panel8, "Panel8", "Wrong shadow colour", 254, 154, Swatch::WrongBackground},
    };
    // Backgrounds first, so that each foreground swatch lies on top of its pair.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& design : swatches) {
            const bool isBackground = static_cast<int>(design.which) % 2 == 1;
            if (isBackground != (pass == 0)) {
                continue;
            }
            design.panel = new SwatchPanel(this);
            design.panel->setObjectName(QString::fromLatin1(design.name));
            design.panel->setAccessibleName(QString::fromLatin1(design.accessible));
            design.panel->setGeometry(design.left, design.top, kSwatchSize, kSwatchSize);
            const Swatch which = design.which;
            connect(design.panel, &SwatchPanel::clicked, this, [this, which] {
                runGuarded(m_messages, [&] {
                    m_model->PickSwatchColour(which, fromQColor(swatch(which)->colour()));
                });
                showModel();
            });
        }
    }

    const auto makeButton = [this](const char* name, const char* text, int left) {
        auto* control = new QPushButton(QString::fromLatin1(text), this);
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(left, 194, 75, 25);
        control->setAutoDefault(false);
        return control;
    };
    Button9 = makeButton("Button9", "Reset", 8);
    BitBtn1 = makeButton("BitBtn1", "OK", 150);
    BitBtn2 = makeButton("BitBtn2", "Cancel", 230);
    QFont bold = BitBtn1->font();
    bold.setBold(true);
    BitBtn1->setFont(bold);
    BitBtn1->setDefault(true);
    connect(Button9, &QPushButton::clicked, this, [this] {
        m_model->Reset();
        showModel();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm4::setFocusOrder() {
    QWidget* order[] = {RadioButton3, RadioButton4, Edit4,   Button3,      Edit8,
                        Button7,      Edit7,        Button6, Edit9,        Button8,
                        Button9,      BitBtn1,      BitBtn2, SpeedButton1, SpeedButton2,
                        SpeedButton3, SpeedButton4};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TForm4::SoundControlsEnabled() {
    const bool enabled = m_model->SoundControlsEnabled();
    for (auto soundRow : {SoundRow::Wind, SoundRow::Correct, SoundRow::Wrong, SoundRow::Next}) {
        const RowControls controls = row(soundRow);
        controls.preview->setEnabled(enabled);
        controls.path->setEnabled(enabled);
        controls.open->setEnabled(enabled);
    }
}

void TForm4::showModel() {
    (m_model->playSounds() ? RadioButton3 : RadioButton4)->setChecked(true);
    SoundControlsEnabled();
    for (auto soundRow : {SoundRow::Wind, SoundRow::Correct, SoundRow::Wrong, SoundRow::Next}) {
        const RowControls controls = row(soundRow);
        const std::string& path = m_model->soundPath(soundRow);
        controls.path->setText(QString::fromStdString(path));
        controls.path->setCursorPosition(0);
        controls.path->setToolTip(plainToolTip(path));
        controls.preview->setToolTip(plainToolTip(m_model->previewTooltip(soundRow)));
    }
    for (int i = 0; i < static_cast<int>(kSwatchCount); ++i) {
        const auto which = static_cast<Swatch>(i);
        swatch(which)->setColour(toQColor(m_model->swatchColour(which), palette()));
    }
    const SwatchPanel* foreground = swatch(m_model->previewForeground());
    setTextColour(Label13, foreground->colour());
    setTextColour(Label14, swatch(m_model->previewBackground())->colour());
    Label13->move(foreground->x(), 171);
    Label14->move(foreground->x() + 2, 173);
}

void TForm4::BitBtn1Click() {
    // A failed write is reported; the dialog closes all the same and the values stay in memory.
    runGuarded(m_messages, [this] { m_model->Accept(); });
    accept();
}

} // namespace tabulon
