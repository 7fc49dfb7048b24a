// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// Naming a key press by its virtual key on X11 and Wayland, against compiling
// a keymap, which the naming does once in the program's life.

#include "desktop/virtual_keys.h"

#include <xkbcommon/xkbcommon.h>

#include <benchmark/benchmark.h>

namespace {

// evdev code 25 + 8: the P place of a US keyboard.
constexpr std::uint32_t PPlace = 33;

void BM_LatinLetterKey(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ui::xkbVirtualKey(Qt::Key_P, PPlace, XKB_KEY_p));
}
BENCHMARK(BM_LatinLetterKey);

// Russian layout: looked up at its place on the US keymap.
void BM_OtherScriptLetterKey(benchmark::State& state) {
    ui::xkbVirtualKey(0x417, PPlace, XKB_KEY_Cyrillic_ze); // the US keymap is compiled here
    for (auto _ : state) benchmark::DoNotOptimize(ui::xkbVirtualKey(0x417, PPlace, XKB_KEY_Cyrillic_ze));
}
BENCHMARK(BM_OtherScriptLetterKey);

void BM_CompileUsKeymap(benchmark::State& state) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const xkb_rule_names us{"evdev", "pc105", "us", "", ""};
    for (auto _ : state) {
        xkb_keymap* keymap = xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS);
        benchmark::DoNotOptimize(keymap);
        xkb_keymap_unref(keymap);
    }
    xkb_context_unref(context);
}
BENCHMARK(BM_CompileUsKeymap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
