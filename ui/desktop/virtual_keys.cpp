// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "virtual_keys.h"

#include "dropla.h"

#include <QChar>
#include <QGuiApplication>

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace ui {

namespace {

// The arrow keys: Qt names them the same on every layout.
std::int16_t arrowCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return game::KeyLeft;
    case Qt::Key_Up:
        return game::KeyUp;
    case Qt::Key_Right:
        return game::KeyRight;
    case Qt::Key_Down:
        return game::KeyDown;
    default:
        return 0;
    }
}

// P is the game's one letter key.
std::int16_t letterCode(char32_t letter) {
    return letter == U'P' ? std::int16_t{game::KeyP} : std::int16_t{0};
}

// 'A'..'Z' for the keysym of a Latin letter without accent, 0 for any other.
char32_t latinLetter(std::uint32_t keysym) {
    const char32_t c = xkb_keysym_to_utf32(keysym);
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (c >= U'A' && c <= U'Z') return c;
    return 0;
}

bool isOtherScriptLetter(std::uint32_t keysym) {
    const char32_t c = xkb_keysym_to_utf32(keysym);
    return c != 0 && QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin;
}

struct KeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct ContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};

// The US keyboard, compiled once from the system's xkb data on first need;
// null if that data is missing.
xkb_keymap* usKeymap() {
    static const std::unique_ptr<xkb_keymap, KeymapUnref> keymap = [] {
        const std::unique_ptr<xkb_context, ContextUnref> context(
            xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
        const xkb_rule_names us{"evdev", "pc105", "us", "", ""};
        return std::unique_ptr<xkb_keymap, KeymapUnref>(
            context ? xkb_keymap_new_from_names(context.get(), &us, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr);
    }();
    return keymap.get();
}

// The letter on the key at keycode's place on a US keyboard, 0 if none.
char32_t usLetter(std::uint32_t keycode) {
    xkb_keymap* const keymap = usKeymap();
    const xkb_keysym_t* syms = nullptr;
    if (!keymap || xkb_keymap_key_get_syms_by_level(keymap, keycode, 0, 0, &syms) < 1) return 0;
    return latinLetter(syms[0]);
}

bool namesKeysByXkb() {
    static const bool xkb = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    }();
    return xkb;
}

} // namespace

std::int16_t xkbVirtualKey(int qtKey, std::uint32_t keycode, std::uint32_t keysym) {
    if (const char32_t letter = latinLetter(keysym)) return letterCode(letter);
    // Qt names such a key by the layout's own letter (Cyrillic_ze, Greek_pi),
    // and by a Latin letter only with Ctrl held and a Latin layout configured too.
    if (isOtherScriptLetter(keysym)) return letterCode(usLetter(keycode));
    return arrowCode(qtKey);
}

std::int16_t virtualKey(const QKeyEvent& event) {
    if (namesKeysByXkb() && event.nativeScanCode() != 0 && event.nativeVirtualKey() != 0)
        return xkbVirtualKey(event.key(), event.nativeScanCode(), event.nativeVirtualKey());
    // Qt's name is all there is, as on the offscreen platform.
    if (event.key() == Qt::Key_P) return game::KeyP;
    return arrowCode(event.key());
}

} // namespace ui
