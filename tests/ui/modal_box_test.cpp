// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The Pause box holds the game: no tick and no key reaches the rules while it
// is open, and afterwards the game goes on where it stood.

#include "box_answerer.h"
#include "desktop/message_box.h"
#include "desktop/qt_title_bar.h"
#include "row_names.h"
#include "shown_form.h"

#include <QDialog>
#include <QPainter>
#include <QPushButton>
#include <QStaticText>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using PauseBox = ShownForm;

// The checks run in the callback given to BoxAnswerer, which receives the open box; answered() is
// read right after the key, so the box has come and gone within press().
TEST_F(PauseBox, IsAPlainModalBoxWithTheAppTitle) {
    ASSERT_TRUE(waitForFirstPiece());
    BoxAnswerer answerer([this](QMessageBox& box) {
        EXPECT_EQ(box.text(), QStringLiteral("Pause"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Orvan's Dropla"));
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(box.parentWidget(), &form);
        // Besides the Qt parent, the box's native window must name the game window as its
        // transient parent.
        EXPECT_EQ(box.windowHandle()->transientParent(), form.windowHandle());
        // Qt 6.8 tells a compositor that knows modal dialogs that this is one,
        // and mutter and KWin then centre it over the window.
        EXPECT_NE(box.windowHandle()->modality(), Qt::NonModal);
        // The two centres may differ by up to two in Manhattan length, to allow for rounding:
        // offsets (1, 1) or (2, 0) pass, but (2, 1) fails.
        const QPoint offCentre = box.frameGeometry().center() - form.frameGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << "not centred over the window";
        EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
        // widthForTitle gives the width that the title needs in Qt's own title bar, which BoxTitle
        // below checks.
        EXPECT_GE(box.width(), ui::widthForTitle(box.windowTitle())) << "room for the whole title";
    });
    press(Qt::Key_P);
    EXPECT_EQ(answerer.answered(), 1);
}

TEST_F(PauseBox, OpensWithShiftAsWell) {
    ASSERT_TRUE(waitForFirstPiece());
    BoxAnswerer answerer([](QMessageBox& box) { EXPECT_EQ(box.text(), QStringLiteral("Pause")); });
    press(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(answerer.answered(), 1);
}

// This is the widget that holds the focus when the box opens; each value is one row of PauseHolds,
// named by rowName.
enum class Holder { Picture1, SlowButton };

std::string rowName(Holder holder) { return holder == Holder::Picture1 ? "Picture1" : "SlowButton"; }
void PrintTo(Holder holder, std::ostream* out) { *out << rowName(holder); }

class PauseHolds : public ShownForm, public ::testing::WithParamInterface<Holder> {};

TEST_P(PauseHolds, TheGameUntilDismissed) {
    ASSERT_TRUE(waitForFirstPiece());
    // Tab moves the focus from Picture1 to optSpeed0, the Slow button, as the tab order test
    // shows.
    if (GetParam() == Holder::SlowButton) press(Qt::Key_Tab);
    QWidget* const focus = QApplication::focusWidget();
    ASSERT_EQ(focus, GetParam() == Holder::Picture1 ? form.picture1() : form.speedButton(0));
    // The interval is kept to check that the box leaves it unchanged, and ticks counts each
    // timeout of the game timer.
    const int interval = form.timer1().interval();
    int ticks = 0;
    QObject::connect(&form.timer1(), &QTimer::timeout, [&ticks] { ++ticks; });

    // Inside the box, the rules are saved and the test waits three intervals (750 ms at 250 ms a
    // row). It sends Left and Down to the game window and Right to the box, then waits one more
    // interval before checking that nothing moved.
    BoxAnswerer answerer([&](QMessageBox& box) {
        const game::Dropla held = form.rules();
        const int ticksBefore = ticks;
        QTest::qWait(3 * interval);
        // Keys aimed at the game window, and at the box the player sees.
        press(Qt::Key_Left);
        press(Qt::Key_Down);
        QTest::keyClick(box.windowHandle(), Qt::Key_Right);
        QTest::qWait(interval);

        EXPECT_EQ(ticks, ticksBefore);
        // The timer is stopped outright while the box is up, not merely ignored.
        EXPECT_FALSE(form.timer1().isActive());
        EXPECT_EQ(form.rules().PosX, held.PosX);
        EXPECT_EQ(form.rules().PosY, held.PosY);
        EXPECT_EQ(form.rules().CurType, held.CurType);
        EXPECT_EQ(form.rules().Board, held.Board);
    });
    press(Qt::Key_P);
    ASSERT_EQ(answerer.answered(), 1);

    // After the box, the timer runs again at the same interval, the window is active again, and
    // the focus is back on the widget that held it before.
    EXPECT_TRUE(form.timer1().isActive());
    EXPECT_EQ(form.timer1().interval(), interval);
    EXPECT_TRUE(waitUntilActive()) << "the window is left inactive after the box";
    EXPECT_EQ(form.focusWidget(), focus);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    const int ticksAfter = ticks;
    // A tick within 5000 ms, and a Left that moves the piece one column, show that the game itself
    // goes on and not only the timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > ticksAfter; }, 5000)) << "no tick after the box";
    const int column = form.rules().PosX;
    press(Qt::Key_Left);
    EXPECT_EQ(form.rules().PosX, column - 1) << "keys reach the game again";
}

INSTANTIATE_TEST_SUITE_P(FocusOn, PauseHolds, ::testing::Values(Holder::Picture1, Holder::SlowButton),
                         RowNames());

// The title as Qt's own Wayland title bar draws it in a box of
// widthForTitle(title): in the application's font, centred over the whole bar
// (the box and the frame either side), clipped right of the icon and left of
// the three buttons.
struct TitleFont {
    const char* family;
    int points;
};

// The family without its spaces, and the size: "LiberationSans9".
std::string rowName(const TitleFont& font) {
    // For {"Comic Sans MS", 11} this gives "ComicSansMS11", since a row name must have no spaces.
    std::string name = font.family;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + std::to_string(font.points);
}

void PrintTo(const TitleFont& font, std::ostream* out) { *out << rowName(font); }

// Each row sets the application-wide font in SetUp; original_ is captured before SetUp runs and is
// put back in TearDown, so later tests see the usual font.
class BoxTitle : public ::testing::TestWithParam<TitleFont> {
protected:
    void SetUp() override {
        QFont font(QString::fromUtf8(GetParam().family));
        font.setPointSize(GetParam().points);
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(original_); }

    const QFont original_ = QApplication::font();
};

TEST_P(BoxTitle, ShowsInFullInQtsTitleBar) {
    for (const QString& title : {QStringLiteral("Orvan's Dropla"), QStringLiteral("W"),
                                 QStringLiteral("Orvan's Dropla: a much longer title than the game's")}) {
        // The bar is the title's width plus a frame on either side; the text is drawn centred, as
        // in Qt's title bar, and must stay clear of both clip lines.
        const int frame = qt_title_bar::Frame;
        const int width = ui::widthForTitle(title) + 2 * frame;
        const int clipLeft = qt_title_bar::ClipLeft;
        // ClipRight is measured back from the bar's right edge.
        const int clipRight = width - qt_title_bar::ClipRight;
        const int height = qt_title_bar::Height;
        QImage bar(width, height, QImage::Format_RGB32);
        bar.fill(Qt::white);
        {
            QPainter painter(&bar);
            QFont font = painter.font();
            font.setPixelSize(qt_title_bar::TitlePixels);
            painter.setFont(font);
            QStaticText text(title);
            text.prepare(QTransform(), font);
            painter.setPen(Qt::black);
            painter.drawStaticText(
                QPoint(int((width - text.size().width()) / 2), int((height - text.size().height()) / 2)),
                text);
        }
        // These are the bounds of the non-white pixels; starting with left at width and right at
        // -1 means a blank bar leaves left > right, which the next ASSERT catches.
        int left = width;
        int right = -1;
        for (int y = 0; y < bar.height(); ++y)
            for (int x = 0; x < width; ++x)
                if (bar.pixelColor(x, y) != QColor(Qt::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LE(left, right) << "no title drawn";
        // At least two clear pixels must lie between the ink and each clip line; the message gives
        // the box width, which is the bar minus its two frames.
        EXPECT_GE(left - clipLeft, 2) << title.toStdString() << ": cut on the left at " << width - 2 * frame;
        EXPECT_GE(clipRight - right, 2)
            << title.toStdString() << ": cut on the right at " << width - 2 * frame;
    }
}

INSTANTIATE_TEST_SUITE_P(AppFonts, BoxTitle,
                         ::testing::Values(TitleFont{"Liberation Sans", 9}, TitleFont{"Tahoma", 9},
                                           TitleFont{"Comic Sans MS", 11}, TitleFont{"Courier New", 7},
                                           TitleFont{"DejaVu Sans", 20}),
                         RowNames());

// A box whose layout is not QMessageBox's grid keeps its width and still opens.
TEST(BoxWidening, LeavesABoxWithoutTheGridAsItIs) {
    // This is a plain QDialog with a vertical layout: widenForTitle reports false and the size
    // hint stays as it was, and showing it proves that it still opens.
    QDialog box;
    box.setWindowTitle(QStringLiteral("Orvan's Dropla"));
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    const QSize before = box.sizeHint();
    EXPECT_FALSE(ui::widenForTitle(box));
    EXPECT_EQ(box.sizeHint(), before);
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
}

// A real QMessageBox has the grid, so widenForTitle reports true and the shown box is at least as
// wide as the title needs.
TEST(BoxWidening, WidensQMessageBoxesGrid) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvan's Dropla"), QStringLiteral("Pause"),
                    QMessageBox::Ok);
    EXPECT_TRUE(ui::widenForTitle(box));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_GE(box.width(), ui::widthForTitle(box.windowTitle()));
}

} // namespace
