// render-pictures SVG OUTPUT-STEM: draws SVG at its own size times each of the usual screen
// scales into OUTPUT-STEM@<scale>x.png.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

// Returns 2 for wrong use, 1 when the SVG can't be read or a picture can't be written, else 0. A
// failed write ends the run and leaves the pictures already written.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: render-pictures SVG OUTPUT-STEM\n", stderr);
        return 2;
    }
    // Must come before the application object, which picks its platform then; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render-pictures: %s is not a valid SVG file\n", argv[1]);
        return 1;
    }
    const QSize natural = renderer.defaultSize();
    // The scales are text so that file names keep this spelling, as in "@1.25x.png".
    for (const char* scale : {"1", "1.25", "1.5", "2", "3"}) {
        const double factor = QString::fromLatin1(scale).toDouble();
        QImage image(static_cast<int>(std::lround(natural.width() * factor)),
                     static_cast<int>(std::lround(natural.height() * factor)),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so what the drawing leaves uncovered must be cleared
        // first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Ends the painting before the image is saved.
        painter.end();
        const QString file = QString::fromLocal8Bit(argv[2]) + QLatin1Char('@') +
                             QLatin1String(scale) + QStringLiteral("x.png");
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
