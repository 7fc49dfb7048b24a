// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// What the player sees is what the paint events put on screen, and a grab()
// repaints the whole window, so it would hide a change that never asked for a
// repaint. On the offscreen platform the screen's grab of the window is its
// backing store: exactly what the paint events painted, and nothing more.

#include "shown_form.h"
#include "window_probes.h"

#include <QScreen>

#include <optional>

namespace {

struct Difference {
    int pixels = 0;
    QPoint first;
    QColor onScreen, repainted;
};

class Screen : public ShownForm {
protected:
    // Pixels where the screen differs from a full repaint of the window as it stands.
    std::optional<Difference> difference() {
        // A tick may have come in the last wait and posted its paint; that
        // paint runs first. Nothing runs between the two pictures.
        QCoreApplication::sendPostedEvents();
        const QImage onScreen = form.screen()->grabWindow(form.winId()).toImage();
        const QImage repainted = form.grab().toImage();
        Difference found;
        if (onScreen.size() != repainted.size()) {
            found.pixels = -1;
            return found;
        }
        for (int y = 0; y < repainted.height(); ++y)
            for (int x = 0; x < repainted.width(); ++x) {
                const QColor seen = onScreen.pixelColor(x, y);
                const QColor wanted = repainted.pixelColor(x, y);
                if (probes::near(seen, wanted)) continue;
                if (found.pixels++ == 0) found = {1, {x, y}, seen, wanted};
            }
        if (found.pixels == 0) return std::nullopt;
        return found;
    }

    // The game goes on ticking: the screen is up to date once the paint
    // events of the last change have run, before the next tick.
    void expectScreenUpToDate(const char* after) {
        std::optional<Difference> last;
        const bool upToDate = QTest::qWaitFor(
            [&] {
                last = difference();
                return !last;
            },
            3000);
        if (upToDate) return;
        ADD_FAILURE() << "after " << after << ": the screen differs from a full repaint in " << last->pixels
                      << " pixels, first at " << last->first.x() << ", " << last->first.y() << ": shown "
                      << probes::describe(last->onScreen).toStdString() << ", repainted "
                      << probes::describe(last->repainted).toStdString();
    }

    bool waitForTick() {
        const int row = form.rules().PosY;
        return QTest::qWaitFor([&] { return form.rules().PosY != row; }, 5000);
    }
};

TEST_F(Screen, ShowsWhatThePlayChanged) {
    expectScreenUpToDate("opening");
    ASSERT_TRUE(waitForFirstPiece());
    expectScreenUpToDate("the first piece arrives");

    press(Qt::Key_Left);
    press(Qt::Key_Up);
    expectScreenUpToDate("a move and a turn");
    ASSERT_TRUE(waitForTick());
    expectScreenUpToDate("the piece falls a row");

    const QString score = form.scoreText();
    press(Qt::Key_Down);
    expectScreenUpToDate("a drop");
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.rules().CurType > 0; }, 5000));
    ASSERT_NE(form.scoreText(), score);
    expectScreenUpToDate("the piece settles and the score changes");
}

} // namespace
