// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "game_controller.h"

#include "controller_map.h"
#include "form_dropla.h"
#include "layout.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

using namespace std::chrono_literals;

// After a device node comes or goes, SDL is asked again this often, this many
// times: the system names and opens up a new node a little after it appears.
constexpr std::chrono::milliseconds SettleInterval = 250ms;
constexpr int SettleScans = 8;

const ControllerBinding* bindingOf(int control) {
    const auto* binding =
        std::find_if(ControllerMap.begin(), ControllerMap.end(),
                     [control](const ControllerBinding& row) { return row.control == control; });
    return binding == ControllerMap.end() ? nullptr : binding;
}

// A key press and its release, posted to the window the way the system's keys
// arrive there: its key preview and then its focused control see them.
void postKey(QWidget& window, int key, bool autoRepeat) {
    QWindow* target = window.windowHandle();
    if (!target) return;
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat));
    QCoreApplication::postEvent(
        target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat));
}

} // namespace

bool GameController::defaultStart() {
    // Ctrl+C and kill end the game as they always have.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GameController::GameController(FormDropla& window) : GameController(window, Options()) {}

GameController::GameController(FormDropla& window, Options options)
    : window_(window), repeat_(std::move(options.clock)) {
    poll_.setInterval(PollInterval);
    connect(&poll_, &QTimer::timeout, this, &GameController::poll);
    settle_.setInterval(SettleInterval);
    connect(&settle_, &QTimer::timeout, this, [this] {
        poll();
        if (++settleScans_ >= SettleScans) settle_.stop();
    });
    connect(&devices_, &QFileSystemWatcher::directoryChanged, this, &GameController::deviceChanged);

    started_ = options.startSdl();
    if (!started_) return;
    // No folder, or none this user may read (a container, a remote session):
    // no controller can come, and the game plays by keyboard.
    const QFileInfo devices(options.devices);
    if (devices.isDir() && devices.isReadable()) devices_.addPath(options.devices);
    // The controllers attached before the game started.
    poll();
}

GameController::~GameController() {
    for (const auto& [instance, controller] : controllers_) SDL_GameControllerClose(controller);
    if (!started_) return;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The last part of SDL in the program: SDL frees what it holds for itself too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void GameController::deviceChanged() {
    poll();
    settleScans_ = 0;
    settle_.start();
}

void GameController::poll() {
    if (!started_) return;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
    if (const auto held = repeat_.due()) repeat(held->control);
}

void GameController::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        open(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (controllers_.count(event.cbutton.which)) press(event.cbutton.which, event.cbutton.button);
        break;
    case SDL_CONTROLLERBUTTONUP:
        if (controllers_.count(event.cbutton.which)) letGo(event.cbutton.which, event.cbutton.button);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX && controllers_.count(event.caxis.which))
            stick(event.caxis.which, event.caxis.value);
        break;
    default:
        break;
    }
}

void GameController::open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opened before: SDL counts the second opening, this closes it again.
    if (!controllers_.emplace(instance, controller).second) {
        SDL_GameControllerClose(controller);
        return;
    }
    poll_.start();
}

void GameController::close(std::int32_t instance) {
    const auto found = controllers_.find(instance);
    if (found == controllers_.end()) return;
    SDL_GameControllerClose(found->second);
    controllers_.erase(found);
    // SDL lets go of every button and centres every stick of a controller
    // that goes before it says so: a held direction stopped repeating then.
    sticks_.erase(instance);
    if (controllers_.empty()) poll_.stop();
}

QWidget* GameController::activeGameWindow() const {
    QWidget* const active = QApplication::activeWindow();
    for (const QWidget* window = active; window; window = window->parentWidget())
        if (window == &window_) return active;
    return nullptr;
}

void GameController::press(std::int32_t controller, int control) {
    const ControllerBinding* binding = bindingOf(control);
    if (!binding) return;
    // Like a keyboard, only the control pressed last repeats.
    if (binding->repeats)
        repeat_.hold({controller, control});
    else
        repeat_.stop();
    QWidget* const active = activeGameWindow();
    if (!active) return;
    if (active != &window_) {
        if (binding->boxKey) postKey(*active, binding->boxKey, false);
        return;
    }
    if (binding->speedStep)
        stepSpeed(binding->speedStep);
    else
        postKey(window_, binding->gameKey, false);
}

void GameController::letGo(std::int32_t controller, int control) { repeat_.letGo({controller, control}); }

void GameController::stick(std::int32_t controller, int value) {
    const int held = sticks_[controller];
    int direction = held;
    if ((held == StickLeft && value > -StickLetGo) || (held == StickRight && value < StickLetGo))
        direction = 0;
    if (value <= -StickPushed) direction = StickLeft;
    if (value >= StickPushed) direction = StickRight;
    if (direction == held) return;
    sticks_[controller] = direction;
    if (held) letGo(controller, held);
    if (direction) press(controller, direction);
}

void GameController::repeat(int control) {
    // A box takes no repeated key, and another program none at all.
    if (activeGameWindow() != &window_) return;
    if (const ControllerBinding* binding = bindingOf(control)) postKey(window_, binding->gameKey, true);
}

void GameController::stepSpeed(int step) {
    const int count = static_cast<int>(SpeedButtons.size());
    for (int index = 0; index < count; ++index) {
        if (!window_.speedButton(index)->isChecked()) continue;
        const int next = index + step;
        if (next >= 0 && next < count) window_.speedButton(next)->click();
        return;
    }
}

} // namespace ui
