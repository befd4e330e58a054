/*
 * Soaks the game with 260,000 fast ticks per seed, each preceded by one random user action, and
 * checks a model of the game after every action and every tick. The fixture remembers each level
 * screen's dots and Pause Game mark, plus the expected score, level and pause state. step runs an
 * action, lets the caller update the pause model, then checkAfterStep compares screens, timers,
 * focus, captions and lives with that model. A desktop box hook flags New Game boxes so a step can
 * tell a new game from a level switch. At the end the test requires minimum coverage and records
 * the counts as test properties.
 */
#include "support/field.h"
#include "support/game_fixture.h"

#include "platform/key_codes.h"
#include "rules/dot_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace zubble::testing {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Lives captions range from 0 to this value, and lives may only rise to it during a New Game step.
constexpr int kFullLives = 5;

constexpr int kTicksPerSeed = 260'000; // over a million ticks in play, a few thousand paused
constexpr std::uint32_t kSeeds[] = {1u, 77u, 4096u, 900'001u};

// How rare each user action is: one tick in N, on average.
constexpr unsigned kArrowEvery = 10;
constexpr unsigned kUnpauseEvery = 20; // a paused game comes back soon
constexpr unsigned kPausedActionEvery = 20; // so most pauses see a menu or speed action
// Leaving one dot near the player gets through a board in a few hundred ticks
// instead of a few hundred thousand.
constexpr unsigned kNearlyClearEvery = 700;

// Kinds of infrequent action, each performed by rareAction.
enum class Rare { SpeedChoice, Escape, PauseMenu, CloseSpeed, HelpBox, NewGame };
struct RareAction {
    Rare action;
    unsigned every;
};
// randomAction tries these in order and takes the first whose one-in-every chance fires, so later
// entries run a little less often than their figure. While paused, an entry is instead drawn
// uniformly.
constexpr RareAction kRareActions[] = {
    {Rare::SpeedChoice, 1'500},
    {Rare::Escape, 5'000},
    {Rare::PauseMenu, 10'000},
    {Rare::CloseSpeed, 8'000},
    {Rare::HelpBox, 30'000},
    {Rare::NewGame, 60'000},
};

// 0..5 from a lives caption, -1 for anything else.
int livesValue(const std::string& caption)
{
    // Only a single digit from '0' to '5' counts. For example, "4" gives 4, while "6", "10" or ""
    // give -1.
    if (caption.size() != 1 || caption[0] < '0' || caption[0] > '0' + kFullLives)
        return -1;
    return caption[0] - '0';
}

// What the test remembers of one level screen between steps.
struct ScreenMemory {
    // true means the dot was visible when this screen was last compared.
    std::array<bool, kSmallDotCount> small;
    std::array<bool, kLargeDotCount> large;
    bool pauseChecked = false; // the Pause Game check mark, by the menu's rule

    ScreenMemory() // a new screen has a full board
    {
        small.fill(true);
        large.fill(true);
    }
    bool full() const
    {
        return std::all_of(small.begin(), small.end(), [](bool v) { return v; })
            && std::all_of(large.begin(), large.end(), [](bool v) { return v; });
    }
    // Each hidden dot adds its kind's points. With two small and one large dot hidden, the result
    // is 2 × kSmallDotPoints + kLargeDotPoints.
    int pointsEaten() const
    {
        return int(kSmallDotPoints) * int(std::count(small.begin(), small.end(), false))
            + int(kLargeDotPoints) * int(std::count(large.begin(), large.end(), false));
    }
};

// How much of the game a seed got through.
struct Coverage {
    int switchesToLevel2 = 0;
    // Counts switches back to frmLevel1, which the game uses from level 3 on.
    int switchesToLevel1 = 0; // level 3 and beyond
    int newGames = 0;
    int highestLevel = 1;
    // Counts only ticks run while the model is not paused, indexed by indexOf and speedIndex.
    std::array<std::array<long, kSpeeds.size()>, 2> ticksAtSpeed{}; // by screen, by speed
};

class Soak : public GameFixture, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    // Seeded from the test parameter, so each seed replays the same actions.
    std::mt19937 random{GetParam()};
    // Indexed by indexOf: 0 for frmLevel1, 1 for frmLevel2.
    std::array<ScreenMemory, 2> memory; // frmLevel1, frmLevel2
    // Rises in checkDots as dots vanish from the board in play; compared with lblScore after every
    // step.
    int score = 0; // points eaten since the last New Game
    int level = 1;
    bool paused = false;
    // Cleared at the start of each step and set by the onBox hook.
    bool newGameShown = false; // a "New Game" box opened during the step
    Coverage coverage;
    // Counts fast ticks only; actions do not advance it.
    long tick = 0;

    // True when the draw is a multiple of oneIn, about once in oneIn calls.
    bool chance(unsigned oneIn) { return random() % oneIn == 0; }

    // Returns frmLevel1 if it is visible, otherwise frmLevel2 if it exists and is visible,
    // otherwise nullptr. Screens are never created here. Callers dereference the result, relying
    // on checkAfterStep's rule that exactly one screen is visible.
    LevelScreen* shown() const
    {
        LevelScreen* one = game.level1IfCreated();
        LevelScreen* two = game.level2IfCreated();
        if (one && one->form.Visible())
            return one;
        return two && two->form.Visible() ? two : nullptr;
    }
    // Any screen that is not frmLevel1, including one never created, maps to 1.
    int indexOf(const LevelScreen& screen) const
    {
        return &screen == game.level1IfCreated() ? 0 : 1;
    }
    ScreenMemory& memoryOf(const LevelScreen& screen)
    {
        return memory[std::size_t(indexOf(screen))];
    }

    // Sends the key only if focus is on a level screen's form; otherwise the key is dropped.
    void deliverToFocusedLevel(int keyCode)
    {
        desktop.deliver([&] {
            platform::Form* focused = desktop.focused();
            if (focused == &level1().form
                || (game.level2IfCreated() && focused == &game.level2IfCreated()->form))
                focused->KeyDown(keyCode, 0);
        });
    }
    void clickMenu(const char* item)
    {
        desktop.deliver([&] { game.visibleLevel().form.findMenuItem(item)->Click(); });
    }

    // Pause Game flips the check mark and stops or starts the timers to match.
    void expectPauseToggle(const LevelScreen& screen)
    {
        // Flips the remembered mark for this screen and makes the model's pause follow it.
        bool& checked = memoryOf(screen).pauseChecked;
        checked = !checked;
        paused = checked;
    }

    // Hides every dot of the board in play but the visible one nearest the player.
    void nearlyClearBoard(LevelScreen& screen)
    {
        // Player centre; the distance below is Manhattan from a dot's top-left corner to this
        // point.
        const float x = screen.imgZubble.Left + screen.imgZubble.Width / 2;
        const float y = screen.imgZubble.Top + screen.imgZubble.Height / 2;
        platform::Shape* nearest = nullptr;
        float best = 0;
        auto consider = [&](platform::Shape& dot) {
            const float distance = std::fabs(dot.Left - x) + std::fabs(dot.Top - y);
            // Only visible dots qualify. On equal distance the earlier dot wins, and small dots
            // are checked before large ones.
            if (dot.Visible && (!nearest || distance < best)) {
                nearest = &dot;
                best = distance;
            }
        };
        for (auto& dot : screen.shpCircle)
            consider(dot);
        for (auto& dot : screen.shpLarge)
            consider(dot);
        // If no dot was visible, nearest stays null and every dot stays hidden.
        for (auto& dot : screen.shpCircle)
            dot.Visible = &dot == nearest;
        for (auto& dot : screen.shpLarge)
            dot.Visible = &dot == nearest;
        // Copies the new visibility into memory, so checkDots sees no change and the hidden dots
        // add no score.
        remember(screen);
    }

    void remember(const LevelScreen& screen)
    {
        ScreenMemory& m = memoryOf(screen);
        for (int i = 0; i < kSmallDotCount; ++i)
            m.small[i] = screen.shpCircle[i].Visible;
        for (int i = 0; i < kLargeDotCount; ++i)
            m.large[i] = screen.shpLarge[i].Visible;
    }

    // One random user action, then one fast tick, each checked afterwards.
    AssertionResult playOneTick()
    {
        // Captured before the action, which may pause, switch or restart the game.
        LevelScreen& screen = *shown();
        // Everything may happen while paused too, but the pause soon ends.
        AssertionResult done = AssertionSuccess();
        // While paused there is a 1-in-20 chance to unpause by Escape or the menu, with equal
        // odds. Otherwise there is a 1-in-20 chance of a uniformly chosen rare action. Otherwise
        // randomAction runs just as when playing.
        if (paused && chance(kUnpauseEvery))
            done = chance(2) ? rareAction(screen, Rare::Escape)
                             : rareAction(screen, Rare::PauseMenu);
        else if (paused && chance(kPausedActionEvery))
            done = rareAction(screen, kRareActions[random() % std::size(kRareActions)].action);
        else
            done = randomAction(screen);
        if (!done)
            return done;
        // Re-reads shown() because the action may have changed the visible screen.
        if (!paused)
            coverage.ticksAtSpeed[std::size_t(indexOf(*shown()))][speedIndex(shown()->Speed)]++;
        ++tick;
        // The tick itself is a checked step that does not affect the pause.
        return step([&] { desktop.tick(); }, [] {});
    }

    // An unknown speed records a failure but returns 0, so counting and the run continue.
    std::size_t speedIndex(int speed) const
    {
        for (std::size_t i = 0; i < kSpeeds.size(); ++i)
            if (kSpeeds[i] == speed)
                return i;
        ADD_FAILURE() << "seed " << GetParam() << ", tick " << tick << ": speed " << speed;
        return 0;
    }

    AssertionResult randomAction(LevelScreen& screen)
    {
        static constexpr int kArrows[] = {
            platform::kKeyRight, platform::kKeyLeft, platform::kKeyUp, platform::kKeyDown};
        // Tried in order: an arrow key, then nearly clearing the board, then each rare action.
        if (chance(kArrowEvery))
            return step([&] { deliverToFocusedLevel(kArrows[random() % 4]); }, [] {});
        // This is not a step; the tick's step that follows checks the result.
        if (chance(kNearlyClearEvery)) {
            nearlyClearBoard(screen);
            return AssertionSuccess();
        }
        for (const RareAction& rare : kRareActions)
            if (chance(rare.every))
                return rareAction(screen, rare.action);
        return AssertionSuccess();
    }

    AssertionResult rareAction(LevelScreen& screen, Rare action)
    {
        const auto none = [] {};
        const auto togglesPause = [&] { expectPauseToggle(screen); };
        switch (action) {
        case Rare::SpeedChoice: {
            // Drawn before the step. Selecting only happens if the speed window is loaded, and it
            // never changes the pause.
            const int option = int(random() % kSpeeds.size());
            return step(
                [&] {
                    if (SpeedWindow* speed = game.speedIfLoaded())
                        desktop.deliver([&] { speed->options.select(option); });
                },
                none);
        }
        case Rare::Escape:
            return step([&] { deliverToFocusedLevel(platform::kKeyEscape); }, togglesPause);
        case Rare::PauseMenu:
            return step([&] { clickMenu("mnuPauseGame"); }, togglesPause);
        case Rare::CloseSpeed:
            return step(
                [&] {
                    desktop.deliver([&] {
                        if (SpeedWindow* speed = game.speedIfLoaded())
                            speed->form.Unload();
                    });
                },
                none);
        case Rare::HelpBox: {
            // The box pauses the game around itself by toggling Pause Game twice.
            const char* item = chance(2) ? "mnuRules" : "mnuAbout";
            // The box toggles Pause Game on and back, so the model takes paused from the unchanged
            // remembered mark.
            return step([&] { clickMenu(item); }, [&] { paused = memoryOf(screen).pauseChecked; });
        }
        case Rare::NewGame:
            return step([&] { clickMenu("mnuNewGame"); }, none);
        }
        // Reached only for a value outside the enumeration.
        return AssertionSuccess();
    }

    // Runs an action, tells the model what the action means for the pause,
    // then checks every rule.
    AssertionResult step(const std::function<void()>& action, const std::function<void()>& modelPause)
    {
        LevelScreen& before = *shown();
        const int livesBefore = livesValue(before.lbllife.Caption);
        // Cleared before the action so the hook only reports boxes that this action opens.
        newGameShown = false;
        action();
        // The pause model is updated after the action and before any check reads it.
        modelPause();
        if (desktop.ended())
            return AssertionFailure() << "the program ended";
        return checkAfterStep(before, livesBefore);
    }

    AssertionResult checkAfterStep(LevelScreen& before, int livesBefore)
    {
        LevelScreen* level2 = game.level2IfCreated();
        // Level 1 visible must differ from level 2 visible; this fails if both or neither are
        // shown.
        const bool oneShown = level1().form.Visible() != (level2 && level2->form.Visible());
        if (!oneShown)
            return AssertionFailure() << "not exactly one level screen is visible";
        LevelScreen& now = *shown();
        // A change of visible screen without a New Game box counts as advancing a level.
        const bool switched = &now != &before && !newGameShown;
        if (newGameShown) {
            ++coverage.newGames;
            // A New Game resets the model to level 1, unpaused.
            level = 1;
            paused = false;
        }
        if (switched) {
            ++level;
            paused = false;
            coverage.highestLevel = std::max(coverage.highestLevel, level);
            // Counted by the destination screen.
            ++(&now == level2 ? coverage.switchesToLevel2 : coverage.switchesToLevel1);
        }

        // Dots go first because they update score, which the caption check below reads.
        if (AssertionResult dots = checkDots(before, now); !dots)
            return dots;
        if (AssertionResult timers = checkTimers(now); !timers)
            return timers;
        if (AssertionResult movers = moversStayInField(now); !movers)
            return movers;
        if (desktop.focused() != &now.form)
            return AssertionFailure() << "the keyboard focus is not on the visible level screen";
        if (now.lblScore.Caption != std::to_string(score))
            return AssertionFailure() << "score " << now.lblScore.Caption << ", expected " << score;
        if (now.lblLevel.Caption != std::to_string(level))
            return AssertionFailure() << "level " << now.lblLevel.Caption << ", expected " << level;
        const int lives = livesValue(now.lbllife.Caption);
        if (lives < 0)
            return AssertionFailure() << "lives caption '" << now.lbllife.Caption << "'";
        // At most one life per step; going from 3 to 1 fails.
        if (lives < livesBefore - 1)
            return AssertionFailure() << "lives dropped from " << livesBefore << " to " << lives;
        // A rise is allowed only as a jump to full lives within a New Game step.
        if (lives > livesBefore && !(newGameShown && lives == kFullLives))
            return AssertionFailure() << "lives rose from " << livesBefore << " to " << lives
                                      << " without a New Game";
        // Cleared each step so boxes do not pile up; the hook has already reacted to them.
        desktop.boxes.clear(); // the boxes were seen through onBox
        return AssertionSuccess();
    }

    // Dots hide only by being eaten and come back only when their board is
    // refilled; each eaten dot on the board in play scores.
    AssertionResult checkDots(const LevelScreen& before, const LevelScreen& now)
    {
        // Both existing screens are compared, so the hidden one is checked as well.
        for (const LevelScreen* screen : {game.level1IfCreated(), game.level2IfCreated()}) {
            if (!screen)
                continue;
            ScreenMemory& m = memoryOf(*screen);
            // New Game refills frmLevel1; a level switch refills the screen just entered.
            const bool refilled = (newGameShown && screen == game.level1IfCreated())
                || (screen == &now && &now != &before);
            // Only the screen in play before the step scores, and not in a New Game step.
            const bool scores = screen == &before && !newGameShown;
            auto compare = [&](bool& was, const platform::Shape& dot, int points,
                               const char* kind, int index) -> AssertionResult {
                // A dot that reappears without a refill fails, and a dot that vanishes on the
                // scoring screen adds its points. Memory takes the current visibility in every
                // case.
                if (!was && dot.Visible && !refilled)
                    return AssertionFailure() << kind << " dot " << index << " of "
                                              << screen->form.name << " came back without a refill";
                if (was && !dot.Visible && scores)
                    score += points;
                was = dot.Visible;
                return AssertionSuccess();
            };
            for (int i = 0; i < kSmallDotCount; ++i)
                if (AssertionResult kept = compare(m.small[i], screen->shpCircle[i],
                        int(kSmallDotPoints), "small", i);
                    !kept)
                    return kept;
            for (int i = 0; i < kLargeDotCount; ++i)
                if (AssertionResult kept = compare(m.large[i], screen->shpLarge[i],
                        int(kLargeDotPoints), "large", i);
                    !kept)
                    return kept;
        }
        // The board a level switch enters is full: its own ticks start next round.
        if (&now != &before && !newGameShown && !memoryOf(now).full())
            return AssertionFailure() << now.form.name << " was entered without a full board";
        // After a New Game the score is what the refilled first board has lost since.
        if (newGameShown)
            score = memory[0].pointsEaten();
        return AssertionSuccess();
    }

    AssertionResult checkTimers(LevelScreen& now)
    {
        // The mark may change only when the model toggled it.
        if (now.mnuPauseGame().Checked != memoryOf(now).pauseChecked)
            return AssertionFailure() << "the Pause Game check mark changed on its own";
        // Both timers must be on exactly when the model is unpaused.
        if (now.tmrZub.Enabled != !paused || now.tmrAnim.Enabled != !paused)
            return AssertionFailure() << "the visible screen's timers are "
                                      << (paused ? "on while paused" : "off while playing");
        // Whichever screen is not visible must have both timers off.
        const LevelScreen* hidden = &now == game.level1IfCreated() ? game.level2IfCreated()
                                                                   : game.level1IfCreated();
        if (hidden && (hidden->tmrZub.Enabled || hidden->tmrAnim.Enabled))
            return AssertionFailure() << "a timer of the hidden level screen is on";
        return AssertionSuccess();
    }
};

TEST_P(Soak, EveryRuleHoldsThroughLongRandomPlay)
{
    // Lets a step tell a New Game apart from a plain level switch.
    desktop.onBox = [this](const platform::HeadlessDesktop::Box& box) {
        if (box.title == "New Game")
            newGameShown = true;
    };
    // The four starting values come from the same seeded generator as the play.
    std::array<int, 4> directions{};
    for (int& direction : directions)
        direction = 1 + int(random() % 4);
    start(directions);

    // tick advances only after a successful action, so a failure stops the loop at the failing
    // point.
    while (tick < kTicksPerSeed)
        ASSERT_TRUE(playOneTick()) << "seed " << GetParam() << ", tick " << tick;

    // The seed must have got through the parts of the game worth soaking.
    EXPECT_GE(coverage.switchesToLevel2, 10);
    EXPECT_GE(coverage.switchesToLevel1, 10);
    EXPECT_GE(coverage.highestLevel, 4);
    EXPECT_GE(coverage.newGames, 3);
    // Every screen must have run unpaused at every speed.
    for (std::size_t screen = 0; screen < 2; ++screen)
        for (std::size_t speed = 0; speed < kSpeeds.size(); ++speed)
            EXPECT_GT(coverage.ticksAtSpeed[screen][speed], 0)
                << "frmLevel" << screen + 1 << " never ran at speed " << kSpeeds[speed];
    RecordProperty("newGames", coverage.newGames);
    RecordProperty("switchesToLevel2", coverage.switchesToLevel2);
    RecordProperty("switchesToLevel1", coverage.switchesToLevel1);
    RecordProperty("highestLevel", coverage.highestLevel);
    // Sums the unpaused ticks over both screens and all speeds.
    long played = 0;
    for (const auto& bySpeed : coverage.ticksAtSpeed)
        for (long ticks : bySpeed)
            played += ticks;
    RecordProperty("ticksPlayedUnpaused", std::to_string(played));
}

// Test names come out as "Seed1", "Seed77" and so on.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(kSeeds),
    [](const ::testing::TestParamInfo<std::uint32_t>& info) {
        return "Seed" + std::to_string(info.param);
    });

} // namespace
} // namespace zubble::testing
