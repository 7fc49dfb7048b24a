// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "key_repeat.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace ui {

class FormDropla;

// Game controllers, through SDL's game-controller API and without any SDL
// window: each press becomes the key press the game window (or its open box)
// would get from the keyboard, posted to it the way the keyboard's keys
// arrive, so that the rules cannot tell the two apart. The mapping is
// ControllerMap. Presses count only while the game window or one of its
// boxes is the active window, as keys do.
//
// Nothing runs while no controller is attached: SDL looks for devices only
// when asked, and it is asked when an entry of the devices folder comes or
// goes. Only while a controller is attached are its buttons polled.
class GameController : public QObject {
public:
    struct Options {
        // Where the system makes a node for each input device.
        QString devices = QStringLiteral("/dev/input");
        KeyRepeat::Clock clock = [] { return std::chrono::steady_clock::now(); };
        // Starts SDL's game-controller subsystem; false where it cannot start.
        std::function<bool()> startSdl = defaultStart;
    };

    // A press reaches the screen within one poll plus the keyboard's way there.
    static constexpr std::chrono::milliseconds PollInterval{8};

    explicit GameController(FormDropla& window);
    GameController(FormDropla& window, Options options);
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Whether SDL started: without it the game plays by keyboard alone.
    bool available() const { return started_; }
    int attached() const { return static_cast<int>(controllers_.size()); }
    bool polling() const { return poll_.isActive(); }
    // Still asking SDL for devices after one came or went.
    bool scanning() const { return settle_.isActive(); }

    // Reads what SDL has seen since the last poll and acts on it.
    void poll();

private:
    static bool defaultStart();

    // A device came or went: SDL is asked now and a few times more over the
    // next two seconds, while the system sets the new node up.
    void deviceChanged();
    void handle(const SDL_Event& event);
    void open(int deviceIndex);
    void close(std::int32_t instance);
    void press(std::int32_t controller, int control);
    void letGo(std::int32_t controller, int control);
    void stick(std::int32_t controller, int value);
    void repeat(int control);
    // The game window or its box when one of them is the active window.
    QWidget* activeGameWindow() const;
    void stepSpeed(int step);

    FormDropla& window_;
    bool started_ = false;
    std::map<std::int32_t, _SDL_GameController*> controllers_;
    // The stick direction each controller holds now, 0 for none.
    std::map<std::int32_t, int> sticks_;
    KeyRepeat repeat_;
    QFileSystemWatcher devices_;
    QTimer poll_;
    QTimer settle_;
    int settleScans_ = 0;
};

} // namespace ui
