// Every scene of the game is assembled and searched for names that lead nowhere: models, clips, clip events,
// animator parameters, sounds and texts, and for places that the workers cannot walk to. Each test lists every miss
// at once, by scene and object.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/AroundPlacer.h"
#include "characters/CharactersContainer.h"
#include "characters/IdlePlace.h"
#include "combat/GolemManager.h"
#include "economy/BuildingBase.h"
#include "economy/CollectableResource.h"
#include "events/CageModel.h"
#include "events/Chest.h"
#include "events/ExplorerObjectModel.h"
#include "events/PetMoving.h"
#include "events/Pyramid.h"
#include "events/SavingCharacterHandler.h"
#include "events/UniqueStation.h"
#include "frame/AudioManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Content.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/ModelData.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "support/GameSceneTest.h"
#include "support/WholeGame.h"

namespace {

constexpr std::string_view kLanguages[] = {"en", "es"};
// How near the mesh a stand point must lie, in metres across the ground.
constexpr float kOnTheMesh = 0.3f;
// A site that the workers walk up to but not onto: the mesh must come this near it.
constexpr float kSiteReach = 5;

// An event that the code offers but that no clip of ours needs: the workers' hit events ("SpawnParticle") shake the
// node already.
const std::set<std::string> kEventsNoClipNeeds = {"ShakeResource"};

using Misses = std::vector<std::string>;

std::string Listed(const Misses& misses) {
    std::string text;
    for (const std::string& miss : misses) text += "\n  " + miss;
    return text;
}

// ---- texts

using Table = std::map<std::string, std::string, std::less<>>;

const Table& Texts(std::string_view language) {
    static std::map<std::string, Table, std::less<>> tables;
    const auto found = tables.find(language);
    if (found != tables.end()) return found->second;
    Table& table = tables[std::string{language}];
    for (const Data& entry : Content::Load("texts/" + std::string{language} + ".yaml").Items())
        table[entry.Key()] = entry.String();
    return table;
}

/// What is wrong with a key in use: missing or empty in a language, or nothing.
std::optional<std::string> TextFault(std::string_view key) {
    for (std::string_view language : kLanguages) {
        const Table& table = Texts(language);
        const auto entry = table.find(key);
        if (entry == table.end()) return "the text \"" + std::string{key} + "\" is missing in " + std::string{language};
        if (entry->second.empty()) return "the text \"" + std::string{key} + "\" is empty in " + std::string{language};
    }
    return std::nullopt;
}

/// The first parts of the keys, "Main" of "Main/word_lvl": a quoted word with one of them before a slash is a key.
std::set<std::string> TextGroups() {
    std::set<std::string> groups;
    for (const auto& [key, text] : Texts(kLanguages[0])) groups.insert(key.substr(0, key.find('/')));
    return groups;
}

// ---- files of the game's own code

std::vector<std::filesystem::path> SourceFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUILLMERE_SOURCES)) {
        const std::string ending = entry.path().extension().string();
        if (entry.is_regular_file() && (ending == ".cpp" || ending == ".h")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in{file};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Shown(const std::filesystem::path& file) {
    return std::filesystem::relative(file, QUILLMERE_SOURCES).string();
}

/// A key that code puts together: a number in place of each `{n}`, and maybe more after the given part.
bool SomeKeyFits(const std::string& pattern) {
    std::string expression;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '{') {
            expression += "[0-9]+";
            at = pattern.find('}', at);
        } else if (std::isalnum(static_cast<unsigned char>(pattern[at])) || pattern[at] == '_') {
            expression += pattern[at];
        } else {
            expression += std::string{"\\"} + pattern[at];
        }
    }
    const std::regex fits{expression + ".*"};
    const Table& table = Texts(kLanguages[0]);
    return std::any_of(table.begin(), table.end(),
                       [&](const auto& entry) { return std::regex_match(entry.first, fits); });
}

Misses KeysNamedIn(const std::string& text, const std::string& where, const std::set<std::string>& groups) {
    // A key, and whether more is added to it.
    static const std::regex quoted{R"re("([A-Z][A-Za-z]*)/([A-Za-z0-9_{}]*)"(\s*\+)?)re"};
    Misses misses;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), quoted); match != std::sregex_iterator();
         ++match) {
        if (!groups.contains((*match)[1].str())) continue;
        const std::string key = (*match)[1].str() + "/" + (*match)[2].str();
        const bool made =
            key.find('{') != std::string::npos || key.ends_with('/') || key.ends_with('_') || (*match)[3].matched;
        if (made) {
            if (!SomeKeyFits(key)) misses.push_back(where + ": no text fits \"" + key + "\"");
        } else if (const auto fault = TextFault(key)) {
            misses.push_back(where + ": " + *fault);
        }
    }
    return misses;
}

// ---- scenes

using Check = std::function<void(const SceneObject&, Misses&)>;

void Walk(const SceneObject& object, const Check& check, Misses& misses) {
    check(object, misses);
    for (const auto& child : object.Children()) Walk(*child, check, misses);
}

std::set<std::string> ClipEvents(const AnimatorController& controller) {
    std::set<std::string> functions;
    for (const AnimatorState& state : controller.states) {
        for (const StateMotion& motion : state.motions) {
            for (const ClipEvent& event : motion.clip->events) functions.insert(event.function);
        }
    }
    return functions;
}

/// A created object's clip events each reach a component there, and each event that a component there waits for
/// comes in one of its animator's clips. Until an object is first shown its components do not listen yet.
void CheckClipEvents(const SceneObject& object, Misses& misses) {
    if (!object.IsActive()) return;
    const std::vector<std::string> listened = AnimationEvents::Listened(object);
    const auto* animator = object.Find<Animator>();
    const std::set<std::string> raised = animator ? ClipEvents(animator->Controller()) : std::set<std::string>{};
    const bool catchesAll = std::find(listened.begin(), listened.end(), "") != listened.end();
    for (const std::string& function : raised) {
        if (!catchesAll && std::find(listened.begin(), listened.end(), function) == listened.end()) {
            misses.push_back(object.Path() + ": nothing handles the clip event \"" + function + "\" of " +
                             animator->Controller().name);
        }
    }
    for (const std::string& function : listened) {
        if (!function.empty() && !raised.contains(function) && !kEventsNoClipNeeds.contains(function)) {
            misses.push_back(object.Path() + ": no clip of " +
                             (animator ? animator->Controller().name : "no animator") + " raises \"" + function + "\"");
        }
    }
}

bool SoundFileExists(const std::string& clip) { return Content::Exists("sounds/" + clip + ".ogg"); }

void CheckNames(const SceneObject& object, Misses& misses) {
    CheckClipEvents(object, misses);
    if (const auto* text = object.Find<Text>(); text && !text->Key().empty()) {
        if (const auto fault = TextFault(text->Key())) misses.push_back(object.Path() + ": " + *fault);
    }
    for (const auto& component : object.Components()) {
        const auto* source = dynamic_cast<const AudioSource*>(component.get());
        if (source && !source->Clip().empty() && !SoundFileExists(source->Clip()))
            misses.push_back(object.Path() + ": no sound file for \"" + source->Clip() + "\"");
    }
    if (const auto* audio = object.Find<AudioManager>()) {
        for (const Sound& sound : audio->sounds) {
            if (!SoundFileExists(sound.clip))
                misses.push_back(object.Path() + ": no sound file for \"" + sound.name + "\" (" + sound.clip + ")");
        }
    }
}

// ---- places

struct Place {
    std::string what;
    Vec3 at;
    bool onTheMesh;  // a stand point; otherwise a site that the mesh comes near
};

void AddPoints(std::vector<Place>& places, const std::string& what, const std::vector<Ref<SceneObject>>& points) {
    for (const Ref<SceneObject>& point : points) {
        if (point) places.push_back({what + " " + point->Path(), point->Position(), true});
    }
}

void AddStands(std::vector<Place>& places, const std::string& what, const AroundPlacer* placer, Misses& misses) {
    if (!placer || placer->Positions().empty()) {
        misses.push_back(what + ": no stand ring");
        return;
    }
    AddPoints(places, "stand of " + what, placer->Positions());
}

template <class T>
std::vector<T*> All() {
    return Scenes::FindAll<T>(true);
}

/// Every place that a worker, pet or golem walks to, and every site that the workers go up to, of the running scene.
std::vector<Place> Places(Misses& misses) {
    std::vector<Place> places;
    for (const AroundPlacer* placer : All<AroundPlacer>()) AddStands(places, placer->Object().Path(), placer, misses);
    for (const CollectableResource* node : All<CollectableResource>()) {
        if (!node->AroundPlacer()) misses.push_back("resource node " + node->Object().Path() + ": no stand ring");
    }
    for (const BuildingBase* site : All<BuildingBase>()) {
        if (!site->AroundPlacer()) misses.push_back("site " + site->Object().Path() + ": no stand ring");
    }
    for (const Point* point : All<Point>())
        places.push_back({"point " + point->Object().Path(), point->Position(), true});
    for (const PetWaytPoint* point : All<PetWaytPoint>())
        places.push_back({"pet's way point " + point->Object().Path(), point->Position(), true});
    for (const SavingCharacterHandler* prison : All<SavingCharacterHandler>()) {
        AddPoints(places, "rescuers' run point", prison->_runPoints);
        AddPoints(places, "captive's pacing point", prison->_idlePoints);
        places.push_back({"prison " + prison->Object().Path(), prison->Position(), false});
    }
    for (const GolemManager* golem : All<GolemManager>()) {
        AddPoints(places, "golem's way point", golem->_wayPoint);
        AddPoints(places, "golem's raid point", {golem->_baseRaidPoint});
    }
    for (const CharactersContainer* roster : All<CharactersContainer>())
        AddPoints(places, "raid guard point", roster->GetStartEventPoint());
    for (const Pyramid* pyramid : All<Pyramid>()) AddPoints(places, "natives' exit", {pyramid->_exitPoint});
    for (const UniqueStation* station : All<UniqueStation>())
        places.push_back({"station " + station->Object().Path(), station->Position(), false});
    for (const ExplorerObjectModel* site : All<ExplorerObjectModel>())
        places.push_back({"event site " + site->Object().Path(), site->Position(), false});
    for (const CageModel* cage : All<CageModel>())
        places.push_back({"cage " + cage->Object().Path(), cage->Position(), false});
    for (const Chest* chest : All<Chest>())
        places.push_back({"chest " + chest->Object().Path(), chest->Position(), false});
    return places;
}

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

void CheckReach(const NavMesh& mesh, Vec3 from, const Place& place, Misses& misses) {
    const std::string where = place.what + " at " + std::to_string(place.at.x) + ", " + std::to_string(place.at.z);
    const std::optional<Vec3> near = mesh.Nearest(place.at, place.onTheMesh ? kOnTheMesh : kSiteReach);
    if (!near) {
        const std::optional<Vec3> nearest = mesh.Nearest(place.at, kSiteReach * 4);
        misses.push_back(where + ": off the walking mesh" +
                         (nearest
                              ? "; its nearest point is " + std::to_string(Distance(Flat(*nearest), Flat(place.at))) +
                                    " m away, at " + std::to_string(nearest->x) + ", " + std::to_string(nearest->z)
                              : std::string{}));
        return;
    }
    const std::vector<Vec3> path = mesh.FindPath(from, *near);
    if (path.empty() || Distance(Flat(path.back()), Flat(*near)) > kOnTheMesh)
        misses.push_back(where + ": no way there from the fire");
}

class GameContent : public GameSceneTest {
protected:
    void SetUp() override {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        Prefs::SetInt(CharactersContainer::kIsLevelFirstSpawnKey, 1);
        GameScenes::RegisterAll();
    }

    /// Loads each registered scene in turn and runs `look` on it; what it finds is prefixed with the scene's name.
    Misses InEveryScene(const std::function<void(Misses&)>& look) {
        Misses all;
        for (int index : Scenes::Indices()) {
            Scenes::Load(index);
            Step();
            Step();
            Misses found;
            look(found);
            for (const std::string& miss : found) all.push_back(Scenes::CurrentName() + ": " + miss);
            _scenes.push_back(Scenes::CurrentName());
        }
        return all;
    }

    std::vector<std::string> _scenes;
};

TEST_F(GameContent, EveryControllerAndModelFileReadsWithAllItsClipsAndParts) {
    Misses misses;
    for (const std::string& path : Content::List("animation")) {
        if (path.starts_with("animation/clips/")) continue;
        const std::string name = std::filesystem::path{path}.stem().string();
        try {
            Controllers::Get(name);
        } catch (const std::exception& fault) {
            misses.push_back(path + ": " + fault.what());
        }
    }
    for (const std::string& path : Content::List("models")) {
        try {
            Models::Get(std::filesystem::path{path}.stem().string());
        } catch (const std::exception& fault) {
            misses.push_back(path + ": " + fault.what());
        }
    }
    EXPECT_TRUE(misses.empty()) << Listed(misses);
}

// In each language, so that a text that a scene looks up as it starts and is missing there is reported too.
TEST_F(GameContent, EverySceneNamesOnlyClipEventsSoundsAndTextsThatExist) {
    for (std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        const Misses misses = InEveryScene([](Misses& found) {
            Walk(Scenes::Root(), CheckNames, found);
            Walk(Scenes::PersistentRoot(), CheckNames, found);
        });
        EXPECT_TRUE(misses.empty()) << Listed(misses);
    }
    EXPECT_GE(_scenes.size(), 2 * 4u) << "every scene in both languages";
}

TEST_F(GameContent, EveryPlaceCanBeWalkedToFromTheFire) {
    const Misses misses = InEveryScene([](Misses& found) {
        const std::vector<Place> places = Places(found);
        if (places.empty()) return;
        const NavMesh* mesh = Navigation::MeshFor(Navigation::GraphMask("work"));
        const std::vector<IdlePlace*> fires = All<IdlePlace>();
        if (!mesh || fires.empty()) {
            found.push_back("places to walk to, but no walking mesh or no fire");
            return;
        }
        const Vec3 from = fires.front()->GetAroundPlacer().Positions().front()->Position();
        for (const Place& place : places) CheckReach(*mesh, from, place, found);
    });
    EXPECT_TRUE(misses.empty()) << Listed(misses);
}

std::vector<const AnimatorController*> AllControllers() {
    std::vector<const AnimatorController*> controllers;
    for (const std::string& path : Content::List("animation")) {
        if (!path.starts_with("animation/clips/"))
            controllers.push_back(&Controllers::Get(std::filesystem::path{path}.stem().string()));
    }
    return controllers;
}

/// The animator parameters that a file of code names: by id, set by name, handed to a helper or kept as a constant.
std::set<std::string> ParametersNamedIn(const std::string& text) {
    static const std::regex named{
        R"re((?:Animator::Id|(?:->|\.)\s*(?:SetBool|SetInt|SetFloat|SetTrigger|ResetTrigger)|TriggerWithAction)\("([^"]+)")re"
        R"re(|k\w*(?:Trigger|Parameter)\s*=\s*"([^"]+)")re"};
    std::set<std::string> names;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator(); ++match)
        names.insert((*match)[1].matched ? (*match)[1].str() : (*match)[2].str());
    return names;
}

// A file of code drives one kind of animator, so some controller has every parameter that the file names; an
// animator reports a missing one as it is set, and this finds it before it is ever set.
TEST_F(GameContent, EveryAnimatorParameterThatTheCodeNamesIsInItsController) {
    const std::vector<const AnimatorController*> controllers = AllControllers();
    Misses misses;
    int named = 0;
    for (const std::filesystem::path& file : SourceFiles()) {
        if (Shown(file).starts_with("platform/")) continue;
        const std::set<std::string> names = ParametersNamedIn(Read(file));
        if (names.empty()) continue;
        named += static_cast<int>(names.size());
        const auto hasAll = [&names](const AnimatorController* controller) {
            return std::all_of(names.begin(), names.end(), [controller](const std::string& name) {
                return controller->FindParameter(ParameterIdOf(name)) >= 0;
            });
        };
        if (std::any_of(controllers.begin(), controllers.end(), hasAll)) continue;
        std::string list;
        for (const std::string& name : names) list += " " + name;
        misses.push_back(Shown(file) + ": no controller has all of" + list);
    }
    EXPECT_GT(named, 50) << "the code's parameters were found";
    EXPECT_TRUE(misses.empty()) << Listed(misses);
}

// An unknown sound name only writes a warning and plays nothing, so each name that the code asks the sound player for
// is in its list: whole, or as the start of a numbered family such as "golem_hit_".
TEST(Sounds, EverySoundThatTheCodeAsksForIsInThePlayersList) {
    const std::vector<Sound> sounds = AudioManager::ReadSounds(Content::Load("sounds/sounds.yaml"));
    static const std::regex asked{
        R"re(\b(?:Play|PlaySound|PlayRandom|Stop|IsPlaying|Volume|Pitch|LockedOut)\((?:\w+,\s*)?"([a-z][a-z0-9_]*)")re"};
    Misses misses;
    int found = 0;
    for (const std::filesystem::path& file : SourceFiles()) {
        if (Shown(file).starts_with("platform/")) continue;
        const std::string text = Read(file);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), asked); match != std::sregex_iterator();
             ++match) {
            const std::string name = (*match)[1].str();
            ++found;
            const bool family = name.ends_with('_');
            const auto fits = [&](const Sound& sound) {
                return family ? sound.name.starts_with(name) : sound.name == name;
            };
            if (std::none_of(sounds.begin(), sounds.end(), fits))
                misses.push_back(Shown(file) + ": no sound \"" + name + "\" in the list");
        }
    }
    EXPECT_GT(found, 20) << "the code's sounds were found";
    EXPECT_TRUE(misses.empty()) << Listed(misses);
}

TEST(Texts, BothLanguagesHaveTheSameKeysAndNoneIsEmpty) {
    Misses misses;
    for (std::string_view language : kLanguages) {
        for (const auto& [key, text] : Texts(language)) {
            if (const auto fault = TextFault(key)) misses.push_back(*fault);
        }
    }
    EXPECT_TRUE(misses.empty()) << Listed(misses);
}

TEST(Texts, EveryKeyThatTheCodeOrTheContentNamesExists) {
    const std::set<std::string> groups = TextGroups();
    Misses misses;
    for (const std::filesystem::path& file : SourceFiles()) {
        const Misses found = KeysNamedIn(Read(file), Shown(file), groups);
        misses.insert(misses.end(), found.begin(), found.end());
    }
    for (const std::string& path : Content::List("")) {
        if (path.starts_with("texts/")) continue;
        // Comments may speak of keys; content gives them unquoted as often as quoted.
        static const std::regex comment{R"re((^|\s)#.*)re"};
        static const std::regex bare{R"re(([:\[{,]\s*)([A-Z][A-Za-z]*/[A-Za-z0-9_{}]+))re"};
        std::string text = std::regex_replace(Content::ReadBytes(path), comment, "$1");
        text = std::regex_replace(text, bare, "$1\"$2\"");
        const Misses found = KeysNamedIn(text, "content/" + path, groups);
        misses.insert(misses.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(misses.empty()) << Listed(misses);
}

// The second net: a game played from its first start in Spanish looks up many texts that code puts together, and a
// text missing in the language of the game is reported as an error.
class SpanishGame : public whole_game::WholeGame {};

TEST_F(SpanishGame, FindsEveryTextItLooksUp) {
    Device::Facts facts = Device::Get();
    facts.language = "es";
    Device::Set(facts);
    Playtest& player = Game();
    player.Start();
    ASSERT_EQ(Localization::Language(), "es");
    player.Autoplay(600);
    const std::vector<std::string> errors = player.Stats().errors;
    EXPECT_TRUE(errors.empty()) << Listed(errors);
}

}  // namespace
