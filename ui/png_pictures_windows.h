#pragma once

#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tabulon {

// A picture of our own where Qt has no SVG module: the name ":/icons/help.svg" stands for the
// PNG files drawn from it at the usual screen scales (":/icons/help@1.5x.png", ...). Each size
// asked for is cut from the smallest drawing that is at least as large, so it stays sharp.
class PngPictureEngine final : public QIconEngine {
public:
    explicit PngPictureEngine(const QString& svgName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    struct Drawing {
        QString file;
        QSize size;
    };

    QList<Drawing> m_drawings;
};

// Serves the names ending in ".svg" to QIcon.
class PngPictureEnginePlugin final : public QIconEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QIconEngineFactoryInterface" FILE
                          "png_pictures_windows.json")
public:
    QIconEngine* create(const QString& fileName) override;
};

} // namespace tabulon
