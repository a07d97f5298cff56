/*
 * Ties the animation to a window: a timer tick steps the model, the model draws into the surface,
 * and the touched area goes to the window's update, whose paint event copies the picture out.
 * m_drawnUpdates separates these repaints from others, whose area is cleared first. start comes
 * before stepping, as it sizes the picture and hands the surface to the model.
 */
#include "about/matrix_canvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QtMath>

namespace tabulon {

namespace {

constexpr int kMatrixIntervalMs = 50;

} // namespace

MatrixCanvas::MatrixCanvas(QWidget& window, MatrixModel model, const QFont& font)
    : m_window(window), m_model(std::move(model)), m_surface(font) {
    m_timer.setObjectName(QStringLiteral("tmTimer"));
    m_timer.setInterval(kMatrixIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, &window, [this] { step(); });
}

void MatrixCanvas::start() {
    m_pixelRatio = m_window.devicePixelRatioF();
    m_surface.resize(deviceSize(m_window.size()));
    restart();
}

void MatrixCanvas::restart() {
    // The grid covers the outer size, frame included, while the picture has only the inner size;
    // the surface clips what falls beyond.
    const QSize outer = deviceSize(m_window.frameGeometry().size());
    m_model.StartMatrix(m_surface, outer.width(), outer.height());
    showDrawn();
    m_timer.start(kMatrixIntervalMs);
}

void MatrixCanvas::step() {
    m_model.StepMatrix();
    showDrawn();
}

void MatrixCanvas::showDrawn() {
    const QRect drawn = m_surface.takeDrawn();
    if (drawn.isEmpty()) {
        return;
    }
    const QRect area = logicalRect(drawn);
    m_drawnUpdates += area;
    m_window.update(area);
}

void MatrixCanvas::paint(const QPaintEvent& event) {
    for (const QRect& asked : event.region() - m_drawnUpdates) {
        m_surface.clear(deviceRect(asked));
    }
    m_drawnUpdates = QRegion();
    QPainter painter(&m_window);
    for (const QRect& area : event.region()) {
        painter.drawImage(area, m_surface.image(), deviceRect(area));
    }
}

void MatrixCanvas::resized() {
    // The picture is replaced only when its size differs, but the drops are seeded anew either
    // way.
    if (m_surface.image().size() != deviceSize(m_window.size())) {
        m_surface.resize(deviceSize(m_window.size()));
    }
    const QSize outer = deviceSize(m_window.frameGeometry().size());
    m_model.InitMatrix(outer.width(), outer.height());
    showDrawn();
}

bool MatrixCanvas::windowEvent(const QEvent& event) {
    const QEvent::Type type = event.type();
    // Differing outer and inner sizes show that the frame is there. The flag lets this restart
    // happen only once.
    if (!m_frameTaken && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
        m_window.frameGeometry().size() != m_window.size()) {
        m_frameTaken = true;
        restart();
    }
    if (type == QEvent::ScreenChangeInternal && m_window.devicePixelRatioF() != m_pixelRatio) {
        // Also stores the new ratio, so the same change is not reported twice.
        start();
        m_window.update();
        return true;
    }
    return false;
}

void MatrixCanvas::stop() {
    m_timer.stop();
}

void MatrixCanvas::uncover(const QRegion& area) {
    for (const QRect& part : area) {
        m_surface.clear(deviceRect(part));
    }
    // Not added to m_drawnUpdates, so paint clears the area again except where the animation has
    // asked for a repaint.
    m_window.update(area);
}

QSize MatrixCanvas::deviceSize(const QSize& logical) const {
    // Rounded up so the last part of a pixel is covered: 101 logical pixels at 1.5 need 152.
    return QSize(qCeil(logical.width() * m_pixelRatio), qCeil(logical.height() * m_pixelRatio));
}

QRect MatrixCanvas::deviceRect(const QRect& logical) const {
    // Grows outward to whole pixels: logical column 1 at 1.5 becomes device columns 1 to 2.
    // Neighbouring areas may overlap, but no gap is left.
    const QPoint topLeft(qFloor(logical.left() * m_pixelRatio),
                         qFloor(logical.top() * m_pixelRatio));
    const QPoint end(qCeil((logical.right() + 1) * m_pixelRatio),
                     qCeil((logical.bottom() + 1) * m_pixelRatio));
    return QRect(topLeft, end - QPoint(1, 1));
}

QRect MatrixCanvas::logicalRect(const QRect& device) const {
    // Also outward, or an edge would stay stale: device column 4 at 1.5 touches logical columns 2
    // to 3.
    const QPoint topLeft(qFloor(device.left() / m_pixelRatio), qFloor(device.top() / m_pixelRatio));
    const QPoint end(qCeil((device.right() + 1) / m_pixelRatio),
                     qCeil((device.bottom() + 1) / m_pixelRatio));
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace tabulon
