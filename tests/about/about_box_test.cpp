/*
 * Opens the about box as a real window and checks its layout, texts, mouse and key handling,
 * timers and drawn pixels against fixed values. The fixture owns the recorders, the tick count and
 * the menu memory and lends them to the boxes it makes, so a box has to be destroyed before the
 * fixture, as the local pointers in the tests ensure. Time comes from two sources: the menu memory
 * sees only the ticks a test sets, while the window's own timers run in the real event loop and
 * are waited for with a limit. The drag and double-click helpers send events straight to a
 * control, and the picture helpers at the end draw what the screen should show.
 */
#include "about/about_box.h"
#include "about/button_menu_memory.h"
#include "platform/tick_count.h"
#include "tests/support/fakes.h"
#include "tests/support/modal.h"
#include "tests/support/temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace tabulon {
namespace {

using test::RecordingMessages;
using test::RecordingShell;
using test::SeededRandom;
using test::TempFolder;

// The count stands still until a test writes to `ticks`, so a span such as 99 ms is exact however
// slowly the test runs.
class SetTickCount final : public TickCount {
public:
    std::uint32_t now() override { return ticks; }
    std::uint32_t ticks = 1000;
};

// Whether a character shows anywhere on the background outside `covered`.
bool hasLitPixel(const QImage& image, const QRect& covered) {
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb holds only for an image format of 32 bits a pixel.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Green alone decides: a pixel of pure red or pure blue would count as dark.
            if (qGreen(line[x]) > 0 && !covered.contains(x, y)) {
                return true;
            }
        }
    }
    return false;
}

class AboutBoxTest : public ::testing::Test {
protected:
    // Returns the box unshown, because exec() shows it itself. Each box gets its own links and
    // grid, but the boxes of one test share the recorders and the menu memory, so what was
    // recorded adds up.
    std::unique_ptr<TAboutBox> makeBox() {
        return std::make_unique<TAboutBox>(
            AboutParts{AboutLinks(shell, messages, "www.brellax.example", folder.path().string()),
                       MatrixModel(random), menuMemory, messages, "Tabulon", "3.3"},
            QIcon(QStringLiteral(":/icons/arrow.svg")));
    }
    std::unique_ptr<TAboutBox> shown() {
        auto box = makeBox();
        box->show();
        // Sizes and drawn content can be relied on only once the window system has exposed the
        // window. This is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        return box;
    }
    // Presses, moves and releases the mouse on `control` at the given screen points.
    static void drag(QWidget* control, Qt::MouseButton button, QPoint from, QPoint to) {
        const auto send = [control](QEvent::Type type, QPoint global, Qt::MouseButton which,
                                    Qt::MouseButtons held) {
            // The local position is worked out anew for each event, since the control may have
            // moved with its window after the previous one. The global position is the fixed
            // measure of the drag.
            QMouseEvent event(type, control->mapFromGlobal(global), control->mapFromGlobal(global),
                              global, which, held, Qt::NoModifier);
            QApplication::sendEvent(control, &event);
        };
        send(QEvent::MouseButtonPress, from, button, button);
        // A stop halfway shows up a handler that counts the same distance twice. As in real Qt
        // events, a move names no changed button and gives the pressed one only among those held.
        send(QEvent::MouseMove, from + (to - from) / 2, Qt::NoButton, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    // Sends only the second half of a real double click, without the first press and release.
    // Direct sending also skips the search for the widget under the pointer, so it reaches a
    // control that another one covers.
    static void doubleClick(QWidget* control) {
        const QPoint at = control->rect().center();
        QMouseEvent event(QEvent::MouseButtonDblClick, at, at, control->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, control->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    }

    RecordingShell shell;
    RecordingMessages messages;
    SeededRandom random{17};
    // Must stay above `menuMemory`, which is built from it: members are initialised in the order
    // of their declaration.
    SetTickCount ticks;
    ButtonMenuMemory menuMemory{ticks};
    TempFolder folder;
};

TEST_F(AboutBoxTest, ShowsItsControlsInTheirPlaces) {
    auto box = shown();
    EXPECT_EQ(box->windowTitle(), "About Tabulon");
    EXPECT_EQ(box->size(), QSize(446, 374));
    // The left edge centres the panel in the window: (446 - 350) / 2 = 48.
    EXPECT_EQ(box->Panel1->geometry(), QRect(48, 42, 350, 291));
    EXPECT_EQ(box->Image2->geometry(), QRect(3, 1, 344, 105));
    // The bevel leaves one pixel around the icon on every side: 34 = 32 + 2, and it starts one
    // pixel further left and higher.
    EXPECT_EQ(box->Bevel1->geometry(), QRect(9, 122, 34, 34));
    EXPECT_EQ(box->VirtualImage1->geometry(), QRect(10, 123, 32, 32));
    EXPECT_EQ(box->Label2->geometry(), QRect(49, 122, 290, 40));
    EXPECT_EQ(box->Label2->text(), "Tabulon 3.3");
    EXPECT_EQ(box->BitBtn1->text(), "OK");
    EXPECT_EQ(box->BitBtn1->geometry(), QRect(49, 226, 122, 33));
    EXPECT_EQ(box->BitBtn2->text(), "Info");
    EXPECT_EQ(box->BitBtn2->geometry(), QRect(177, 226, 122, 33));
    EXPECT_FALSE(box->BitBtn2->icon().isNull());
    EXPECT_EQ(box->Label5->text(), "www.brellax.example");
    EXPECT_EQ(box->Label5->geometry(), QRect(1, 274, 348, 16));
    EXPECT_TRUE(box->Label5->toolTip().contains("https://www.brellax.example"));
    EXPECT_EQ(box->Label5->accessibleDescription(), "https://www.brellax.example");
    // Comparing the whole list fixes the order of the items as well as their number.
    EXPECT_EQ(box->PopupMenu1->actions(),
              (QList<QAction*>{box->Credits1, box->Howtouninstall1, box->LicensePrivacyPolicy1}));
    EXPECT_EQ(box->Credits1->text(), "Acknowledgements...");
    EXPECT_EQ(box->Howtouninstall1->text(), "How to uninstall...");
    EXPECT_EQ(box->LicensePrivacyPolicy1->text(), "License...");
    EXPECT_FALSE(box->PanelEgg->isVisible());
    // Centred both ways while still hidden: (446 - 324) / 2 = 61 and (374 - 220) / 2 = 77.
    EXPECT_EQ(box->PanelEgg->geometry(), QRect(61, 77, 324, 220));
    EXPECT_FALSE(box->Image2->pixmap().isNull());
    EXPECT_FALSE(box->ImageEgg->pixmap().isNull());
    EXPECT_FALSE(box->VirtualImage1->pixmap().isNull());
    EXPECT_TRUE(box->tmTimer->isActive());
    EXPECT_EQ(box->tmTimer->interval(), 50);
    EXPECT_FALSE(box->TimerEgg->isActive());
    // The grid is made for the outer size, frame included, once the frame is known.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->frameGeometry().size() != box->size(); }))
        << "the window has a frame";
    const QSize outer = box->frameGeometry().size();
    // A cell is 8 pixels wide and 12 high, and a cell that does not fit whole is dropped: an outer
    // width of 452 gives 56 columns and leaves 4 pixels over.
    EXPECT_EQ(box->matrix().matrixWidth(), outer.width() / 8);
    EXPECT_EQ(box->matrix().matrixHeight(), outer.height() / 12);

    // Only children with an object name are held to this rule, which leaves out unnamed helper
    // widgets that Qt may create.
    for (QWidget* control : box->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty()) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
}

TEST_F(AboutBoxTest, EscapeOnEitherButtonOrTheLinkClosesTheModalWindow) {
    for (const char* name : {"BitBtn1", "BitBtn2", "Label5"}) {
        auto box = makeBox();
        // Has to be arranged before exec(), which does not return until the window closes.
        test::whenModal<TAboutBox>([name](TAboutBox& window) {
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
            control->setFocus();
            // The key goes to the control and not to the window, so a control that kept Escape for
            // itself would leave exec() running.
            QTest::keyClick(control, Qt::Key_Escape);
        });
        EXPECT_EQ(box->exec(), QDialog::Rejected);
        EXPECT_FALSE(box->isVisible());
        EXPECT_FALSE(box->tmTimer->isActive()) << "a closed window stops drawing";
    }
    auto box = makeBox();
    test::whenModal<TAboutBox>(
        [](TAboutBox& window) { QTest::mouseClick(window.BitBtn1, Qt::LeftButton); });
    box->exec();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(AboutBoxTest, TheInfoMenuDropsDownBelowTheButtonButNotOnTheClickThatClosedIt) {
    auto box = shown();
    int opened = 0;
    QPoint openedAt;
    // The signal comes before the menu is placed, so reading its position and closing it are put
    // off to the next turn of the event loop.
    QObject::connect(box->PopupMenu1, &QMenu::aboutToShow, box.get(), [&] {
        ++opened;
        QTimer::singleShot(0, box->PopupMenu1, [&] {
            openedAt = box->PopupMenu1->pos();
            box->PopupMenu1->close();
        });
    });
    // The checks follow at once, so the click may return only after the menu has been placed and
    // closed again.
    QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedAt, box->BitBtn2->mapToGlobal(QPoint(0, box->BitBtn2->height())));

    // The menu closed at tick 1000, so this click at 1099 is refused. The refusal uses up the
    // memory, and a second click at the same tick opens the menu. That one closes at 1099, and
    // 1199 is late enough again.
    ticks.ticks += 99;
    QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(opened, 1) << "99 ms after it closed";
    QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(opened, 2) << "the next click opens it";
    ticks.ticks += 100;
    QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(opened, 3) << "100 ms after it closed";
}

TEST_F(AboutBoxTest, TheLinksAndTheLicenceGoThroughTheShell) {
    auto box = shown();
    QTest::mouseClick(box->Label5, Qt::LeftButton);
    QTest::mouseClick(box->Label5, Qt::RightButton);
    box->Label5->setFocus();
    QTest::keyClick(box->Label5, Qt::Key_Return);
    box->Credits1->trigger();
    box->Howtouninstall1->trigger();
    // Three actions on the label give two home addresses, because the right button opens nothing.
    EXPECT_EQ(shell.opened,
              (std::vector<std::string>{
                  "https://www.brellax.example", "https://www.brellax.example",
                  "https://www.brellax.example/blog/credits-and-acknowledgements/",
                  "http://www.brellax.example/blog/how-to-uninstall-brellax-software/"}));

    // The folder has no license.txt yet, so the item reports an error and leaves the window open.
    box->LicensePrivacyPolicy1->trigger();
    ASSERT_EQ(messages.titledBoxes.size(), 1u);
    EXPECT_EQ(messages.titledBoxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.titledBoxes[0].caption, "License");
    EXPECT_EQ(messages.titledBoxes[0].text, "File not found!");
    EXPECT_TRUE(box->isVisible());
    // The same box finds the file now, so the look-up has to happen at each trigger and not once
    // when the box is made.
    const auto licence = folder.write("license.txt", "terms\n");
    box->LicensePrivacyPolicy1->trigger();
    EXPECT_EQ(shell.textFiles, std::vector<std::string>{licence.string()});
}

TEST_F(AboutBoxTest, DraggingMovesTheWindowByExactlyThePointersMovement) {
    auto box = shown();
    const auto sources = {static_cast<QWidget*>(box.get()), static_cast<QWidget*>(box->Panel1),
                          static_cast<QWidget*>(box->Image2),
                          static_cast<QWidget*>(box->VirtualImage1),
                          static_cast<QWidget*>(box->Label2)};
    for (QWidget* source : sources) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
            // Both points are read again in every round, because the window stays where the last
            // drag left it: ten of the fifteen drags move it.
            const QPoint before = box->pos();
            const QPoint from = source->mapToGlobal(QPoint(3, 4));
            drag(source, button, from, from + QPoint(17, -9));
            const QPoint expected = button == Qt::RightButton ? before : before + QPoint(17, -9);
            EXPECT_EQ(box->pos(), expected)
                << source->objectName().toStdString() << " button " << button;
        }
    }
    const QPoint before = box->pos();
    const QPoint from = box->Label5->mapToGlobal(QPoint(3, 4));
    drag(box->Label5, Qt::LeftButton, from, from + QPoint(30, 30));
    EXPECT_EQ(box->pos(), before) << "the link label is no handle";
}

TEST_F(AboutBoxTest, TheIconUncoversThePhotographAndThePhotographCoversItAgain) {
    auto box = shown();
    doubleClick(box->VirtualImage1);
    EXPECT_TRUE(box->PanelEgg->isVisible());
    EXPECT_TRUE(box->TimerEgg->isActive());
    EXPECT_EQ(box->TimerEgg->interval(), 5);

    // Sent while TimerEgg is still running; accepting it would hide the photograph in the middle
    // of the slide.
    doubleClick(box->ImageEgg);
    EXPECT_TRUE(box->PanelEgg->isVisible()) << "the photograph is ignored while the panel slides";

    // At 100 % the slide takes 80 ticks of 5 pixels, from 48 to 448, which is the first position
    // beyond the window's width of 446. The limit is generous for slow machines.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->TimerEgg->isActive(); }, 5000));
    EXPECT_EQ(box->Panel1->pos(), QPoint(448, 42)) << "out of sight";

    doubleClick(box->ImageEgg);
    EXPECT_FALSE(box->PanelEgg->isVisible());
    EXPECT_EQ(box->Panel1->pos(), QPoint(48, 42)) << "back at once";
    EXPECT_FALSE(box->TimerEgg->isActive());
}

// Also run at a scale of 150 %.
// The picture `resource` drawn over black at `drawn` pixels and shown at `shown` pixels.
#ifdef _WIN32
// The Windows build carries the build machine's PNG drawings of the picture, one per scale: the
// one drawn at this size is what a sharp picture shows.
QString pictureFile(const QString& resource, const QSize& drawn) {
    // Cuts off the four characters of ".svg", so that the scale and the new ending can follow the
    // stem.
    const QString stem = resource.chopped(4);
    QString chosen;
    for (const char* scale : {"1", "1.25", "1.5", "2", "3"}) {
        chosen = stem + QLatin1Char('@') + QLatin1String(scale) + QStringLiteral("x.png");
        // The scales rise, so the first drawing wide enough is the smallest that need not be
        // enlarged. If the drawing at scale 1 is 344 wide, a width of 516 passes 344 and 430 and
        // stops at scale 1.5. When none is wide enough, the last one, at scale 3, stays chosen.
        if (QImageReader(chosen).size().width() >= drawn.width()) {
            break;
        }
    }
    return chosen;
}
#else
// An SVG can be rendered at whatever size is asked for, so the size plays no part in the choice.
QString pictureFile(const QString& resource, const QSize&) {
    return resource;
}
#endif

QImage pictureOverBlack(const QString& resource, const QSize& drawn, const QSize& shown) {
    QImageReader reader(pictureFile(resource, drawn));
    // Must come before read(): an SVG is then rendered at this size instead of being scaled
    // afterwards.
    reader.setScaledSize(drawn);
    QImage image(shown, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, and the transparent parts of the picture let this black
    // through.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches the picture when `drawn` and `shown` differ, which is how the test makes a
    // deliberately blurred copy.
    painter.drawImage(QRect(QPoint(0, 0), shown), reader.read());
    return image;
}

// The share of pixels of two images of one size that differ visibly in some channel.
double visiblyDifferent(const QImage& first, const QImage& second) {
    // One common format makes the channels comparable, whatever alpha the two images carried. Both
    // must have the same size, as `b` is read at the coordinates of `a`.
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // A difference of exactly 32 still passes: 100 against 132 counts as equal, 100
            // against 133 does not. This absorbs small differences in the smoothing of edges.
            if (std::abs(qRed(p) - qRed(q)) > 32 || std::abs(qGreen(p) - qGreen(q)) > 32 ||
                std::abs(qBlue(p) - qBlue(q)) > 32) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// At any scale the logo on screen is its drawing rendered at the screen's pixels, not a
// smaller picture scaled up: it matches the first and, above 100 %, differs from the second.
TEST_F(AboutBoxTest, TheLogoIsDrawnFromItsSvgAtTheScreensPixels) {
    auto box = shown();
    const qreal ratio = box->devicePixelRatioF();
    const QString logo = QStringLiteral(":/pictures/brellax-logo-big-ai-black.svg");
    const QSize logical(344, 105);
    ASSERT_EQ(box->Image2->size(), logical);
    // grab() returns device pixels, so at 150 % the 344 by 105 logo gives an image of 516 by 158.
    const QImage onScreen = box->Panel1->grab(box->Image2->geometry()).toImage();
    const QSize device = onScreen.size();
    ASSERT_EQ(device, logical * ratio);

    // At 100 % the image has 36120 pixels, so at most 361 may differ visibly.
    EXPECT_LT(visiblyDifferent(onScreen, pictureOverBlack(logo, device, device)), 0.01)
        << "at " << ratio;
    // At 100 % both drawings have the same size, and there would be no difference to find.
    if (ratio > 1.0) {
        EXPECT_GT(visiblyDifferent(onScreen, pictureOverBlack(logo, logical, device)), 0.03)
            << "a picture scaled up from 100 % would show";
    }
}

TEST_F(AboutBoxTest, ThePanelSlidesFiveDevicePixelsATick) {
    auto box = shown();
    const qreal ratio = box->devicePixelRatioF();
    std::vector<int> lefts;
    // Slots run in the order they were connected. The first entry is expected to show the panel
    // already moved, so the box must have connected its own slot before this one.
    QObject::connect(box->TimerEgg, &QTimer::timeout, box.get(),
                     [&] { lefts.push_back(box->Panel1->x()); });
    doubleClick(box->VirtualImage1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->TimerEgg->isActive(); }, 5000));
    ASSERT_FALSE(lefts.empty());
    for (std::size_t tick = 1; tick <= lefts.size(); ++tick) {
        // A position is a whole device-independent pixel, so it may be off by half of one, which
        // is `ratio / 2` device pixels. At 150 % tick 1 gives 51: (51 - 48) * 1.5 = 4.5 against 5,
        // within 0.75. The tolerance does not grow with the ticks, so rounding must not add up.
        EXPECT_NEAR((lefts[tick - 1] - 48) * ratio, 5.0 * static_cast<double>(tick), ratio / 2)
            << "tick " << tick << " at " << ratio;
    }
    // The slide ends at the first position beyond the right edge: at 100 % it goes from 443 to 448
    // past a width of 446.
    EXPECT_GT(lefts.back(), box->width());
    EXPECT_LE(lefts[lefts.size() - 2], box->width());
}

TEST_F(AboutBoxTest, CharactersFallOnTheBackgroundAndARepaintClearsThem) {
    auto box = shown();
    const int before = box->matrix().StepCount();
    // Counts from the steps already made, since the timer has been running from the moment the box
    // was shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->matrix().StepCount() >= before + 3; }, 5000));
    QApplication::processEvents();
    EXPECT_TRUE(hasLitPixel(box->canvas(), box->Panel1->geometry()));

    // The timer has to stop and waiting events have to be handled before the repaint; otherwise a
    // late tick could draw new characters before the check.
    box->tmTimer->stop();
    QApplication::processEvents();
    box->repaint();
    EXPECT_FALSE(hasLitPixel(box->canvas(), box->Panel1->geometry()))
        << "a repaint asked for from outside clears what shows";
}

} // namespace
} // namespace tabulon
