#include "screen_fit.h"

#include "window_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tabulon {

namespace {

QMargins frameMarginsOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

ScreenBox toBox(const QRect& rect) {
    return ScreenBox{rect.x(), rect.y(), rect.width(), rect.height()};
}

FrameEdges toEdges(const QMargins& margins) {
    return FrameEdges{margins.left(), margins.top(), margins.right(), margins.bottom()};
}

// The most the client area may measure: the room the screen leaves inside the frame, and no
// more than a size the window was given.
QSize largestClient(const QScreen& screen, const QMargins& frame, std::optional<QSize> outerSize) {
    const ClientSize room = clientRoom(toEdges(frame), toBox(screen.availableGeometry()));
    const QSize most(room.width, room.height);
    if (!outerSize) {
        return most;
    }
    return most.boundedTo(*outerSize -
                          QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
}

// Places its window on its screen: at once with the frame it can guess, again when it is first
// shown (its layout has given it a minimum size by then) and once more at the first show, move
// or resize that finds the real frame. Then it leaves the window alone.
class ScreenFitting final : public QObject {
public:
    ScreenFitting(QWidget& window, std::optional<QSize> outerSize)
        : QObject(&window), m_window(window), m_outerSize(outerSize) {
        place(guessedFrame());
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
            const QMargins frame = frameMarginsOf(m_window);
            if (!frame.isNull()) {
                m_window.removeEventFilter(this);
                place(frame);
                deleteLater();
            } else if (type == QEvent::Show) {
                place(guessedFrame());
            }
        }
        return false;
    }

private:
    // Before the first show the frame is not known; a dialog's frame is most likely its owner's.
    QMargins guessedFrame() const {
        const QWidget* owner = m_window.parentWidget();
        return owner != nullptr ? frameMarginsOf(*owner->window()) : QMargins();
    }

    // A dialog not yet shown opens on its owner's screen.
    const QScreen* screen() const {
        const QWidget* owner = m_window.parentWidget();
        if (m_window.windowHandle() == nullptr && owner != nullptr) {
            return owner->window()->screen();
        }
        return m_window.screen();
    }

    void place(const QMargins& margins) {
        const QScreen* holder = screen();
        if (holder == nullptr) {
            return;
        }
        const FrameEdges frame = toEdges(margins);
        const ScreenBox area = toBox(holder->availableGeometry());
        const QSize frameSize(frame.left + frame.right, frame.top + frame.bottom);
        const QSize outer = m_outerSize.value_or(m_window.size() + frameSize);
        // The minimum gives way to the screen, and to a size the window was given.
        const QSize most = largestClient(*holder, margins, m_outerSize);
        const QSize minimum = m_window.minimumSize();
        if (minimum.width() > most.width() || minimum.height() > most.height()) {
            m_window.setMinimumSize(minimum.boundedTo(most));
        }
        const WindowPlacement placed = centredInArea(outer.width(), outer.height(), frame, area);
        m_window.resize(placed.client.width, placed.client.height);
        // The position of a window is the position of its frame.
        m_window.move(placed.frame.left, placed.frame.top);
    }

    QWidget& m_window;
    std::optional<QSize> m_outerSize;
};

} // namespace

void fitOnScreen(QWidget& window, std::optional<QSize> outerSize) {
    new ScreenFitting(window, outerSize);
}

void setFittedMinimumSize(QWidget& window, const QSize& minimum, std::optional<QSize> outerSize) {
    const QScreen* holder = window.screen();
    window.setMinimumSize(holder != nullptr ? minimum.boundedTo(largestClient(
                                                  *holder, frameMarginsOf(window), outerSize))
                                            : minimum);
}

QRect keptInside(const QRect& wanted, const QRect& area) {
    const ScreenBox kept = keptInArea(toBox(wanted), toBox(area));
    return QRect(kept.left, kept.top, kept.width, kept.height);
}

} // namespace tabulon
