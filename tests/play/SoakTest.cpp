// Long play from the very first start, in turns of random touches and of a sensible player, on many seeds. No fault
// may be reported, and after every turn of random touches the game must come back to where it can be played: the
// screen in its normal mode, time running, no window flagged open, the craft button free. Each location change must
// leave no more objects and memory behind than the first one did.
// Once the tutorial is done the colony leaves by the portal after every turn, or every third in the long form, its
// craft built by key.
// The short form plays 4 game minutes on each of 2 seeds; QUILLMERE_LONG=1 plays 30 on each of 20 (10 game hours).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <malloc.h>

#include "frame/CanvasUIScreens.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PortalUI.h"
#include "platform/input/TapTarget.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "playtest/Protocol.h"
#include "services/TutorList.h"
#include "support/WholeGame.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count, as its allocator stands in for malloc's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using namespace whole_game;

constexpr float kMonkeyTurn = 20;   // game seconds of random touches in each turn
constexpr float kPlayerTurn = 40;   // game seconds of sensible play in each turn
constexpr float kLongestWay = 600;  // game seconds a sensible player may need to get the game back
// Bytes the heap may gain between two arrivals on one map, some 0.1 MB a change: a model file read at its first use
// stays read (all of them together come to about 1 MB), as do the last events of analytics. The meshes of a location,
// some 25 MB, go with it: a location left in memory goes far past the allowance.
constexpr std::size_t kHeapAllowance = 500'000;

bool LongForm() {
    const char* longForm = std::getenv("QUILLMERE_LONG");
    return longForm && std::string(longForm) == "1";
}

/// Bytes of the heap in use.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

bool CraftButtonFree() {
    for (SceneObject* root : {&Scenes::PersistentRoot(), &Scenes::Root()}) {
        for (const TapTarget* target : root->FindAllInChildren<TapTarget>()) {
            if (target->_name != "hud/craft" || !target->IsRunning()) continue;
            const Button* button = target->Object().Find<Button>();
            return button && button->IsInteractable();
        }
    }
    return false;
}

/// What a player needs to play on, each seen at some frame of a stretch of play.
struct PlayableSeen {
    bool normalScreen = false;
    bool timeRuns = false;
    bool noWindowOpen = false;
    bool craftButtonFree = false;

    bool All() const { return normalScreen && timeRuns && noWindowOpen && craftButtonFree; }
    void Note() {
        if (Scenes::CurrentIndex() <= kLoading) return;
        InstanceCollection* registry = InstanceCollection::Instance.Get();
        const CanvasUIScreens* screens = registry ? registry->CanvasUIScreens().Get() : nullptr;
        normalScreen = normalScreen || (screens && screens->GetCanvasMode() == CanvasMode::NormalMode);
        timeRuns = timeRuns || Time::Scale() > 0;
        noWindowOpen = noWindowOpen || Prefs::GetInt(OpenCloseSelf::kUiIsOpenKey) == 0;
        // The tutorial locks the button on purpose at some of its steps.
        craftButtonFree = craftButtonFree || Prefs::GetInt(TutorList::kTutorialDoneKey) != 1 || CraftButtonFree();
    }
    std::string Missing() const {
        std::string missing;
        if (!normalScreen) missing += " the normal screen mode;";
        if (!timeRuns) missing += " a running time scale;";
        if (!noWindowOpen) missing += " no open-window flag;";
        if (!craftButtonFree) missing += " a free craft button;";
        return missing;
    }
};

/// Leaves the location as a player does once the portal is built: a tap on it, and one on the window's confirm.
/// Nothing when the portal cannot be reached now, as while an event holds the screen.
void LeaveByThePortal(Playtest& game) {
    Prefs::SetInt(PortalUI::kEndPortalCraftKey, 1);
    for (int attempt = 0; attempt < 20 && !Shows(game, "portal/confirm"); ++attempt) {
        // What is open is closed first; the portal may be off the screen, which a tap by name drags into view.
        const std::vector<std::string> shown = game.Targets();
        const auto close = std::find_if(shown.begin(), shown.end(), [](const std::string& name) {
            return name.ends_with("/close") || name.ends_with("/claim");
        });
        try {
            game.Tap(close != shown.end() ? *close : std::string("world/portal"));
        } catch (const CommandError&) {
            // Not there yet: an event or the opening may still hold the screen.
        }
        game.Wait(1);
    }
    if (Shows(game, "portal/confirm")) game.Tap("portal/confirm");
}

/// Objects and heap in the first frame on a map, before its play adds and removes its passing things.
struct Arrival {
    int objects = 0;
    std::size_t heap = 0;
};

class Soak : public WholeGame, public testing::WithParamInterface<int> {};

TEST_P(Soak, RandomTouchesNeverStickTheGameAndLocationChangesLeakNothing) {
    const float playSeconds = LongForm() ? 30 * 60 : 4 * 60;
    // The tutorial alone takes a player some ten minutes, with the random touches between its steps more.
    const float mostSeconds = std::max(4 * playSeconds, 45.f * 60);
    Playtest& game = Game(30, static_cast<std::uint64_t>(GetParam()));
    game.Start();

    PlayableSeen seen;
    int lastMap = -1;
    double played = 0;
    // The first and the last arrival on each map; the first map's first start is not a change of location.
    std::map<int, Arrival> first, last;
    int changes = 0;
    game.WatchFrames([&] {
        seen.Note();
        const int scene = Scenes::CurrentIndex();
        if (scene <= kLoading || scene == lastMap) return;
        const bool change = lastMap > kLoading;
        lastMap = scene;
        if (!change) return;
        ++changes;
        const Arrival now{SceneObject::LiveCount(), HeapInUse()};
        std::printf("change %d to map %d: objects %d, heap %.1f MB\n", changes, scene, now.objects, now.heap / 1e6);
        if (!first.contains(scene)) first[scene] = now;
        last[scene] = now;
    });

    // Two arrivals on one map after a change of location are needed to compare them.
    for (int turn = 1; played < playSeconds || changes < 3; ++turn) {
        ASSERT_LT(played, mostSeconds) << "the play never got through the tutorial to leave three times";
        game.Monkey(kMonkeyTurn);
        ASSERT_TRUE(game.Stats().errors.empty()) << testing::PrintToString(game.Stats().errors);
        seen = {};
        float way = 0;
        for (; way < kLongestWay && !seen.All(); way += 5) game.Autoplay(5);
        ASSERT_TRUE(seen.All()) << "after " << played << " s the game stays without" << seen.Missing();
        game.Autoplay(kPlayerTurn);
        ASSERT_TRUE(game.Stats().errors.empty()) << testing::PrintToString(game.Stats().errors);
        played += kMonkeyTurn + kPlayerTurn + way;
        std::printf("turn %d: %.0f s played, %d changes, tutorial %s\n", turn, played, changes,
                    Prefs::GetInt(TutorList::kTutorialDoneKey) == 1 ? "done" : "running");
        const bool tutored = Prefs::GetInt(TutorList::kTutorialDoneKey) == 1;
        if (tutored && turn % (LongForm() ? 3 : 1) == 0) LeaveByThePortal(game);
    }
    game.WatchFrames({});

    for (const auto& [map, arrival] : last) {
        SCOPED_TRACE("map " + std::to_string(map));
        EXPECT_LE(arrival.objects, first[map].objects);
        EXPECT_LE(arrival.heap, first[map].heap + kHeapAllowance);
        std::printf("arrivals on map %d: objects %d then %d, heap %.1f then %.1f MB, over %d changes\n", map,
                    first[map].objects, arrival.objects, first[map].heap / 1e6, arrival.heap / 1e6, changes);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(1, LongForm() ? 21 : 3));

}  // namespace
