#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace tabulon {

// A small colour panel that paints its face in its own colour under any style, and answers to
// the mouse only.
class SwatchPanel final : public QWidget {
    Q_OBJECT

public:
    explicit SwatchPanel(QWidget* parent);

    void setColour(const QColor& colour);
    QColor colour() const { return m_colour; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_colour;
};

} // namespace tabulon
