// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Game keys by virtual key, with the keymaps of real layouts compiled from the
// system's xkb data: a key named by its place on the keyboard, pressed with
// modifiers, reaches the rules under the code the table gives, as an X server
// or a Wayland compositor would report it to Qt.

#include "desktop/virtual_keys.h"
#include "dropla.h"

#include <QChar>

#include <xkbcommon/xkbcommon.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct KeyCase {
    const char* layout; // as setxkbmap takes it: layouts and variants, comma-separated
    const char* variant;
    xkb_layout_index_t active; // which of the layouts is in use
    const char* key;           // xkb's name for the key's place: AD10 is where a US keyboard has P
    std::vector<const char*> modifiers;
    std::int16_t code;
};

void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.layout << (*row.variant ? std::string("(") + row.variant + ")" : "") << " layout "
         << row.active << " " << row.key;
    for (const char* modifier : row.modifiers) *out << "+" << modifier;
}

constexpr std::int16_t NotAGameKey = 0;
const char* const Shift = XKB_MOD_NAME_SHIFT;
const char* const Ctrl = XKB_MOD_NAME_CTRL;
const char* const Alt = XKB_MOD_NAME_ALT;

const std::vector<KeyCase> Cases{
    // A Latin layout: the key that types P.
    {"us", "", 0, "AD10", {}, game::KeyP},
    {"us", "", 0, "AD10", {Shift}, game::KeyP},
    {"us", "", 0, "AD10", {Ctrl}, game::KeyP},
    {"us", "", 0, "AD10", {Alt}, game::KeyP},
    {"us", "", 0, "AD10", {Ctrl, Shift}, game::KeyP},
    {"us", "", 0, "AD04", {}, NotAGameKey},
    {"us", "dvorak", 0, "AD04", {}, game::KeyP},
    {"us", "dvorak", 0, "AD04", {Ctrl}, game::KeyP},
    {"us", "dvorak", 0, "AD04", {Shift}, game::KeyP},
    {"us", "dvorak", 0, "AD10", {}, NotAGameKey}, // types L
    {"us", "dvorak", 0, "AD10", {Ctrl}, NotAGameKey},
    {"fr", "", 0, "AD10", {}, game::KeyP},
    {"fr", "", 0, "AD01", {Ctrl}, NotAGameKey}, // types A
    // A layout without Latin letters: the key in the P place.
    {"ru", "", 0, "AD10", {}, game::KeyP},
    {"ru", "", 0, "AD10", {Shift}, game::KeyP},
    {"ru", "", 0, "AD10", {Ctrl}, game::KeyP},
    {"ru", "", 0, "AD10", {Alt}, game::KeyP},
    {"ru", "", 0, "AD04", {}, NotAGameKey},
    {"gr", "", 0, "AD10", {}, game::KeyP},
    {"gr", "", 0, "AD10", {Ctrl}, game::KeyP},
    {"gr", "", 0, "AD10", {Shift}, game::KeyP},
    {"gr", "", 0, "AD07", {}, NotAGameKey},
    // Two layouts configured, the second in use.
    {"us,ru", "", 1, "AD10", {}, game::KeyP},
    {"us,ru", "", 1, "AD10", {Ctrl}, game::KeyP},
    {"ru,us", "", 0, "AD10", {Ctrl}, game::KeyP},
    {"us,ru", "dvorak,", 1, "AD10", {}, game::KeyP},
    // The arrows are the same keys everywhere.
    {"ru", "", 0, "LEFT", {}, game::KeyLeft},
    {"ru", "", 0, "UP", {Ctrl}, game::KeyUp},
    {"gr", "", 0, "RGHT", {Shift}, game::KeyRight},
    {"us", "dvorak", 0, "DOWN", {Alt}, game::KeyDown},
    {"us", "", 0, "LEFT", {Ctrl, Shift}, game::KeyLeft},
};

struct ContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateUnref {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// Qt's name for a key, as its xkb support gives it for these keys.
int qtKeyFor(xkb_keysym_t keysym) {
    switch (keysym) {
    case XKB_KEY_Left:
        return Qt::Key_Left;
    case XKB_KEY_Up:
        return Qt::Key_Up;
    case XKB_KEY_Right:
        return Qt::Key_Right;
    case XKB_KEY_Down:
        return Qt::Key_Down;
    default:
        return static_cast<int>(QChar::toUpper(xkb_keysym_to_utf32(keysym)));
    }
}

class VirtualKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, GiveTheGameCode) {
    const KeyCase& row = GetParam();
    const std::unique_ptr<xkb_context, ContextUnref> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    ASSERT_TRUE(context);
    const xkb_rule_names names{"evdev", "pc105", row.layout, row.variant, ""};
    const std::unique_ptr<xkb_keymap, KeymapUnref> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    ASSERT_TRUE(keymap) << "no keymap for layout " << row.layout;
    const xkb_keycode_t keycode = xkb_keymap_key_by_name(keymap.get(), row.key);
    ASSERT_NE(keycode, XKB_KEYCODE_INVALID);

    const std::unique_ptr<xkb_state, StateUnref> state(xkb_state_new(keymap.get()));
    xkb_mod_mask_t held = 0;
    for (const char* modifier : row.modifiers) {
        const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap.get(), modifier);
        ASSERT_NE(index, XKB_MOD_INVALID);
        held |= 1u << index;
    }
    xkb_state_update_mask(state.get(), held, 0, 0, 0, 0, row.active);
    const xkb_keysym_t keysym = xkb_state_key_get_one_sym(state.get(), keycode);
    ASSERT_NE(keysym, XKB_KEY_NoSymbol);

    EXPECT_EQ(ui::xkbVirtualKey(qtKeyFor(keysym), keycode, keysym), row.code)
        << "keysym " << std::hex << keysym;
}

INSTANTIATE_TEST_SUITE_P(Layouts, VirtualKeys, ::testing::ValuesIn(Cases));

// Without native key codes (the offscreen platform) Qt's key is all there is.
TEST(VirtualKeysOffscreen, FollowQtKeys) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int16_t code;
    };
    for (const Row& row :
         {Row{Qt::Key_P, Qt::NoModifier, game::KeyP}, Row{Qt::Key_P, Qt::ControlModifier, game::KeyP},
          Row{Qt::Key_Left, Qt::ShiftModifier, game::KeyLeft}, Row{Qt::Key_Up, {}, game::KeyUp},
          Row{Qt::Key_Right, {}, game::KeyRight}, Row{Qt::Key_Down, {}, game::KeyDown},
          Row{Qt::Key_O, {}, NotAGameKey}}) {
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
        EXPECT_EQ(ui::virtualKey(event), row.code) << row.key;
    }
}

} // namespace
