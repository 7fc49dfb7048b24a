// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "game_controller.h"
#include "shown_form.h"
#include "virtual_pad.h"

#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTemporaryDir>

#include <chrono>
#include <ostream>
#include <vector>

// The real window, shown and active, with the game's controller class
// watching a folder of its own for device nodes and keeping time by a clock
// the test moves.
class ControllerFixture : public ShownForm {
protected:
    struct Key {
        int key;
        bool autoRepeat;
        friend bool operator==(const Key&, const Key&) = default;
        friend void PrintTo(const Key& key, std::ostream* out) {
            *out << QKeySequence(key.key).toString().toStdString() << (key.autoRepeat ? " (repeated)" : "");
        }
    };

    ControllerFixture() { form.windowHandle()->installEventFilter(&recorder_); }

    ui::GameController::Options options() {
        ui::GameController::Options options;
        options.devices = devices.path();
        options.clock = [this] { return now; };
        return options;
    }

    // What the system does as a controller comes or goes: a node in the
    // device folder appears or goes away.
    void nodeAppears() {
        QFile node(devices.filePath(QStringLiteral("event%1").arg(nodes_++)));
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    }
    void nodeGoes() { ASSERT_TRUE(QFile::remove(devices.filePath(QStringLiteral("event%1").arg(--nodes_)))); }

    // The node of a pad just plugged in appears, and the controller finds the pad.
    bool findNewPad() {
        const int before = controller.attached();
        nodeAppears();
        return QTest::qWaitFor([&] { return controller.attached() == before + 1; }, 5000);
    }

    // A button (or the stick, to a value and back) pressed and let go, each
    // read at a poll, and then whatever the presses posted delivered: a
    // press that opens a box is let go before the box opens.
    void click(VirtualPad& pad, int button) {
        pad.set(button, true);
        controller.poll();
        pad.set(button, false);
        pollAndDeliver();
    }
    void push(VirtualPad& pad, Sint16 x) {
        pad.stick(x);
        controller.poll();
        pad.stick(0);
        pollAndDeliver();
    }
    void pollAndDeliver() {
        controller.poll();
        QCoreApplication::processEvents();
    }

    // Key presses as the game window's native window gets them.
    const std::vector<Key>& keys() const { return recorder_.keys; }

    std::chrono::steady_clock::time_point now{};
    QTemporaryDir devices;
    ui::GameController controller{form, options()};

private:
    struct Recorder : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(event);
                keys.push_back({key->key(), key->isAutoRepeat()});
            }
            return false;
        }
        std::vector<Key> keys;
    };
    Recorder recorder_;
    int nodes_ = 0;
};
