#pragma once

#include "options_model.h"
#include "ui_options_dialog.h"

#include <QDialog>
#include <array>
#include <memory>

namespace tabulon {

class Messages;

// The Options dialog: sound files, the sound switch and the six colours. Writes only on OK.
// Its controls, their places, tab order and accessible names are in options_dialog.ui.
class TForm4 final : public QDialog, public Ui::TForm4 {
    Q_OBJECT

public:
    // Loads `model` into the controls.
    TForm4(std::unique_ptr<OptionsModel> model, Messages& messages, QWidget* parent);
    ~TForm4() override;

    const OptionsModel& model() const { return *m_model; }

private:
    struct RowControls {
        QLabel* caption;
        QToolButton* preview;
        QLineEdit* path;
        QPushButton* open;
    };

    void setUpControls();
    void connectControls();
    void SoundControlsEnabled();
    void BitBtn1Click();
    // Shows the model's state in the controls.
    void showModel();
    RowControls row(SoundRow soundRow) const;
    SwatchPanel* swatch(Swatch which) const;

    std::unique_ptr<OptionsModel> m_model;
    Messages& m_messages;
};

} // namespace tabulon
