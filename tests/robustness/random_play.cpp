// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "random_play.h"

#include "dropla.h"
#include "game_watch.h"
#include "pieces.h"
#include "placing_player.h"
#include "recording_toolkit.h"

#include <cstdlib>
#include <memory>
#include <random>

namespace robustness {

using namespace game;

namespace {

// Plays one seeded run. play() starts a game, then calls step() until the event budget is spent or
// a violation is recorded. Each step draws one event, feeds it to game_ and checks game_, watch_
// and the toolkit's records against the rules. A game that ends is replaced at once by
// startGame(). A single mt19937_64 feeds both the event choices and the toolkit's rnd(), so the
// whole run follows from the seed.
class Player {
public:
    // The toolkit keeps a reference to random_, so each draw it makes advances the same sequence
    // as nextEvent().
    Player(std::uint64_t seed, long long events) : seed_(seed), events_(events), random_(seed) {}

    // The loop counter is figures_.events itself. A violation in event 41 stops the loop after its
    // increment, so 42 events are reported, matching the replay count fail() writes.
    PlayFigures play() {
        startGame();
        for (figures_.events = 0; figures_.events < events_ && !figures_.violation; ++figures_.events) step();
        // startGame() adds the counts of each game it replaces, so only the game still running at
        // the end remains to be added.
        figures_.landings += watch_.landings();
        figures_.rowsRemoved += watch_.rowsRemoved();
        return figures_;
    }

private:
    // Only the first violation is kept. The global event index is 0-based, while gameEvents_ has
    // already been raised by step(). The replay count is events + 1 so that dropla_soak runs up to
    // and including the failing event.
    void fail(const std::string& what) {
        if (figures_.violation) return;
        figures_.violation = "seed " + std::to_string(seed_) + ", event " + std::to_string(figures_.events) +
                             " (game " + std::to_string(figures_.games + 1) + ", its event " +
                             std::to_string(gameEvents_) + "): " + what + "\n  replay: dropla_soak " +
                             std::to_string(figures_.events + 1) + " " + std::to_string(seed_);
    }

    // Resetting game_ before tk_ is replaced keeps the game from ever outliving the toolkit it was
    // built on.
    void startGame() {
        if (game_) {
            figures_.landings += watch_.landings();
            figures_.rowsRemoved += watch_.rowsRemoved();
        }
        game_.reset();
        tk_ = std::make_unique<RecordingToolkit>(random_);
        game_ = std::make_unique<Dropla>(*tk_);
        tk_->game = game_.get();
        gameEvents_ = 0;
        // Wild games throw everything at the rules; steady ones are steered
        // by a player who clears rows, so that games last hundreds of pieces.
        steady_ = std::uniform_real_distribution<double>(0, 1)(random_) < 0.3;
        // These two draws come from the shared generator in this order, so reordering them changes
        // every seeded run.
        tickShare_ = std::uniform_real_distribution<double>(0.25, steady_ ? 0.5 : 0.6)(random_);
        // Each game counts at most once towards partedGames and speedFloorGames.
        countedParting_ = countedFloor_ = false;
        // -1 matches no landings count, so the game's first steer() picks a target.
        targetPiece_ = -1;
        game_->Form_Load();
        // The first next piece is recorded here; later ones are recorded by step() whenever the
        // toolkit's draw count moves.
        figures_.nextTypes.push_back(game_->NextType);
        // Each check returns at its first failure, so only one discrepancy is reported.
        if (auto d = watch_.loaded(*game_, shownBy(*tk_))) return fail(*d);
        for (int cell = 0; cell < game::BoardCells; ++cell)
            if (tk_->board.border[cell] != White || !tk_->board.solid[cell])
                return fail("board cell " + std::to_string(cell) + " not solid with a white border");
        for (int cell = 0; cell < 12; ++cell)
            if (tk_->preview.border[cell] != LightGrey || !tk_->preview.solid[cell])
                return fail("preview cell " + std::to_string(cell) + " not solid with a light grey border");
        // After Form_Load the rules expect exactly one selection of button 1, one focus of
        // Picture1, no caption, no message box and no unload.
        if (tk_->selectedSpeedButton != 1 || tk_->picture1Focus != 1 || !tk_->captions.empty() ||
            !tk_->messages.empty() || tk_->unloaded)
            return fail("Form_Load did more or less than select Novice and focus Picture1");
    }

    // Everything the event may change is snapshotted first, so the checks below compare
    // differences rather than totals.
    void step() {
        ++gameEvents_;
        const std::size_t captions = tk_->captions.size();
        const std::size_t messages = tk_->messages.size();
        const int formFocus = tk_->formFocus;
        const int picture1Focus = tk_->picture1Focus;
        const long long scoreBefore = watch_.expectedScore();
        const long long rowsBefore = watch_.rowsRemoved();
        const long long landingsBefore = watch_.landings();
        const int draws = tk_->draws;

        const Event event = nextEvent();
        if (event.kind == Event::Tick) game_->Timer1_Timer();
        if (event.kind == Event::SpeedClick) game_->optSpeed_Click(static_cast<std::int16_t>(event.value));
        if (event.kind == Event::Key) {
            // The shift state is drawn only for keys, so which event kind comes up also decides
            // how far the generator advances.
            const auto shift = static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 7)(random_));
            game_->Form_KeyDown(static_cast<std::int16_t>(event.value), shift);
        }

        const bool ended = tk_->unloaded;
        // A changed draw count means a new piece was drawn, and its type joins the sequence the
        // replay test compares.
        if (tk_->draws != draws) figures_.nextTypes.push_back(game_->NextType);
        if (auto d = watch_.after({event}, *game_, shownBy(*tk_), ended)) return fail(*d);

        // The score label: +10 for the piece, then +150 for each row, in that order.
        const long long rows = watch_.rowsRemoved() - rowsBefore;
        const long long landed = watch_.landings() - landingsBefore;
        // One caption is expected per landing plus one per removed row. A landing that removes 2
        // rows sets 3 captions.
        if (tk_->captions.size() - captions != static_cast<std::size_t>(landed + rows))
            return fail("the score caption was set " + std::to_string(tk_->captions.size() - captions) +
                        " times");
        for (std::size_t n = captions; n < tk_->captions.size(); ++n) {
            // With scoreBefore 40 and two rows removed, the captions must read 50, 200 and 350.
            const long long expected = scoreBefore + 10 + 150 * static_cast<long long>(n - captions);
            if (tk_->captions[n] != std::to_string(expected))
                return fail("the score caption reads " + tk_->captions[n] + ", expected " +
                            std::to_string(expected));
        }
        if (tk_->formFocus - formFocus != rows)
            return fail("the window was not focused once per removed row");
        if (event.kind == Event::SpeedClick && tk_->picture1Focus != picture1Focus + 1)
            return fail("a speed click did not move the focus to Picture1");

        std::vector<std::string> expectedMessages;
        if (event.kind == Event::Key && event.value == KeyP) expectedMessages.push_back("Pause");
        if (ended) expectedMessages.push_back("Your score was " + std::to_string(watch_.expectedScore()));
        // Only the boxes shown during this event are compared. "Pause" comes before the final
        // score box when both appear.
        if (std::vector<std::string>(tk_->messages.begin() + static_cast<long>(messages),
                                     tk_->messages.end()) != expectedMessages)
            return fail("unexpected message boxes: " + std::to_string(tk_->messages.size() - messages));

        if (watch_.parted() && !countedParting_) {
            countedParting_ = true;
            ++figures_.partedGames;
        }
        if (game_->Speed == SpeedFloor && !countedFloor_) {
            countedFloor_ = true;
            ++figures_.speedFloorGames;
        }
        // The ended game's counts are added by startGame() before it loads the next game.
        if (ended) {
            ++figures_.games;
            startGame();
        }
    }

    // With tickShare_ 0.4 in a wild game: r < 0.4 gives a tick, r < 0.42 a speed click with value
    // -1 to 4, and r < 0.5 a key code from 0 to 255. Otherwise a P press comes 0.4% of the time,
    // then a steered key 30% of the time, else a random arrow key.
    Event nextEvent() {
        // Past the speed floor a steady game has shown what it can; let it end.
        if (steady_ && watch_.landings() > 300) steady_ = false;
        std::uniform_real_distribution<double> unit(0, 1);
        const double r = unit(random_);
        if (r < tickShare_) return {Event::Tick};
        const double clicks = steady_ ? 0.0005 : 0.02;
        if (r < tickShare_ + clicks)
            return {Event::SpeedClick, std::uniform_int_distribution<int>(-1, 4)(random_)};
        if (r < tickShare_ + clicks + (steady_ ? 0.03 : 0.08))
            return {Event::Key, std::uniform_int_distribution<int>(0, 255)(random_)};
        if (unit(random_) < (steady_ ? 0.001 : 0.004)) return {Event::Key, KeyP};
        // Steering happens only while CurType is positive. In steady games the short-circuit skips
        // the extra draw.
        if ((steady_ || unit(random_) < 0.3) && game_->CurType > 0) return {Event::Key, steer()};
        static constexpr int keys[] = {KeyLeft, KeyUp, KeyRight, KeyDown};
        return {Event::Key, keys[std::uniform_int_distribution<int>(0, 3)(random_)]};
    }

    // The key that brings the falling piece nearer to its chosen place.
    int steer() {
        // The target is chosen once per piece, keyed by the landings count, and reused until the
        // next landing.
        if (targetPiece_ != watch_.landings()) {
            targetPiece_ = watch_.landings();
            target_ = choosePlacement(*game_, {}, &random_);
        }
        return keyToward(*game_, target_);
    }

    std::uint64_t seed_;
    long long events_;
    std::mt19937_64 random_;
    std::unique_ptr<RecordingToolkit> tk_;
    std::unique_ptr<Dropla> game_;
    GameWatch watch_;
    PlayFigures figures_;
    long long gameEvents_ = 0;
    bool steady_ = false;
    double tickShare_ = 0;
    bool countedParting_ = false;
    bool countedFloor_ = false;
    long long targetPiece_ = -1; // the landings count when the target was chosen
    Placement target_;
};

} // namespace

PlayFigures playRandomly(std::uint64_t seed, long long events) { return Player(seed, events).play(); }

} // namespace robustness
