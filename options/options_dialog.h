#pragma once

#include "options_model.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace tabulon {

class Messages;
class SwatchPanel;

// The Options dialog: sound files, the sound switch and the six colours. Writes only on OK.
class TForm4 final : public QDialog {
    Q_OBJECT

public:
    // Loads `model` into the controls.
    TForm4(std::unique_ptr<OptionsModel> model, Messages& messages, QWidget* parent);
    ~TForm4() override;

    const OptionsModel& model() const { return *m_model; }

    QLabel* Label11 = nullptr;
    QWidget* Panel2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button8 = nullptr;
    QLabel* Label12 = nullptr;
    SwatchPanel* Panel3 = nullptr;
    SwatchPanel* Panel4 = nullptr;
    SwatchPanel* Panel5 = nullptr;
    SwatchPanel* Panel6 = nullptr;
    SwatchPanel* Panel7 = nullptr;
    SwatchPanel* Panel8 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    struct RowControls {
        QLabel* caption;
        QToolButton* preview;
        QLineEdit* path;
        QPushButton* open;
    };

    void createControls();
    void setFocusOrder();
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
