#include "playtest/Playtest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/camera/Camera.h"
#include "platform/clients/Analytics.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/host/Device.h"
#include "platform/host/Engine.h"
#include "platform/host/Window.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/TapTarget.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiRect.h"
#include "playtest/Protocol.h"

namespace {

constexpr int kFinger = 0;
constexpr float kLongestWait = 24 * 3600;  // seconds a single command may let pass
constexpr float kShortestDrag = 0.05f;     // seconds: a drag takes at least a few frames
constexpr int kDragsIntoView = 8;          // drags of the camera toward a target before giving up

std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// A scene by its name or build index; the first of the game when none is named.
int SceneIndex(std::string_view name) {
    const int index = name.empty() ? Scenes::FirstIndex() : Scenes::IndexOf(name);
    if (index < 0) throw CommandError("no scene named \"" + std::string(name) + "\"");
    return index;
}

nlohmann::json ToJson(const PrefValue& value) {
    return std::visit([](const auto& held) { return nlohmann::json(held); }, value);
}

/// A shot is a plain file name, so that a script cannot write outside the shot folder.
bool IsShotName(std::string_view file) {
    if (file.size() < 5 || file.substr(file.size() - 4) != ".png") return false;
    if (file.front() == '.') return false;
    return std::all_of(file.begin(), file.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace

Playtest::Playtest(Options options) : _options(std::move(options)), _random(_options.seed ^ 0x5eed) {
    if (_options.fps < 1 || _options.fps > 1000) throw CommandError("fps must be from 1 to 1000");
    Device::Facts facts = Device::Get();
    facts.cheats = _options.cheats;
    if (!_options.language.empty()) facts.language = _options.language;
    Device::Set(facts);
    // Links are noted, never opened: nothing leaves the machine in a test.
    Device::SetUrlOpener([](const std::string& url) { Log::Info("a link would open: " + url); });
    _engine = MakeEngine();
    // Only once nothing can throw any more, so that the clock never outlives the driver.
    _clockAtStart = DeviceClock::MachineNow();
    DeviceClock::SetSource([this] { return _clockAtStart.AddSeconds(_elapsed); });
}

Playtest::~Playtest() {
    _engine.reset();
    Device::SetUrlOpener({});
    DeviceClock::SetSource({});
}

void Playtest::Start(std::string_view scene) {
    if (_started) throw CommandError("the game has started already");
    const int index = SceneIndex(scene);
    _started = true;
    _scene = std::string(scene);
    Scenes::Load(index);
    // The switch comes at the end of a frame, the start steps in the next.
    Frames(2);
}

void Playtest::Frame() {
    const float frame = 1.f / static_cast<float>(_options.fps);
    _engine->Frame(frame);
    _elapsed += frame;
    if (_engine->IsQuitting()) _quit = true;
    if (_watch) _watch();
}

std::vector<AnalyticsEvent> Playtest::Events() { return Analytics::TakeEvents(); }

void Playtest::Pause() {
    RequireStarted("pause");
    _engine->Pause();
    _paused = true;
}

void Playtest::Resume() {
    RequireStarted("resume");
    _engine->Resume();
    _paused = false;
    Frame();
}

void Playtest::Quit() {
    if (!_quit) _engine->Quit();
    _quit = true;
}

void Playtest::Restart() {
    RequireStarted("restart");
    Quit();
    _engine.reset();
    _engine = MakeEngine();
    _started = _paused = _quit = false;
    Start(_scene);
}

std::unique_ptr<Engine> Playtest::MakeEngine() const {
    // Each launch is a new process to the game: the texts and the language are read again, from this save and device.
    Localization::Reset();
    return std::make_unique<Engine>(EngineOptions{.dataFolder = _options.dataFolder,
                                                  .seed = _options.seed,
                                                  .display = false,
                                                  .drawEveryFrame = false,
                                                  .screenSize = _options.size,
                                                  .topInset = _options.topInset,
                                                  .bottomInset = _options.bottomInset});
}

PlaytestStats Playtest::Stats() const {
    PlaytestStats stats = _lastShot;
    stats.scene = Scenes::CurrentIndex();
    stats.errors = Errors::All();
    stats.objects = SceneObject::LiveCount();
    return stats;
}

void Playtest::Tap(std::string_view name) {
    RequireRunning("tap");
    std::optional<ShownTarget> target = FindTarget(name);
    // A thing in the world off the screen is brought into view as a player would: by dragging the camera.
    for (int drag = 0; drag < kDragsIntoView && target && !target->reachable && target->inWorld; ++drag) {
        const Vec2 centre = Screen::SafeArea().Centre();
        const Vec2 size = Screen::Size();
        Vec2 step = centre - target->point;
        const float longest = 0.35f * std::min(size.x, size.y);
        if (Length(step) > longest) step *= longest / Length(step);
        Drag(centre - step * 0.5f, centre + step * 0.5f, 0.3f);
        Frames(_options.fps / 4);  // the camera eases after a drag
        target = FindTarget(name);
    }
    // A button of a list that is scrolled away is brought into view by dragging the list.
    for (int drag = 0; drag < kDragsIntoView && target && !target->reachable && !target->inWorld; ++drag) {
        const Vec2 centre = Screen::SafeArea().Centre();
        const float longest = 0.3f * Screen::Size().y;
        const float step = std::clamp(centre.y - target->point.y, -longest, longest);
        if (std::abs(step) < 1) break;
        Drag({centre.x, centre.y - step * 0.5f}, {centre.x, centre.y + step * 0.5f}, 0.3f);
        Frames(_options.fps / 4);
        target = FindTarget(name);
    }
    if (!target) throw CommandError("no target named \"" + std::string(name) + "\" is shown");
    if (!target->reachable) {
        throw CommandError("\"" + std::string(name) + "\" is shown but cannot be tapped: covered or off the screen");
    }
    Tap(target->point);
}

std::vector<Playtest::ShownTarget> Playtest::ShownTargets() const {
    std::vector<ShownTarget> shown;
    for (const Ui::Target& element : Ui::Targets()) {
        shown.push_back({element.name, element.point, element.reachable, false, element.revealDrag != Vec2{0}});
    }
    // Things in the world are tapped at the centre of their collider, seen through the main camera.
    const Camera* camera = Camera::Main();
    if (!camera) return shown;
    const Rect screen{Vec2{0}, Screen::Size()};
    const std::vector<UiElements::Element> elements = UiElements::Collect();
    for (SceneObject* root : {&Scenes::PersistentRoot(), &Scenes::Root()}) {
        for (const TapTarget* target : root->FindAllInChildren<TapTarget>()) {
            const SceneObject& object = target->Object();
            const Collider* collider = object.Find<Collider>();
            if (!target->IsRunning() || object.Find<UiRect>() || !collider || !collider->IsLive()) continue;
            const std::optional<Vec3> pixel = camera->WorldToScreenPoint(object.ToWorld(collider->Centre()));
            if (!pixel) continue;  // behind the camera
            const Vec2 point{pixel->x, pixel->y};
            const bool reachable = screen.Contains(point) && UiElements::TopmostAt(elements, point) < 0;
            shown.push_back({target->_name, point, reachable, true});
        }
    }
    return shown;
}

void Playtest::Shot(std::string_view file) {
    RequireStarted("shot");
    if (!IsShotName(file)) throw CommandError("shot takes a plain file name that ends in .png, like \"day.png\"");
    if (!Window::EnsureContext()) throw CommandError("shot: no graphics context can be made on this machine");
    Render::DrawFrame();
    const std::string path = (std::filesystem::path{_options.shotFolder} / std::string(file)).string();
    if (!Render::SavePng(path)) throw CommandError("shot: could not write " + path);
    const RenderStats& drawn = Render::Stats();
    _lastShot.drawCalls = drawn.drawCalls;
    _lastShot.triangles = drawn.triangles;
    _lastShot.drawMs = drawn.milliseconds;
}

namespace {

// What the game asks, which a player answers before anything else; an advice is read and closed.
constexpr std::string_view kAnswers[] = {"consent/accept", "comics/next", "/claim", "/confirm", "advice/close"};

/// A name as it stands; for a pattern that starts with '/', any name that ends with it; for "craft/*", a craft's buy
/// button (not the window's tabs, locks or close button).
bool Matches(std::string_view name, std::string_view wanted) {
    if (wanted == "craft/*") {
        return name.starts_with("craft/") && name != "craft/close" && name != "craft/need" &&
               !name.starts_with("craft/tab_");
    }
    return name == wanted || (wanted.front() == '/' && name.ends_with(wanted));
}

}  // namespace

void Playtest::Autoplay(float seconds) {
    RequireRunning("autoplay");
    const double end = _elapsed + seconds;
    std::set<std::string> unreachable;
    while (_elapsed < end && !_quit) {
        // With nothing worth a tap, as while the consent window is on its way, the player waits.
        std::string pick = PickSensibly(Targets());
        // Unless the game asks something, a craft the window offers is bought, even when its block is scrolled away.
        const bool answer = std::any_of(std::begin(kAnswers), std::end(kAnswers), [&](std::string_view wanted) {
            return !pick.empty() && Matches(pick, wanted);
        });
        // Else a hint is followed: the player taps what it points at, unless that could not be reached, as under an
        // advice that the player then closes first.
        const std::string hinted = answer ? std::string{} : HintedTarget();
        if (!hinted.empty() && !unreachable.contains(hinted)) {
            pick = hinted;
        } else if (!answer) {
            pick = CraftOrOtherTab(pick, unreachable);
        }
        if (pick.empty()) {
            Frames(_options.fps / 2);
            continue;
        }
        try {
            Tap(pick);
        } catch (const CommandError&) {
            // A block that no drag brings into view is left for the rest of this play.
            if (!Matches(pick, "craft/*") && !pick.starts_with("craft/tab_")) throw;
            unreachable.insert(pick);
        }
        Frames(_options.fps / 3);
    }
}

std::string Playtest::CraftOrOtherTab(const std::string& pick, const std::set<std::string>& unreachable) {
    // The topmost craft of the list first: the list runs from the camp's first buildings and their upgrades on.
    for (const ShownTarget& target : ShownTargets()) {
        if (!target.inWorld && Matches(target.name, "craft/*") && !unreachable.contains(target.name)) {
            _lookedAtOtherTab = false;
            return target.name;
        }
    }
    // With nothing to buy on this tab, the player looks at the other one once before closing the window.
    if (pick == "hud/craft") _lookedAtOtherTab = false;
    if (pick != "craft/close" || _lookedAtOtherTab) return pick;
    _lookedAtOtherTab = true;
    _craftTab = _craftTab == kCraftTabs[0] ? kCraftTabs[1] : kCraftTabs[0];
    return std::string{_craftTab};
}

std::string Playtest::HintedTarget() const {
    const std::vector<ShownTarget> shown = ShownTargets();
    for (SceneObject* root : {&Scenes::PersistentRoot(), &Scenes::Root()}) {
        for (const TapHint* hint : root->FindAllInChildren<TapHint>()) {
            if (!hint->IsRunning()) continue;
            for (const ShownTarget& target : shown) {
                if (target.name == hint->_target && (target.reachable || target.scrolledAway)) return target.name;
            }
        }
    }
    return {};
}

std::string Playtest::PickSensibly(const std::vector<std::string>& shown) {
    // What a player does first: answers what the game asks, buys what the craft window offers, then closes windows,
    // opens the craft window when it can be, and plays.
    static constexpr std::string_view kFirst[] = {"consent/accept", "comics/next", "/claim", "/confirm",
                                                  "advice/close",   "craft/*",     "/close", "hud/craft"};
    // What a player at play leaves alone: links out of the game and the wiping of the save.
    static constexpr std::string_view kNever[] = {"/privacy", "/terms", "/reset", "/full_reset"};
    for (std::string_view wanted : kFirst) {
        for (const std::string& name : shown) {
            if (Matches(name, wanted)) return name;
        }
    }
    std::vector<std::string> playable;
    for (const std::string& name : shown) {
        if (std::none_of(std::begin(kNever), std::end(kNever),
                         [&](std::string_view never) { return Matches(name, never); })) {
            playable.push_back(name);
        }
    }
    if (playable.empty()) return {};
    return playable[static_cast<std::size_t>(_random.IntExclusive(0, static_cast<int>(playable.size())))];
}

void Playtest::Set(std::string_view key, const PrefValue& value) {
    if (_started) throw CommandError("set stores keys before the start");
    if (key.empty()) throw CommandError("set needs a key");
    std::visit(
        [key](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int>) Prefs::SetInt(key, held);
            if constexpr (std::is_same_v<T, float>) Prefs::SetFloat(key, held);
            if constexpr (std::is_same_v<T, std::string>) Prefs::SetString(key, held);
        },
        value);
}

void Playtest::Wait(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kLongestWait) {
        throw CommandError("wait takes 0 to 86400 seconds");
    }
    Frames(static_cast<int>(std::lround(seconds * static_cast<float>(_options.fps))));
}

bool Playtest::WaitUntil(const std::function<bool()>& done, float seconds) {
    const int most = static_cast<int>(std::lround(seconds * static_cast<float>(_options.fps)));
    for (int frame = 0; frame < most; ++frame) {
        if (done()) return true;
        Frame();
    }
    return done();
}

const PrefTable& Playtest::Keys() const { return Prefs::All(); }

Vec2 Playtest::Locate(std::string_view name) const {
    RequireRunning("locate");
    const std::optional<ShownTarget> target = FindTarget(name);
    if (!target) throw CommandError("no target named \"" + std::string(name) + "\" is shown");
    if (!target->reachable)
        throw CommandError("\"" + std::string(name) + "\" is shown but cannot be tapped where it is");
    return target->point;
}

void Playtest::Tap(Vec2 point) {
    RequireRunning("tap");
    Input::QueueTouch(kFinger, TouchPhase::Began, point);
    Frame();
    Input::QueueTouch(kFinger, TouchPhase::Ended, point);
    Frame();
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
    RequireRunning("drag");
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 60) throw CommandError("drag takes 0 to 60 seconds");
    const int steps = std::max(2, static_cast<int>(std::lround(std::max(seconds, kShortestDrag) * _options.fps)));
    Input::QueueTouch(kFinger, TouchPhase::Began, from);
    Frame();
    for (int step = 1; step <= steps; ++step) {
        Input::QueueTouch(kFinger, TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / steps));
        Frame();
    }
    Input::QueueTouch(kFinger, TouchPhase::Ended, to);
    Frame();
}

void Playtest::Pinch(float factor) {
    RequireRunning("pinch");
    if (!std::isfinite(factor) || factor <= 0) throw CommandError("pinch takes a factor above 0");
    Input::QueuePinch(factor);
    Frame();
}

void Playtest::Key(std::string_view name) {
    RequireRunning("key");
    if (name.empty()) throw CommandError("key needs a name, like \"F1\"");
    Input::QueueKey(name);
    Frame();
}

void Playtest::SetClock(DateTime now) { _clockAtStart = now.AddSeconds(-_elapsed); }

void Playtest::Frames(int count) {
    for (int i = 0; i < count && !_quit; ++i) Frame();
}

void Playtest::RequireRunning(std::string_view command) const {
    RequireStarted(command);
    if (_paused) {
        throw CommandError(std::string(command) + " reaches no game in the background: send [\"resume\"] first");
    }
}

void Playtest::RequireStarted(std::string_view command) const {
    if (!_started) throw CommandError(std::string(command) + " needs the game started: send [\"start\"] first");
    if (_quit) throw CommandError("the game has quit");
}

std::optional<Playtest::ShownTarget> Playtest::FindTarget(std::string_view name) const {
    std::optional<ShownTarget> found;
    for (ShownTarget& target : ShownTargets()) {
        // Of several with one name, a reachable one is the one a player would tap.
        if (target.name == name && (!found || (target.reachable && !found->reachable))) found = std::move(target);
    }
    return found;
}

std::vector<std::string> Playtest::Targets() const {
    std::vector<std::string> names;
    if (!_started || _quit) return names;
    for (const ShownTarget& target : ShownTargets()) {
        if (target.reachable) names.push_back(target.name);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void Playtest::Monkey(float seconds) {
    RequireRunning("monkey");
    const Vec2 size = Screen::Size();
    const auto anywhere = [&] { return Vec2{_random.Float(0, size.x), _random.Float(0, size.y)}; };
    const double end = _elapsed + seconds;
    std::set<std::string> unreachable;
    while (_elapsed < end && !_quit) {
        switch (_random.IntExclusive(0, 10)) {
            case 0: Drag(anywhere(), anywhere(), _random.Float(0.1f, 0.6f)); break;
            case 1: Pinch(_random.Float(0.8f, 1.25f)); break;
            case 2:
                Pause();
                Frames(_random.IntInclusive(1, 10));
                Resume();
                break;
            case 3:
            case 4: {
                // Half the taps or so find something to press, so that the monkey gets past the first window.
                std::vector<ShownTarget> shown = ShownTargets();
                std::erase_if(shown, [](const ShownTarget& target) { return !target.reachable; });
                const int pick = _random.IntExclusive(0, static_cast<int>(shown.size()));
                Tap(shown.empty() ? anywhere() : shown[static_cast<std::size_t>(pick)].point);
                break;
            }
            default: Tap(anywhere());
        }
        Frames(_random.IntInclusive(0, _options.fps / 2));
    }
}

std::string Playtest::Answer(std::string_view line) {
    try {
        return Dispatch(ParseCommand(line));
    } catch (const CommandError& error) {
        return ErrorReply(error.what());
    } catch (const std::exception& error) {
        return ErrorReply(error.what());
    }
}

std::string Playtest::Dispatch(const Command& command) {
    const std::string& name = command.name;
    if (_quit) throw CommandError("the game has quit");
    if (name == "set") {
        command.ExpectCount(2, 2);
        const std::string& key = command.Text(0);
        if (command.IsInteger(1)) {
            Set(key, command.Integer(1));
        } else if (command.IsDecimal(1)) {
            Set(key, command.Number(1));
        } else {
            Set(key, command.Text(1));
        }
        return OkReply();
    }
    if (name == "start") {
        command.ExpectCount(0, 1);
        Start(command.Count() == 1 ? command.Text(0) : std::string{});
        return OkReply();
    }
    if (name == "wait") {
        command.ExpectCount(1, 1);
        Wait(command.Number(0));
        return OkReply();
    }
    if (name == "keys") {
        command.ExpectCount(0, 0);
        nlohmann::json keys = nlohmann::json::object();
        for (const auto& [key, value] : Keys()) keys[key] = ToJson(value);
        return OkReply(Dump(keys));
    }
    if (name == "events") {
        command.ExpectCount(0, 0);
        nlohmann::json events = nlohmann::json::array();
        for (const AnalyticsEvent& event : Events()) {
            nlohmann::json params = nlohmann::json::object();
            for (const auto& param : event.params) {
                std::visit([&](const auto& held) { params[param.first] = held; }, param.second);
            }
            events.push_back({{"name", event.name}, {"params", params}});
        }
        return OkReply(Dump(events));
    }
    if (name == "targets") {
        command.ExpectCount(0, 0);
        return OkReply(Dump(nlohmann::json(Targets())));
    }
    if (name == "tap") {
        command.ExpectCount(1, 2);
        if (command.Count() == 1) {
            Tap(command.Text(0));
        } else {
            Tap(Vec2{command.Number(0), command.Number(1)});
        }
        return OkReply();
    }
    if (name == "drag") {
        command.ExpectCount(5, 5);
        Drag({command.Number(0), command.Number(1)}, {command.Number(2), command.Number(3)}, command.Number(4));
        return OkReply();
    }
    if (name == "pinch") {
        command.ExpectCount(1, 1);
        Pinch(command.Number(0));
        return OkReply();
    }
    if (name == "key") {
        command.ExpectCount(1, 1);
        Key(command.Text(0));
        return OkReply();
    }
    if (name == "clock") {
        command.ExpectCount(1, 1);
        const std::optional<DateTime> now = DateTime::Parse(command.Text(0));
        if (!now) throw CommandError("clock takes \"yyyy-MM-dd HH:mm:ss\"");
        SetClock(*now);
        return OkReply();
    }
    if (name == "pause" || name == "resume" || name == "quit") {
        command.ExpectCount(0, 0);
        if (name == "pause") Pause();
        if (name == "resume") Resume();
        if (name == "quit") Quit();
        return OkReply();
    }
    if (name == "autoplay" || name == "monkey") {
        command.ExpectCount(1, 1);
        const float seconds = command.Number(0);
        if (seconds < 0 || seconds > kLongestWait) throw CommandError(name + " takes 0 to 86400 seconds");
        if (name == "autoplay") Autoplay(seconds);
        if (name == "monkey") Monkey(seconds);
        return OkReply();
    }
    if (name == "shot") {
        command.ExpectCount(1, 1);
        Shot(command.Text(0));
        return OkReply();
    }
    if (name == "stats") {
        command.ExpectCount(0, 0);
        const PlaytestStats stats = Stats();
        return OkReply(Dump(nlohmann::json{{"scene", stats.scene},
                                           {"errors", stats.errors},
                                           {"objects", stats.objects},
                                           {"drawCalls", stats.drawCalls},
                                           {"triangles", stats.triangles},
                                           {"drawMs", stats.drawMs}}));
    }
    throw CommandError("no command named \"" + name + "\"");
}
