#pragma once

#include <QFrame>
#include <QString>

namespace tabulon {

// A choice panel of the Feedback dialog: a bevelled panel with its caption centred, raised when
// not chosen and lowered in the highlight colours when chosen. Its border comes from the style,
// its colours from the program.
class ChoicePanel final : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit ChoicePanel(QWidget* parent);

    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    bool m_chosen = false;
};

} // namespace tabulon
