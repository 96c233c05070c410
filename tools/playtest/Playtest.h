#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clients/Analytics.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/DateTime.h"

class Engine;

struct PlaytestStats {
    int scene = -1;
    std::vector<std::string> errors;
    int objects = 0;
    // Of the last shot.
    int drawCalls = 0;
    int triangles = 0;
    float drawMs = 0;
};

/// Drives the real game without a display, on a simulated clock that runs as fast as it can: frames of 1/fps s, input
/// through the same path as a player's, and a picture only when one is asked for. The `playtest` program reads its
/// commands from JSON lines; the whole-game tests call it directly. A command that cannot be carried out throws a
/// `CommandError`.
class Playtest {
public:
    struct Options {
        std::string dataFolder;        // the save, logs and reports
        std::string shotFolder = ".";  // where `Shot` writes its pictures
        std::uint64_t seed = 1;
        Vec2 size{540, 1080};  // pixels
        /// Pixels that a notch covers at the top of the screen and a home bar at the bottom.
        float topInset = 0;
        float bottomInset = 0;
        int fps = 60;
        bool cheats = false;
        std::string language;  // the device's two-letter language; the machine's default when empty
    };

    explicit Playtest(Options options);
    ~Playtest();

    /// A key stored before the start.
    void Set(std::string_view key, const PrefValue& value);
    /// Launches as the game does, from the loading scene, or from the named one.
    void Start(std::string_view scene = {});
    /// Lets that many seconds of real time pass; the device clock moves with them.
    void Wait(float seconds);
    /// Runs frames until `done` holds, at most `seconds`; whether it came to hold.
    bool WaitUntil(const std::function<bool()>& done, float seconds);
    const PrefTable& Keys() const;
    /// The analytics events since the last call.
    std::vector<AnalyticsEvent> Events();
    /// The names of all that is shown and can be tapped.
    std::vector<std::string> Targets() const;
    /// Where on the screen a target would be tapped; throws when it is not shown or cannot be tapped where it is.
    Vec2 Locate(std::string_view name) const;
    /// The target a shown hint points at; empty when there is none to tap.
    std::string Hint() const { return HintedTarget(); }
    /// Throws when no such target is shown.
    void Tap(std::string_view name);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Pinch(float factor);
    void Key(std::string_view name);
    void SetClock(DateTime now);
    void Pause();
    void Resume();
    void Quit();
    bool HasQuit() const { return _quit; }
    /// Quits, then launches again on the same save and clock, in the scene it started in before.
    void Restart();
    /// Plays by touches alone: taps what is shown, most useful first.
    void Autoplay(float seconds);
    /// Random taps, drags, pinches and pauses, from the seed.
    void Monkey(float seconds);
    /// Writes a PNG of the screen into the shot folder. `file` is a plain file name ending in ".png".
    void Shot(std::string_view file);
    PlaytestStats Stats() const;
    /// Called after every frame from now on, to note what only lasts a moment; empty for none.
    void WatchFrames(std::function<void()> watch) { _watch = std::move(watch); }

    /// One line of a script in, one reply line out. A bad command gets an error reply, and the run goes on.
    std::string Answer(std::string_view line);

private:
    void Frame();
    void Frames(int count);
    void RequireStarted(std::string_view command) const;
    /// Started, and not in the background.
    void RequireRunning(std::string_view command) const;
    std::unique_ptr<Engine> MakeEngine() const;
    /// A named thing that is shown, and where on the screen it would be tapped.
    struct ShownTarget {
        std::string name;
        Vec2 point{0};
        bool reachable = false;     // on the screen, and nothing of the interface over it
        bool inWorld = false;       // a thing in the world, which the camera can be dragged to
        bool scrolledAway = false;  // a button of a list, which a drag of the list brings into view
    };
    std::vector<ShownTarget> ShownTargets() const;
    std::optional<ShownTarget> FindTarget(std::string_view name) const;
    std::string Dispatch(const struct Command& command);
    /// The target a sensible player taps next among those shown; empty when none is worth a tap.
    std::string PickSensibly(const std::vector<std::string>& shown);
    /// The topmost craft the window offers; when it offers none and the player was about to close it, the other tab
    /// of the window, once; else `pick`.
    std::string CraftOrOtherTab(const std::string& pick, const std::set<std::string>& unreachable);
    /// What a shown hint points at, when it can be tapped now or once its list is scrolled; empty otherwise.
    std::string HintedTarget() const;

    Options _options;
    std::unique_ptr<Engine> _engine;
    RandomStream _random;
    DateTime _clockAtStart;
    double _elapsed = 0;  // simulated seconds since launch
    std::size_t _eventsSeen = 0;
    std::string _scene;  // as `Start` was given it
    bool _started = false;
    bool _paused = false;
    bool _quit = false;
    PlaytestStats _lastShot;
    std::function<void()> _watch;
    // The craft window's two tabs, the camp's and the wonders'; the one the autoplayer looked at last.
    static constexpr std::string_view kCraftTabs[] = {"craft/tab_0", "craft/tab_1"};
    std::string_view _craftTab = kCraftTabs[0];
    bool _lookedAtOtherTab = false;
};
