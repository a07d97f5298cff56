#include "choice_panel.h"

#include <QApplication>
#include <QPainter>

namespace tabulon {

ChoicePanel::ChoicePanel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
    setChosen(false);
}

void ChoicePanel::setChosen(bool chosen) {
    m_chosen = chosen;
    const QPalette theme = QApplication::palette();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme.color(QPalette::Active, chosen ? QPalette::Highlight
                                                                            : QPalette::Button));
    colours.setColor(
        QPalette::WindowText,
        theme.color(QPalette::Active, chosen ? QPalette::HighlightedText : QPalette::WindowText));
    setPalette(colours);
    setFrameStyle(QFrame::Panel | (chosen ? QFrame::Sunken : QFrame::Raised));
    setAccessibleDescription(chosen ? QStringLiteral("chosen") : QStringLiteral("not chosen"));
    update();
}

void ChoicePanel::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void ChoicePanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}

} // namespace tabulon
