// The interface at the four screens the game is made for, in both of its languages: every window, tab and pop-up is
// opened in the real game and its tree read for texts that are cut or too small, texts and buttons that overlap,
// anything outside the safe area, buttons too small for a finger, and text too faint against what lies behind it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "combat/EnemyContainer.h"
#include "frame/DayNightModel.h"
#include "frame/InstanceCollection.h"
#include "frame/OpenCloseSelf.h"
#include "frame/PopUp.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiRect.h"
#include "services/DialogCraft.h"
#include "support/WholeGame.h"

namespace {

using namespace whole_game;
using UiElements::Element;

struct Shape {
    const char* name;
    Vec2 size;
    float notch = 0;    // pixels at the top
    float homeBar = 0;  // pixels at the bottom
};

// A small phone, the look's own screen, a tall phone with a notch and a home bar, and a tablet.
const std::vector<Shape> kShapes{{"360x640", {360, 640}},
                                 {"540x1080", {540, 1080}},
                                 {"1080x2400 notch", {1080, 2400}, 120, 48},
                                 {"768x1024", {768, 1024}}};
const std::vector<std::string> kLanguages{"en", "es"};

// A finger needs 48 units on a screen 360 wide; the rule grows with the screen's width.
constexpr float kFingerUnits = 48;
constexpr float kFingerScreenWidth = 360;
// The smallest text of the look is 14 units at 540 wide; sizes are whole pixels, so half a unit is allowed.
constexpr float kReadableUnits = 13.5f;
constexpr float kLeastContrast = 4.5f;
// The advice on the first pet, with a picture and a long text.
constexpr int kAdviceId = 1;
constexpr int kTutorialSteps = 8;
// Pixels by which two rectangles may touch, or one may pass the safe area, without a miss.
constexpr float kSlack = 1;

float Channel(float value) { return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f); }

float Luminance(Color color) {
    return 0.2126f * Channel(color.r) + 0.7152f * Channel(color.g) + 0.0722f * Channel(color.b);
}

float Contrast(Color a, Color b) {
    const float one = Luminance(a) + 0.05f;
    const float other = Luminance(b) + 0.05f;
    return std::max(one, other) / std::min(one, other);
}

Color Over(Color top, Color bottom) { return Lerp(bottom, top.WithAlpha(1), top.a).WithAlpha(1); }

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool IsEmpty(const Rect& rect) { return rect.max.x - rect.min.x <= kSlack || rect.max.y - rect.min.y <= kSlack; }

bool IsInside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::string PathOf(const SceneObject& object, const SceneObject* root) {
    std::string path = object.Name();
    for (const SceneObject* above = object.Parent(); above && above != root; above = above->Parent()) {
        path = above->Name() + "/" + path;
    }
    return path;
}

/// The shown elements of the screen canvases, each with what the checks need of it.
struct Item {
    int index = 0;
    int canvas = 0;  // the index of its canvas's root element
    Rect rect;       // on the screen, cut to its scroll view
    const Text* text = nullptr;
    const Button* button = nullptr;
    bool image = false;
    /// A button that draws nothing of its own: a part of the screen to tap, such as a comic's page.
    bool zone = false;
};

class LayoutAudit {
public:
    LayoutAudit(const Shape& shape, std::string language) : _shape(shape), _language(std::move(language)) {}

    /// Reads what is on the screen now, as `place`; with QUILLMERE_PICTURES set, `game` takes a picture of it too.
    void Check(const std::string& place, Playtest& game) {
        if (std::getenv("QUILLMERE_PICTURES")) game.Shot(PictureName(place));
        Ui::LayOut();
        _elements = UiElements::Collect();
        _items.clear();
        for (int index = 0; index < static_cast<int>(_elements.size()); ++index) AddItem(index);
        std::erase_if(_items, [&](const Item& item) { return IsHidden(place, item); });
        for (const Item& item : _items) {
            if (item.text) CheckText(place, item);
            if (item.button) CheckFinger(place, item);
            if (!item.zone) CheckSafeArea(place, item);
        }
        CheckOverlaps(place);
    }

    const std::vector<std::string>& Misses() const { return _misses; }

private:
    std::string PictureName(const std::string& place) const {
        std::string name = std::string(_shape.name) + "-" + _language + "-" + place + ".png";
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == ' ' || c == '/'; }, '_');
        return name;
    }

    int RootOf(int index) const {
        while (_elements[index].parent >= 0) index = _elements[index].parent;
        return index;
    }

    bool IsAbove(int ancestor, int index) const {
        for (int at = _elements[index].parent; at >= 0; at = _elements[at].parent) {
            if (at == ancestor) return true;
        }
        return false;
    }

    int CommonAncestor(int one, int other) const {
        for (int at = one; at >= 0; at = _elements[at].parent) {
            if (at == other || IsAbove(at, other)) return at;
        }
        return -1;
    }

    static bool HasFace(const Element& element) {
        return std::any_of(element.widgets.begin(), element.widgets.end(), [](const Widget* widget) {
            const auto* panel = dynamic_cast<const Panel*>(widget);
            return panel && panel->_style.top.a >= 0.99f && panel->_style.bottom.a >= 0.99f;
        });
    }

    /// Whether a face drawn later on the same canvas, and not its own, covers all of it. One from the same card or
    /// page (a lock over a price) hides it by design; one from elsewhere is a miss.
    bool IsHidden(const std::string& place, const Item& item) {
        for (int index = item.index + 1; index < static_cast<int>(_elements.size()); ++index) {
            const Element& element = _elements[index];
            if (RootOf(index) != item.canvas) break;
            if (IsAbove(item.index, index) || element.view.alpha < 0.99f || !HasFace(element)) continue;
            if (!IsInside(item.rect, Intersection(element.rect->ScreenRect(), element.view.clip))) continue;
            const int shared = CommonAncestor(item.index, index);
            if (shared < 0 || !HasFace(_elements[shared])) {
                Miss(place, item,
                     "hidden under " + PathOf(element.rect->Object(), &_elements[item.canvas].rect->Object()));
            }
            return true;
        }
        return false;
    }

    /// A pop-up's bubble lies over what it points at, by design.
    bool IsInPopUp(const Item& item) const { return _elements[item.index].rect->Object().FindInParents<PopUp>(); }

    void AddItem(int index) {
        const Element& element = _elements[index];
        const int root = RootOf(index);
        const Canvas* canvas = _elements[root].rect->Object().Find<Canvas>();
        if (!canvas || canvas->_worldSpace) return;
        // A faded element is not seen.
        if (element.view.alpha < 0.05f) return;
        Item item{index, root, Intersection(element.rect->ScreenRect(), element.view.clip)};
        if (IsEmpty(item.rect)) return;
        for (Widget* widget : element.widgets) {
            if (auto* text = dynamic_cast<Text*>(widget)) {
                if (text->Value().find_first_not_of(" \n") == std::string::npos) continue;
                item.text = text;
                const Rect ink = Intersection(InkOf(*text, *element.rect), element.view.clip);
                item.rect = ink;
            }
            if (dynamic_cast<Image*>(widget)) item.image = true;
        }
        item.button = dynamic_cast<const Button*>(element.handler);
        item.zone = item.button && !item.text && !item.image &&
                    std::none_of(element.widgets.begin(), element.widgets.end(), [](const Widget* widget) {
                        const auto* panel = dynamic_cast<const Panel*>(widget);
                        return panel && (panel->_style.top.a > 0 || panel->_style.bottom.a > 0);
                    });
        if (item.text || item.button || item.image) _items.push_back(item);
    }

    /// Where the letters lie on the screen, from the layout's size and alignment.
    static Rect InkOf(Text& text, const UiRect& rect) {
        const TextLayout& layout = text.Layout(rect);
        const float stretch = rect.Transform().scale / Canvas::ScreenScale();
        const Vec2 box = rect.LocalRect().Size() * Canvas::ScreenScale();
        const TextStyle& style = text.Style();
        const float left = style.horizontal == HorizontalAlign::Left    ? 0
                           : style.horizontal == HorizontalAlign::Right ? box.x - layout.size.x
                                                                        : (box.x - layout.size.x) / 2;
        const float top = style.vertical == VerticalAlign::Top      ? box.y
                          : style.vertical == VerticalAlign::Bottom ? layout.size.y
                                                                    : (box.y + layout.size.y) / 2;
        const Vec2 origin = rect.Transform().ToScreen(rect.LocalRect().min);
        return {origin + Vec2{left, top - layout.size.y} * stretch, origin + Vec2{left + layout.size.x, top} * stretch};
    }

    void Miss(const std::string& place, const Item& item, const std::string& what) {
        const std::string path = PathOf(_elements[item.index].rect->Object(), &_elements[item.canvas].rect->Object());
        // The same miss seen again in a later place is told once, where it was first seen.
        if (!_told.insert(path + " | " + what).second) return;
        std::ostringstream line;
        line << _shape.name << " " << _language << " | " << place << " | " << path;
        if (item.text) line << " \"" << item.text->Value().substr(0, 40) << "\"";
        line << " | " << what;
        _misses.push_back(line.str());
    }

    void CheckText(const std::string& place, const Item& item) {
        auto& text = const_cast<Text&>(*item.text);
        const UiRect& rect = *_elements[item.index].rect;
        const TextLayout& layout = text.Layout(rect);
        if (!layout.fits) Miss(place, item, "cut: the text does not fit its box");
        // As drawn: a scaled element draws its letters scaled.
        const float units = static_cast<float>(layout.pixelSize) * rect.Transform().scale / Canvas::ScreenScale() /
                            Canvas::ScreenScale();
        if (units < kReadableUnits) {
            std::ostringstream what;
            what << "shrunk to " << std::round(units * 10) / 10 << " units, below " << kReadableUnits;
            Miss(place, item, what.str());
        }
        CheckContrast(place, item, layout);
    }

    void CheckContrast(const std::string& place, const Item& item, const TextLayout& layout) {
        const Text& text = *item.text;
        std::vector<Color> colours{text._color};
        for (const ShapedGlyph& glyph : layout.glyphs) {
            if (glyph.tagged) colours.push_back(glyph.color);
        }
        for (const Color& colour : colours) {
            // A stroked letter is read against its own ink line; a plain one against what lies behind it.
            const float worst = text._stroke ? Contrast(colour, text._ink) : WorstContrastBehind(item, colour);
            if (worst < kLeastContrast) {
                std::ostringstream what;
                what << "contrast " << std::round(worst * 100) / 100 << ":1";
                Miss(place, item, what.str());
            }
        }
    }

    /// The panels drawn before the text whose rectangles hold its middle, from the nearest down; the text's colour
    /// against each face colour they blend to, the world behind them taken at its worst, white or black.
    float WorstContrastBehind(const Item& item, Color colour) const {
        const Vec2 middle = item.rect.Centre();
        std::vector<std::pair<Color, Color>> faces;  // top and bottom, nearest first
        for (int index = item.index; index >= 0 && _elements[index].parent >= -1; --index) {
            const Element& element = _elements[index];
            if (RootOf(index) != item.canvas) break;
            if (!element.rect->ScreenRect().Contains(middle) || !element.view.clip.Contains(middle)) continue;
            for (const Widget* widget : element.widgets) {
                const auto* panel = dynamic_cast<const Panel*>(widget);
                if (!panel) continue;
                PanelStyle style =
                    element.view.selected && panel->_selectedStyle ? *panel->_selectedStyle : panel->_style;
                if (style.greyWhenDisabled && !element.view.interactable) style = style.WithSkin(Skins::kDisabled);
                const float alpha = element.view.alpha;
                faces.emplace_back(style.top.WithAlpha(style.top.a * alpha),
                                   style.bottom.WithAlpha(style.bottom.a * alpha));
            }
            if (!faces.empty() && faces.back().first.a >= 0.99f && faces.back().second.a >= 0.99f) break;
        }
        float worst = 1e9f;
        for (const Color world : {Color::Hex(0xFFFFFF), Color::Hex(0x000000)}) {
            for (int end = 0; end < 2; ++end) {
                Color behind = world;
                for (auto face = faces.rbegin(); face != faces.rend(); ++face) {
                    behind = Over(end == 0 ? face->first : face->second, behind);
                }
                worst = std::min(worst, Contrast(Over(colour, behind), behind));
            }
            // An opaque face hides the world: the second pass would say the same.
            if (!faces.empty() && faces.back().first.a >= 0.99f && faces.back().second.a >= 0.99f) break;
        }
        return worst;
    }

    void CheckFinger(const std::string& place, const Item& item) {
        // One half scrolled out of its list comes into reach with the list.
        const Element& element = _elements[item.index];
        if (!IsInside(element.rect->ScreenRect(), element.view.clip)) return;
        // Where a finger reaches it: its touch area, less what lies out of the safe area.
        const Rect rect = Intersection(UiElements::TouchArea(element), Screen::SafeArea());
        const float least = kFingerUnits * Screen::Size().x / kFingerScreenWidth;
        const Vec2 size = rect.Size();
        if (std::min(size.x, size.y) + kSlack < least) {
            std::ostringstream what;
            what << "touch area " << std::round(size.x * kFingerScreenWidth / Screen::Size().x) << "x"
                 << std::round(size.y * kFingerScreenWidth / Screen::Size().x) << " at 360 wide, under "
                 << kFingerUnits;
            Miss(place, item, what.str());
        }
    }

    void CheckSafeArea(const std::string& place, const Item& item) {
        if (!IsInside(item.rect, Screen::SafeArea())) Miss(place, item, "outside the safe area");
    }

    void CheckOverlaps(const std::string& place) {
        for (std::size_t a = 0; a < _items.size(); ++a) {
            for (std::size_t b = a + 1; b < _items.size(); ++b) {
                const Item& one = _items[a];
                const Item& other = _items[b];
                if (one.canvas != other.canvas) continue;
                if (!(one.text || one.button) || !(other.text || other.button) || one.zone || other.zone) continue;
                if (IsAbove(one.index, other.index) || IsAbove(other.index, one.index)) continue;
                if (IsInPopUp(one) != IsInPopUp(other)) continue;
                const Rect shared = Intersection(one.rect, other.rect);
                if (IsEmpty(shared)) continue;
                const SceneObject* root = &_elements[other.canvas].rect->Object();
                const Vec2 units = shared.Size() / Canvas::ScreenScale();
                std::ostringstream what;
                what << "overlaps " << PathOf(_elements[one.index].rect->Object(), root) << " by "
                     << std::round(units.x) << "x" << std::round(units.y);
                Miss(place, other, what.str());
            }
        }
    }

    Shape _shape;
    std::string _language;
    std::vector<Element> _elements;
    std::vector<Item> _items;
    std::vector<std::string> _misses;
    std::set<std::string> _told;
};

/// A colony some days along, so that the windows have rows, prices and locks to show.
Playtest& SettledColony(Playtest& game) {
    game.Set(kConsentKey, 1);
    game.Set(kComicsKey, 1);
    game.Set(CharactersContainer::kIsLevelFirstSpawnKey, 1);
    game.Set("TUTORIAL_DONE", 1);
    game.Set("DaysCounter", 4);
    game.Set("Fade zone level", 3);
    game.Set("Characters Count", 4);
    game.Set("GEMS_AMOUNT", 120);
    for (const char* craft : {"craft_lvl_0", "craft_lvl_1", "craft_lvl_3", "craft_lvl_6"}) game.Set(craft, 1);
    return game;
}

/// Opens a window by its button, reads it and each of its tabs, and closes it.
void CheckWindow(Playtest& game, LayoutAudit& audit, const std::string& opener, const std::string& window) {
    if (!Shows(game, opener)) return;
    game.Tap(opener);
    game.Wait(0.6f);
    audit.Check(window, game);
    for (const std::string& target : game.Targets()) {
        if (target.rfind(window + "/tab_", 0) != 0) continue;
        game.Tap(target);
        game.Wait(0.3f);
        audit.Check(target, game);
    }
}

void CloseAll(Playtest& game) {
    for (OpenCloseSelf* window : Scenes::FindAll<OpenCloseSelf>(true)) {
        if (window->IsWindowOpen()) window->Close();
    }
    game.Wait(0.5f);
}

class ScreenLayout : public WholeGame, public testing::WithParamInterface<Shape> {
protected:
    /// A game on a fresh save at that screen, in that language; its pictures go to QUILLMERE_PICTURES when set.
    Playtest& NewGame(const Shape& shape, const std::string& language) {
        const char* pictures = std::getenv("QUILLMERE_PICTURES");
        game = std::make_unique<Playtest>(Playtest::Options{.dataFolder = Folder(),
                                                            .shotFolder = pictures ? pictures : ".",
                                                            .size = shape.size,
                                                            .topInset = shape.notch,
                                                            .bottomInset = shape.homeBar,
                                                            .fps = 30,
                                                            .language = language});
        return *game;
    }

    /// Tells every miss at once.
    static void ExpectNoMisses(const std::vector<std::string>& misses) {
        std::ostringstream all;
        for (const std::string& miss : misses) all << "\n  " << miss;
        EXPECT_TRUE(misses.empty()) << misses.size() << " misses:" << all.str();
    }
};

TEST_P(ScreenLayout, EveryWindowFitsInBothLanguages) {
    const Shape& shape = GetParam();
    std::vector<std::string> misses;
    for (const std::string& language : kLanguages) {
        LayoutAudit audit{shape, language};
        Playtest& colony = SettledColony(NewGame(shape, language));
        colony.Start("map_1");
        colony.Wait(4);
        ReadAnyAdvice(colony);
        audit.Check("hud by day", colony);

        CheckWindow(colony, audit, "hud/craft", "craft");
        CloseAll(colony);
        CheckWindow(colony, audit, "hud/upgrades", "upgrades");
        CloseAll(colony);
        CheckWindow(colony, audit, "hud/shop", "shop");
        CloseAll(colony);
        CheckWindow(colony, audit, "hud/achievements", "achievements");
        CloseAll(colony);
        CheckWindow(colony, audit, "hud/settings", "settings");
        CheckWindow(colony, audit, "settings/language", "languages");
        CloseAll(colony);
        CheckWindow(colony, audit, "hud/settings", "settings");
        CheckWindow(colony, audit, "settings/reset", "confirm reset");
        CloseAll(colony);
        CheckWindow(colony, audit, "world/person_0", "character");
        CloseAll(colony);
        // The windows that the game opens by itself, each opened as it would be.
        for (OpenCloseSelf* window : Scenes::FindAll<OpenCloseSelf>(true)) {
            const std::string name = window->Object().Name();
            if (name == "cheats") continue;
            window->Open();
            colony.Wait(0.6f);
            audit.Check(name + " window", colony);
            window->Close();
            colony.Wait(0.5f);
        }

        InstanceCollection::Instance->DialogCraft()->ShowTestPopUp(kAdviceId);
        colony.Wait(3);
        audit.Check("advice", colony);
        InstanceCollection::Instance->DialogCraft()->UnlockSkip();
        ReadAnyAdvice(colony);

        // An outing to the excavation, which is ready on the fourth day: the camera follows the band.
        EXPECT_NO_THROW(colony.Tap("world/excavation"));
        colony.Wait(4);
        audit.Check("outing", colony);
        // The band comes home, and an advice may greet it.
        const bool home = colony.WaitUntil(
            [&] {
                ReadAnyAdvice(colony);
                return Shows(colony, "hud/craft");
            },
            300);
        EXPECT_TRUE(home) << testing::PrintToString(colony.Targets());

        EnemyContainer& enemies = *InstanceCollection::Instance->EnemyContainer();
        enemies.StartRaid();
        colony.Wait(3);
        audit.Check("raid", colony);
        colony.WaitUntil([&] { return enemies.CurrentRaid() == -1; }, 300);
        DayNightModel& clock = *InstanceCollection::Instance->DayNightModel();
        // Each skip brings the clock a few seconds before the day's next moment: the announce, the event, dusk.
        for (int skip = 0; skip < 4 && clock.Phase() != CurrentTypeOfTime::Night; ++skip) {
            clock.FinishCurrentDayTime();
            colony.Wait(5);
        }
        EXPECT_EQ(clock.Phase(), CurrentTypeOfTime::Night);
        colony.Wait(3);
        ReadAnyAdvice(colony);
        audit.Check("hud by night", colony);
        enemies.ActivateBoss();
        colony.Wait(25);
        audit.Check("boss fight", colony);
        misses.insert(misses.end(), audit.Misses().begin(), audit.Misses().end());
        ForgetTheSave();
    }
    ExpectNoMisses(misses);
}

TEST_P(ScreenLayout, TheFirstStartFitsInBothLanguages) {
    const Shape& shape = GetParam();
    std::vector<std::string> misses;
    for (const std::string& language : kLanguages) {
        LayoutAudit audit{shape, language};
        Playtest& newcomer = NewGame(shape, language);
        newcomer.Start();
        ASSERT_TRUE(WaitToSee(newcomer, "consent/accept", 10));
        audit.Check("consent", newcomer);
        newcomer.Tap("consent/accept");
        ASSERT_TRUE(WaitToSee(newcomer, "comics/next", 10));
        for (int page = 1; Scenes::CurrentIndex() == kLoading && Shows(newcomer, "comics/next") && page < 40; ++page) {
            audit.Check("comic page " + std::to_string(page), newcomer);
            newcomer.Tap("comics/next");
            newcomer.Wait(0.3f);
        }
        ASSERT_TRUE(WaitForScene(newcomer, kFirstMap, 20));
        // The tutorial's first steps, followed as a player follows the finger.
        for (int step = 1; step <= kTutorialSteps; ++step) {
            newcomer.Wait(3);
            audit.Check("tutorial step " + std::to_string(step), newcomer);
            const std::string hint = newcomer.Hint();
            if (!hint.empty()) newcomer.Tap(hint);
        }
        misses.insert(misses.end(), audit.Misses().begin(), audit.Misses().end());
        ForgetTheSave();
    }
    ExpectNoMisses(misses);
}

INSTANTIATE_TEST_SUITE_P(FourScreens, ScreenLayout, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
