#pragma once

#include "about/image_matrix_surface.h"
#include "about/matrix_model.h"

#include <QRegion>
#include <QTimer>

class QEvent;
class QFont;
class QPaintEvent;
class QWidget;

namespace tabulon {

// The About window's background: the falling characters, drawn into a picture kept between
// paints, stepped by the window's 50 ms timer and shown by its paint events. The window speaks
// in logical pixels; the picture and the animation in device pixels.
class MatrixCanvas {
public:
    // Over the whole of `window`, which forwards its paint, resize and other events here.
    MatrixCanvas(QWidget& window, MatrixModel model, const QFont& font);

    const MatrixModel& model() const { return m_model; }
    const QImage& image() const { return m_surface.image(); }
    // tmTimer, a child of the window.
    QTimer* timer() { return &m_timer; }
    qreal pixelRatio() const { return m_pixelRatio; }

    // A new picture at the window's pixel ratio and the animation started afresh on it.
    void start();
    // Shows the picture in the area the event asks for. A repaint the window system asks for
    // loses the characters in its area, as it would on a window that keeps no picture; what the
    // animation drew is shown as drawn.
    void paint(const QPaintEvent& event);
    void resized();
    // Takes what the window learns about itself: the frame that window managers of X11 add only
    // after the window is shown (the grid is made for the outer size), and a new pixel ratio.
    // Returns whether the pixel ratio changed.
    bool windowEvent(const QEvent& event);
    // A closed window costs nothing, even while its owner keeps it.
    void stop();
    // Clears and repaints an area that a moved or hidden control no longer covers: the animation
    // draws under the controls too, and what a control leaves shows black at first.
    void uncover(const QRegion& area);

private:
    void restart();
    void step();
    // Shows what the animation drew since the last call.
    void showDrawn();

    QSize deviceSize(const QSize& logical) const;
    QRect logicalRect(const QRect& device) const;
    QRect deviceRect(const QRect& logical) const;

    QWidget& m_window;
    MatrixModel m_model;
    ImageMatrixSurface m_surface;
    // No child of the window: making one sends the window an event while this is half made.
    QTimer m_timer;
    // Parts of the window the animation asked to repaint and that have not been painted yet.
    QRegion m_drawnUpdates;
    qreal m_pixelRatio = 1.0;
    // Whether the animation has had the window's frame.
    bool m_frameTaken = false;
};

} // namespace tabulon
