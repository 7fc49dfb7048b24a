// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

// The rules alone, on a toolkit that only keeps the cell colours.

#include "dropla.h"
#include "lean_toolkit.h"
#include "scenes.h"
#include "stats.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Loaded rules with a saved position to go back to between measurements.
struct Rules {
    bench::LeanToolkit tk;
    game::Dropla rules{tk};
    game::State savedState;
    bench::LeanToolkit savedCells;

    Rules() {
        tk.rules = &rules;
        tk.fraction = (bench::Tee - 0.5) / game::PieceTypes; // every new piece is a tee
        rules.Form_Load();
        rules.Timer1_Timer(); // the first tick brings in the first piece
    }
    void save() {
        savedState = rules;
        savedCells.board = tk.board;
        savedCells.preview = tk.preview;
    }
    void restore() {
        static_cast<game::State&>(rules) = savedState;
        tk.board = savedCells.board;
        tk.preview = savedCells.preview;
    }
};

// Time of one run of body, from a restored position; repeats runs in a row
// share one pair of clock readings.
template <class Body> void timeFromSaved(benchmark::State& state, Rules& r, int repeats, Body body) {
    std::vector<double> samples;
    for (auto _ : state) {
        r.restore();
        const auto start = Clock::now();
        for (int n = 0; n < repeats; ++n) body();
        const auto stop = Clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count() / repeats;
        state.SetIterationTime(seconds);
        samples.push_back(seconds);
        benchmark::DoNotOptimize(r.rules.PosY);
    }
    state.counters["p50_ns"] = bench::median(std::move(samples)) * 1e9;
}

// A tee falls 20 rows from row 25 in an empty well: every tick is a falling one.
void BM_FallingTick(benchmark::State& state) {
    Rules r;
    bench::placePiece(r.rules, r.tk, bench::Tee, 1, 4, 25);
    r.save();
    timeFromSaved(state, r, 20, [&] { r.rules.Timer1_Timer(); });
    if (r.rules.CurType != bench::Tee || r.rules.PosY != 5)
        state.SkipWithError("a tick was not a falling one");
}
BENCHMARK(BM_FallingTick)->UseManualTime();

// An upright bar rests in the gap of four full rows: the tick settles it,
// removes the four rows, brings in the next piece and paints it.
void BM_LandingTickFourRows(benchmark::State& state) {
    Rules r;
    bench::fillRowsBut(r.rules, r.tk, 4, 5);
    bench::placePiece(r.rules, r.tk, bench::Bar, 2, 4, 4);
    r.save();
    const int scoreBefore = r.rules.Score;
    timeFromSaved(state, r, 1, [&] { r.rules.Timer1_Timer(); });
    if (r.rules.Score != scoreBefore + 10 + 4 * 150) state.SkipWithError("four rows were not removed");
}
BENCHMARK(BM_LandingTickFourRows)->UseManualTime();

// Down from row 25 of an empty well to the floor.
void BM_DropFromTop(benchmark::State& state) {
    Rules r;
    bench::placePiece(r.rules, r.tk, bench::Tee, 1, 4, 25);
    r.save();
    timeFromSaved(state, r, 1, [&] { r.rules.Form_KeyDown(game::KeyDown, 0); });
    if (r.rules.PosY != 3) state.SkipWithError("the piece did not reach the floor");
}
BENCHMARK(BM_DropFromTop)->UseManualTime();

// Four turns bring a tee in the open back where it was, so no restore is needed.
void BM_Turn(benchmark::State& state) {
    Rules r;
    bench::placePiece(r.rules, r.tk, bench::Tee, 1, 4, 15);
    const std::int16_t before = r.rules.Rot;
    for (auto _ : state) {
        r.rules.Form_KeyDown(game::KeyUp, 0);
        benchmark::DoNotOptimize(r.rules.Rot);
    }
    if (state.iterations() % 4 == 0 && r.rules.Rot != before) state.SkipWithError("a turn was refused");
}
BENCHMARK(BM_Turn);

// Left against the left wall: the move is refused and nothing changes.
void BM_RefusedSidewaysMove(benchmark::State& state) {
    Rules r;
    bench::placePiece(r.rules, r.tk, bench::Tee, 1, 0, 15); // pattern column 2 in board column 1
    for (auto _ : state) {
        r.rules.Form_KeyDown(game::KeyLeft, 0);
        benchmark::DoNotOptimize(r.rules.PosX);
    }
    if (r.rules.PosX != 0) state.SkipWithError("the move was not refused");
}
BENCHMARK(BM_RefusedSidewaysMove);

} // namespace

BENCHMARK_MAIN();
