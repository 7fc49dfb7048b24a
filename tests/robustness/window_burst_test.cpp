// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Thousands of random key presses, held keys and clicks at the real window,
// Timer1 ticking at the Hard pace, every event checked against the rules.

#include "form_dropla.h"
#include "game_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <random>

namespace robustness {
namespace {

Shown shownBy(const ui::FormDropla& form) {
    Shown shown;
    for (int cell = 0; cell < game::BoardCells; ++cell)
        shown.board[cell] = form.fillColor(game::Grid::Board, cell);
    for (int cell = 0; cell < 12; ++cell) shown.preview[cell] = form.fillColor(game::Grid::Preview, cell);
    shown.timerInterval = form.timer1().interval();
    return shown;
}

struct KeyCase {
    Qt::Key key;
    int code; // what the rules must receive; 0 for none
};

// The game's keys, and keys that reach the window's controls: Tab moves the
// focus to the speed buttons, where Space and the arrows click them.
constexpr KeyCase GameKeys[] = {
    {Qt::Key_Left, game::KeyLeft},
    {Qt::Key_Up, game::KeyUp},
    {Qt::Key_Right, game::KeyRight},
    {Qt::Key_Down, game::KeyDown},
};
constexpr KeyCase OtherKeys[] = {
    {Qt::Key_Space, 0}, {Qt::Key_Tab, 0},   {Qt::Key_Backtab, 0}, {Qt::Key_Return, 0}, {Qt::Key_Escape, 0},
    {Qt::Key_A, 0},     {Qt::Key_Z, 0},     {Qt::Key_0, 0},       {Qt::Key_F1, 0},     {Qt::Key_Home, 0},
    {Qt::Key_End, 0},   {Qt::Key_Shift, 0}, {Qt::Key_Control, 0}, {Qt::Key_Delete, 0}, {Qt::Key_PageDown, 0},
};
constexpr Qt::KeyboardModifier Modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                              Qt::KeypadModifier};

// Plays random games at the real window and checks each event the rules
// receive. QTest runs the event loop inside its key helpers, so a tick can
// come between any two key events: an application-wide event filter marks
// the moment just before each tick and each key reaches the rules, and the
// clicked signal the moment before each speed click, and every such moment
// first checks what the previous event did.
class WindowBurst : public QObject {
public:
    explicit WindowBurst(std::uint64_t seed) : random_(seed) {
        // Closes each message box from the event loop it runs in, keeping its text.
        dismisser_.setInterval(3);
        QObject::connect(&dismisser_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes_.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        });
        dismisser_.start();
        qApp->installEventFilter(this);
    }
    ~WindowBurst() override { qApp->removeEventFilter(this); }

    void run(int events) {
        startGame();
        for (int n = 0; n < events && !violation_; ++n) {
            event_ = n;
            if (ended_) startGame();
            nextEvent();
            // Mostly faster than the ticks, now and then slow enough to let a piece fall.
            std::uniform_int_distribution<int> percent(0, 99);
            const int pause = percent(random_) < 10 ? 10 + percent(random_) / 5 : percent(random_) % 4;
            QCoreApplication::processEvents();
            if (pause > 0) QTest::qWait(pause);
            flush();
        }
        form_.reset();
    }

    std::optional<std::string> violation_;
    long long ticks_ = 0;
    long long keys_ = 0;
    long long clicks_ = 0;
    long long games_ = 0;
    long long landings_ = 0;
    long long rows_ = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!form_ || ended_) return false;
        if (event->type() == QEvent::Timer && watched == &form_->timer1() &&
            static_cast<QTimerEvent*>(event)->timerId() == form_->timer1().timerId()) {
            flush();
            ++ticks_;
            pending_ = {{Event::Tick}};
        }
        if (event->type() == QEvent::KeyPress && watched == form_->windowHandle()) {
            flush();
            ++keys_;
            pending_ = {{Event::Key, codeOf(static_cast<QKeyEvent*>(event)->key())}};
        }
        return false;
    }

private:
    static int codeOf(int key) {
        for (const KeyCase& c : GameKeys)
            if (c.key == key) return c.code;
        return key == Qt::Key_P ? game::KeyP : 0;
    }

    void fail(const std::string& what) {
        if (!violation_)
            violation_ =
                "event " + std::to_string(event_) + " (game " + std::to_string(games_ + 1) + "): " + what;
    }

    void startGame() {
        if (form_) {
            landings_ += watch_.landings();
            rows_ += watch_.rowsRemoved();
        }
        form_.reset();
        ended_ = false;
        pending_.clear();
        form_ = std::make_unique<ui::FormDropla>();
        if (auto d = watch_.loaded(form_->rules(), shownBy(*form_))) return fail(*d);
        for (int index = 0; index < 4; ++index)
            QObject::connect(form_->speedButton(index), &QAbstractButton::clicked, [this, index] {
                flush();
                ++clicks_;
                pending_ = {{Event::SpeedClick, index}};
            });
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get())) return fail("the window was not shown");
        click(3);
    }

    // Checks what the events since the last check did.
    void flush() {
        if (!form_ || ended_ || violation_) return;
        const bool closed = !form_->isVisible();
        if (auto d = watch_.after(pending_, form_->rules(), shownBy(*form_), closed)) return fail(*d);
        pending_.clear();
        if (!closed) return;
        ended_ = true;
        ++games_;
        const std::string expected = "Your score was " + std::to_string(watch_.expectedScore());
        if (boxes_.empty() || boxes_.back() != expected)
            fail("the final box read \"" + (boxes_.empty() ? std::string() : boxes_.back()) + "\", not \"" +
                 expected + "\"");
    }

    void nextEvent() {
        std::uniform_int_distribution<int> percent(0, 99);
        const int r = percent(random_);
        if (r < 8) return click(percent(random_) < 90 ? 3 : percent(random_) % 4);
        if (r < 9 && percent(random_) < 40) return pause();
        const KeyCase key = r < 80 ? GameKeys[percent(random_) % std::size(GameKeys)]
                                   : OtherKeys[percent(random_) % std::size(OtherKeys)];
        Qt::KeyboardModifiers modifiers;
        for (const Qt::KeyboardModifier m : Modifiers)
            if (percent(random_) < 15) modifiers |= m;
        // A held key: one press, then auto-repeated presses, each handled alike.
        QTest::keyPress(form_->windowHandle(), key.key, modifiers);
        const int repeats = percent(random_) < 20 ? 1 + percent(random_) % 5 : 0;
        for (int n = 0; n < repeats && !ended_; ++n) {
            qt_handleKeyEvent(form_->windowHandle(), QEvent::KeyPress, key.key, modifiers, QString(), true);
            flush();
        }
        if (!ended_) QTest::keyRelease(form_->windowHandle(), key.key, modifiers);
        flush();
    }

    void click(int index) {
        const long long clicks = clicks_;
        QTest::mouseClick(form_->speedButton(index), Qt::LeftButton);
        if (clicks_ != clicks + 1) fail("a click missed its speed button");
        flush();
    }

    void pause() {
        const std::size_t boxes = boxes_.size();
        QTest::keyClick(form_->windowHandle(), Qt::Key_P);
        flush();
        if (!ended_ && (boxes_.size() != boxes + 1 || boxes_.back() != "Pause"))
            fail("P did not show the Pause box");
    }

    std::mt19937_64 random_;
    QTimer dismisser_;
    std::unique_ptr<ui::FormDropla> form_;
    GameWatch watch_;
    std::vector<Event> pending_;
    std::vector<std::string> boxes_;
    bool ended_ = false;
    int event_ = 0;
};

TEST(WindowBurst, RandomKeysAndClicksKeepTheRules) {
    WindowBurst burst(2024);
    burst.run(2500);
    ASSERT_FALSE(burst.violation_) << *burst.violation_;
    // The window must really have been playing: ticks, ended games, settled pieces.
    EXPECT_GT(burst.ticks_, 30);
    EXPECT_GT(burst.keys_, 2500);
    EXPECT_GT(burst.clicks_, 100);
    EXPECT_GT(burst.games_, 0);
    std::cout << burst.keys_ << " key presses, " << burst.clicks_ << " speed clicks, " << burst.ticks_
              << " ticks, " << burst.games_ << " games ended, " << burst.landings_ << " pieces settled, "
              << burst.rows_ << " rows removed\n";
}

} // namespace
} // namespace robustness
