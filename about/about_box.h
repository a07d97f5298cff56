#pragma once

#include "about/about_parts.h"
#include "about/matrix_canvas.h"
#include "ui/window_drag.h"
#include "ui_about_box.h"

#include <QDialog>
#include <QIcon>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QMouseEvent;
class QTimer;

namespace tabulon {

// The About window: name and version under the maker's logo, links, the licence, falling
// characters on its black background and a picture hidden under the information panel.
// Created fresh for each opening and shown modally; the caller owns it. Its controls, their
// places, tab order and accessible names are in about_box.ui.
class TAboutBox final : public QDialog, public Ui::TAboutBox {
    Q_OBJECT

public:
    TAboutBox(AboutParts parts, QIcon programIcon, QWidget* parent = nullptr);
    ~TAboutBox() override;

    const MatrixModel& matrix() const { return m_canvas.model(); }
    // The window's pixels beneath its controls, in device pixels.
    const QImage& canvas() const { return m_canvas.image(); }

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
    void setUpControls();
    void createMenu();
    void FormCreate();
    void HighDPIImageYukle();
    void ShowButtonMenu(QPushButton* button, QMenu* menu);
    void FormDpiChanged();
    void FormMouseDown(const QMouseEvent& event);
    void FormMouseMove(const QMouseEvent& event);
    void FormMouseUp();
    void Image1DblClick();
    void TimerEggTimer();
    void ImageEggDblClick();
    void guarded(const std::function<void()>& action);
    int windowDpi() const;

    AboutLinks m_links;
    ButtonMenuMemory& m_menuMemory;
    Messages& m_messages;
    std::string m_productName;
    std::string m_versionText;
    QIcon m_programIcon;
    MatrixCanvas m_canvas;
    WindowDrag m_drag{*this};
    // The sliding panel's start and the hidden-picture timer's ticks since.
    int m_slideStart = 0;
    int m_slideTicks = 0;
};

} // namespace tabulon
