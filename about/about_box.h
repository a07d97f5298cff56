#pragma once

#include "about/about_links.h"
#include "about/image_matrix_surface.h"
#include "about/matrix_model.h"

#include <QDialog>
#include <QIcon>
#include <QRegion>
#include <functional>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMouseEvent;
class QPushButton;
class QTimer;

namespace tabulon {

class ButtonMenuMemory;
class Messages;
class RandomSource;
class ShellOpener;

// What the About window is given by whoever opens it.
struct AboutBoxServices {
    ShellOpener& shell;
    Messages& messages;
    RandomSource& random;
    // Outlives the window: the Info button's menu rule spans windows.
    ButtonMenuMemory& menuMemory;
    std::string productName;
    std::string versionText;
    std::string webHost;
    // Where "license.txt" lies: the program's folder.
    std::string programFolder;
    QIcon programIcon;
};

// The About window: name and version under the maker's logo, links, the licence, falling
// characters on its black background and a picture hidden under the information panel.
// Created fresh for each opening and shown modally; the caller owns it.
class TAboutBox final : public QDialog {
    Q_OBJECT

public:
    TAboutBox(AboutBoxServices services, QWidget* parent = nullptr);
    ~TAboutBox() override;

    const MatrixModel& matrix() const { return m_matrix; }
    // The window's pixels beneath its controls, in device pixels.
    const QImage& canvas() const { return m_canvas.image(); }

    QWidget* PanelEgg = nullptr;
    QLabel* ImageEgg = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* VirtualImage1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* Label5 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Credits1 = nullptr;
    QAction* Howtouninstall1 = nullptr;
    QAction* LicensePrivacyPolicy1 = nullptr;
    QTimer* tmTimer = nullptr;
    QTimer* TimerEgg = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void createMenu();
    void FormCreate();
    void HighDPIImageYukle();
    void ShowButtonMenu(QPushButton* button, QMenu* menu);
    void FormDpiChanged();
    void FormMouseDown(const QMouseEvent& event);
    void FormMouseMove(const QMouseEvent& event);
    void FormMouseUp();
    void StartMatrix();
    void tmTimerTimer();
    // Shows what the animation drew since the last call.
    void showDrawn();
    // Clears and repaints an area that a moved or hidden control no longer covers.
    void uncover(const QRegion& area);
    void Image1DblClick();
    void TimerEggTimer();
    void ImageEggDblClick();
    void guarded(const std::function<void()>& action);

    QSize deviceSize(const QSize& logical) const;
    QRect logicalRect(const QRect& device) const;
    QRect deviceRect(const QRect& logical) const;
    int windowDpi() const;

    AboutBoxServices m_services;
    AboutLinks m_links;
    MatrixModel m_matrix;
    ImageMatrixSurface m_canvas;
    // Parts of the window the animation asked to repaint and that have not been painted yet.
    QRegion m_drawnUpdates;
    qreal m_pixelRatio = 1.0;
    // Whether StartMatrix has had the window's frame: window managers of X11 add it only after
    // the window is shown.
    bool m_frameTaken = false;
    // The sliding panel's start and the hidden-picture timer's ticks since.
    int m_slideStart = 0;
    int m_slideTicks = 0;
    bool dragging = false;
    // The pointer's last place during a drag, in screen coordinates.
    int dx = 0;
    int dy = 0;
};

} // namespace tabulon
