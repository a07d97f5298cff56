#include "qt_design.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tabulon {

namespace {

QMargins frameMarginsOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Places its window at the centre of the screen: at once with the frame it can guess, and again
// at the first show, move or resize that finds the real frame. Then it leaves the window alone.
class ScreenCentring final : public QObject {
public:
    ScreenCentring(QWidget& window, std::optional<QSize> outerSize)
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

    void place(const QMargins& frame) {
        const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        QSize outer = m_window.size() + frameSize;
        if (m_outerSize) {
            outer = *m_outerSize;
            m_window.resize(outer - frameSize);
        }
        const QScreen* screen = m_window.screen();
        if (screen == nullptr) {
            return;
        }
        const QRect area = screen->availableGeometry();
        // The position of a window is the position of its frame.
        m_window.move(area.x() + (area.width() - outer.width()) / 2,
                      area.y() + (area.height() - outer.height()) / 2);
    }

    QWidget& m_window;
    std::optional<QSize> m_outerSize;
};

} // namespace

bool registerDesignFont(const QString& folder) {
    const QDir fonts(folder);
    const QString regular = fonts.filePath(QStringLiteral("tahoma.ttf"));
    const QString bold = fonts.filePath(QStringLiteral("tahomabd.ttf"));
    if (!QFile::exists(regular) || QFontDatabase::addApplicationFont(regular) < 0) {
        return false;
    }
    if (QFile::exists(bold)) {
        QFontDatabase::addApplicationFont(bold);
    }
    return true;
}

QFont designFont(int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void centreOnScreen(QWidget& window, std::optional<QSize> outerSize) {
    new ScreenCentring(window, outerSize);
}

} // namespace tabulon
