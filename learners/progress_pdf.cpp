/*
 * Draws a finished ReportText and the fact grid onto A4 pages. writeProgressPdf opens the file,
 * sets up the PDF writer and painter, and sends each piece through PageWriter, which keeps the
 * height used so far and turns the page when a piece doesn't fit. Pieces that belong together ask
 * for their whole height first and draw afterwards. The painter's font is shared state that
 * measuring changes, so each piece sets its own before it draws.
 */
#include "progress_pdf.h"

#include "progress/progress_chart.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <stdexcept>

namespace tabulon {

namespace {

// The page in units of 1/96 inch, so that the chart draws as it does on a screen.
constexpr int kResolution = 96;
// The nine rows and columns plus a line of numbers make a table 10 * 22 = 220 units wide. Two of
// them with a gap of three cells take 506, within the roughly 680 that A4 leaves between margins
// of 15 mm.
constexpr int kGridSide = 9;
constexpr double kCell = 22;
constexpr double kChartHeight = 230;

// Each state by a letter as well as a colour, so that a page printed in grey reads the same.
struct CellLook {
    QString letter;
    QColor fill;
};
// The letters come from the report's texts, so they match the ones explained in the grid's
// heading.
CellLook cellLook(history::FactState state, const learners::ReportText& report) {
    switch (state) {
    case history::FactState::Known:
        return {report.knownLetter, QColor(0xc8, 0xe6, 0xc9)};
    case history::FactState::Weak:
        return {report.weakLetter, QColor(0xff, 0xcd, 0xd2)};
    case history::FactState::Learning:
        return {report.learningLetter, QColor(0xff, 0xf9, 0xc4)};
    // A fact not yet seen stays a white cell without a letter.
    default:
        return {QString(), QColor(Qt::white)};
    }
}

// Reads the file's error text at once, so call it before anything else is done with the file.
std::runtime_error writeFailure(const std::string& path, const QFile& file) {
    return std::runtime_error(
        QCoreApplication::translate("tabulon::ProgressPdf", "Cannot write \"%1\". %2")
            .arg(QString::fromStdString(path), file.errorString())
            .toStdString());
}

// Lays the report out top to bottom, starting a new page where the next piece doesn't fit.
class PageWriter {
public:
    // Takes the page's size once, so the writer's page size and margins must be set before. Only
    // width and height are used: the painter's origin already lies inside the margins.
    PageWriter(QPdfWriter& writer, QPainter& painter)
        : m_writer(writer), m_painter(painter),
          m_area(writer.pageLayout().paintRectPixels(kResolution)) {
        m_area.moveTo(0, 0);
    }

    double width() const { return m_area.width(); }

    // Room for `height` more units, on a new page if need be; returns the top to draw at.
    double reserve(double height) {
        // With 1000 units to a page and 800 used, a piece of 242 starts a new page, gets top 0 and
        // leaves m_y at 242. The test for m_y > 0 keeps a piece taller than a page from leaving an
        // empty page before it.
        if (m_y + height > m_area.height() && m_y > 0) {
            m_writer.newPage();
            m_y = 0;
        }
        const double top = m_y;
        m_y += height;
        return top;
    }

    // The height a paragraph takes, its gap below included; leaves the painter in its font.
    double measure(const QString& line, double points, bool bold = false) {
        QFont font = m_painter.font();
        font.setPointSizeF(points);
        font.setBold(bold);
        m_painter.setFont(font);
        // The height of 10000 only gives the text room to wrap; the width alone decides where
        // lines break.
        return m_painter.boundingRect(QRectF(0, 0, width(), 10000), Qt::TextWordWrap, line)
                   .height() +
               6;
    }

    void drawParagraph(double top, const QString& line, double points, bool bold = false) {
        // Measuring again also sets this line's font, which another measure call may have changed
        // since.
        const double height = measure(line, points, bold);
        m_painter.drawText(QRectF(0, top, width(), height), Qt::TextWordWrap, line);
    }

    void paragraph(const QString& line, double points, bool bold = false) {
        // The whole paragraph is reserved at once, so it isn't split between two pages.
        drawParagraph(reserve(measure(line, points, bold)), line, points, bold);
    }

    // A heading on the page of what it heads, of which `following` units must fit below it.
    void heading(const QString& line, double points, double following) {
        // Reserves the heading and what follows together, then gives the second part back. A
        // heading of 25 with 242 to follow takes 267, turning the page if need be, and leaves m_y
        // 25 below its top, where the next reserve(242) still fits.
        drawParagraph(reserve(measure(line, points, true) + following), line, points, true);
        m_y -= following;
    }

    // Doesn't turn the page itself; when the gap runs past the end, the next reserve does, so a
    // gap after the last piece adds no empty page.
    void gap(double height) { m_y += height; }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    QRectF m_area;
    double m_y = 0;
};

// A chart with its heading above it, on one page.
void drawChart(PageWriter& page, QPainter& painter, const learners::ReportChart& chart) {
    // The same height as reserved below; if the two differed, the chart could land on another page
    // than its heading.
    page.heading(chart.heading, 10, kChartHeight + 12);
    ProgressChart widget;
    // Black on white, whatever the screen's theme.
    QPalette paper;
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(paper);
    // The painter still has the heading's bold font, so size and weight are both set anew.
    QFont font = painter.font();
    font.setPointSizeF(8);
    font.setBold(false);
    widget.setFont(font);
    widget.resize(int(page.width()), int(kChartHeight));
    widget.setPoints(chart.points);
    const double top = page.reserve(kChartHeight + 12);
    // The widget is never shown, only rendered. Without the DrawWindowBackground flag its
    // background isn't painted over the page.
    widget.render(&painter, QPoint(0, int(top)), QRegion(), QWidget::DrawChildren);
}

// Both tables of facts with their heading above them, on one page.
void drawGrid(PageWriter& page, QPainter& painter, const learners::ReportText& text,
              const history::ProgressReport& report) {
    const double side = kCell * (kGridSide + 1);
    page.heading(text.gridHeading, 12, side + 12);
    const double top = page.reserve(side + 12);
    QFont font = painter.font();
    font.setPointSizeF(8);
    font.setBold(false);
    painter.setFont(font);
    const QString signs[] = {text.timesSign, text.divideSign};
    for (int table = 0; table < 2; ++table) {
        // The multiplication table starts at 0, the division table at 220 + 66 = 286.
        const double left = table * (side + 3 * kCell);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, top, kCell, kCell), Qt::AlignCenter, signs[table]);
        for (int i = 1; i <= kGridSide; ++i) {
            painter.drawText(QRectF(left + i * kCell, top, kCell, kCell), Qt::AlignCenter,
                             QString::number(i));
            painter.drawText(QRectF(left, top + i * kCell, kCell, kCell), Qt::AlignCenter,
                             QString::number(i));
        }
        for (int row = 0; row < kGridSide; ++row) {
            for (int column = 0; column < kGridSide; ++column) {
                // The grid holds 81 facts for the first table, then 81 for the second, row by row:
                // table 1, row 2, column 3 is 81 + 18 + 3 = 102.
                const std::size_t index =
                    std::size_t(table * kGridSide * kGridSide + row * kGridSide + column);
                // A grid shorter than 162 facts leaves the remaining cells unseen instead of
                // reading past its end.
                const history::FactState state = index < report.grid.size()
                                                     ? report.grid[index].state
                                                     : history::FactState::Unseen;
                const CellLook look = cellLook(state, text);
                const QRectF cell(left + (column + 1) * kCell, top + (row + 1) * kCell, kCell,
                                  kCell);
                // Fill, border, letter: in another order the fill would cover what was drawn
                // before it.
                painter.fillRect(cell, look.fill);
                painter.setPen(QColor(0x9e, 0x9e, 0x9e));
                painter.drawRect(cell);
                painter.setPen(Qt::black);
                painter.drawText(cell, Qt::AlignCenter, look.letter);
            }
        }
    }
}

} // namespace

// Call it on the GUI thread, since drawChart makes a widget. A file already at the path is emptied
// as soon as it opens, so a later failure doesn't bring the old one back.
void writeProgressPdf(const std::string& path, const learners::ReportText& report,
                      const history::ProgressReport& figures) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw writeFailure(path, file);
    }
    {
        // The inner block ends the painter first and then the writer, which completes the document
        // before the file is checked below. Resolution, page size and margins are set before the
        // painter starts, so that they hold from the first page.
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Tabulon"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        PageWriter page(writer, painter);
        page.paragraph(report.title, 18, true);
        page.paragraph(report.period, 11);
        page.paragraph(report.made, 11);
        page.paragraph(report.lifetime, 11);
        page.gap(8);
        for (const learners::ReportChart& chart : report.charts) {
            drawChart(page, painter, chart);
        }
        if (!report.plans.empty()) {
            // The first line's height keeps the heading from standing alone at the foot of a page;
            // later lines may go over to the next.
            page.heading(report.plansHeading, 12, page.measure(report.plans[0], 10));
            for (const QString& line : report.plans) {
                page.paragraph(line, 10);
            }
            page.gap(8);
        }
        page.heading(report.weakestHeading, 12,
                     report.weakest.empty() ? 0 : page.measure(report.weakest[0], 10));
        for (const QString& line : report.weakest) {
            page.paragraph(line, 10);
        }
        page.gap(8);
        drawGrid(page, painter, report, figures);
    }
    // Write errors may show only when buffered data goes out, as on a full disk, so the flush is
    // tested too.
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        throw writeFailure(path, file);
    }
}

} // namespace tabulon
