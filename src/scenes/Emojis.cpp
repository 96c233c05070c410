#include "scenes/Emojis.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "characters/CharacterEmotions.h"
#include "characters/ForemanEmotions.h"
#include "platform/core/Content.h"
#include "platform/render/ParticleEffect.h"
#include "platform/timing/Ease.h"
#include "platform/timing/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRect.h"
#include "scenes/Effects.h"

namespace {

constexpr const char* kTable = "characters/emotions.yaml";

// The pop, in seconds: the swell takes the first share of it and the fade the last. It ends within the two seconds a
// speech bubble shows a character's emotion.
constexpr float kPopSeconds = 1.7f;
constexpr float kSwellShare = 0.14f;
constexpr float kFadeFrom = 0.68f;
constexpr float kRise = 30;        // interface units the glyph floats up
constexpr float kGlyphSize = 62;   // interface units
constexpr float kOverBubble = 68;  // the glyph's centre above a speech bubble's foot, where its text bubble sits
// An emoji with a canvas of its own hangs this far over the point it is made at, in metres.
constexpr float kOwnLift = 0.3f;

ParticleSettings Sparkles(Color colour) {
    ParticleSettings sparks = Effect("emoji sparkles");
    sparks.colour = colour;
    sparks.endColour = Color{colour.r, colour.g, colour.b, 0};
    return sparks;
}

/// The glyph element under `parent`, drawn at `foot` units above the foot of the rectangle it lies in, hidden by its
/// scale of 0 until the pop begins.
UiRect& PutGlyph(SceneObject& parent, const std::string& glyph, float foot) {
    SceneObject& object = parent.AddChild("glyph");
    UiRect& rect = object.Add<UiRect>(Vec2{0.5f, 0}, Vec2{0, foot}, Vec2{kGlyphSize});
    rect.SetScale(0);
    object.Add<Group>();
    object.Add<Image>(glyph, 2.f);
    return rect;
}

void Pop(SceneObject& root, UiRect& glyph) {
    const float foot = glyph.AnchoredPosition().y;
    Group& group = glyph.Object().Get<Group>();
    Tweens::Value(root, 0, 1, kPopSeconds,
                  [&glyph, &group, foot](float t) {
                      glyph.SetScale(Eased(Ease::OutBack, std::min(1.f, t / kSwellShare)));
                      glyph.SetPosition(Vec2{0, foot + kRise * Eased(Ease::OutQuad, t)});
                      group._alpha = t < kFadeFrom ? 1 : 1 - (t - kFadeFrom) / (1 - kFadeFrom);
                  })
        .SetEase(Ease::Linear)
        .OnComplete([&root] { root.Destroy(); });
}

template <class Kind, std::size_t N>
void ReadKinds(const Data& table, const std::array<std::string_view, N>& names, auto&& add) {
    for (const Data& item : table.Items()) {
        if (std::find(names.begin(), names.end(), item.Key()) == names.end()) item.Fail("no kind " + item.Key());
    }
    for (std::size_t i = 0; i < N; ++i) {
        const Data& row = table[names[i]];
        row.AllowOnly({"chance", "emoji", "sparkles"});
        const int chance = row["chance"].Int();
        if (chance < 0 || chance > 100) row["chance"].Fail("a chance is from 0 to 100");
        const std::vector<std::string> glyphs = row["emoji"].Strings();
        if (glyphs.empty()) row["emoji"].Fail("a kind needs at least one emoji");
        const Color sparkles = row["sparkles"].Colour();
        std::vector<Template<ParticleEffect>> pops;
        for (const std::string& glyph : glyphs) pops.push_back(EmojiPop(glyph, sparkles));
        add(static_cast<Kind>(i), chance, pops);
    }
}

}  // namespace

Template<ParticleEffect> EmojiPop(const std::string& glyph, Color sparkles) {
    return [glyph, sparkles](SceneObject& parent) -> ParticleEffect& {
        SceneObject& root = parent.AddHiddenChild("emoji " + glyph);
        ParticleEffect& effect = root.Add<ParticleEffect>(Sparkles(sparkles));
        UiRect* made = nullptr;
        if (const Canvas* canvas = parent.FindInParents<Canvas>()) {
            // Inside a bubble: the glyph stands where its text would, and the sparks burst from the same point.
            made = &PutGlyph(root, glyph, kOverBubble);
            root.SetPosition(canvas->Object().Position() + canvas->_lift);
        } else {
            SceneObject& own = root.AddChild("canvas");
            own.Add<UiRect>(Vec2{0.5f}, Vec2{0}, Vec2{kGlyphSize * 1.5f, kGlyphSize + kRise * 2}, Vec2{0.5f, 0});
            own.Add<Canvas>(0, true)._lift = Vec3{0, kOwnLift, 0};
            made = &PutGlyph(own, glyph, kGlyphSize / 2);
        }
        Pop(root, *made);
        return effect;
    };
}

void FillCharacterEmotions(CharacterEmotions& emotions) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "Lose", "Win", "Collecting", "CompleteEvent", "CompleteBuilding", "Upgrade", "Cave", "Party", "Excavation"};
    const Data& table = Content::Load(kTable)["characters"];
    ReadKinds<EmotionType>(table, kNames,
                           [&](EmotionType type, int chance, std::vector<Template<ParticleEffect>>& pops) {
                               for (EmotionTypeSetting& setting : emotions._typeSettings) {
                                   if (setting.Type == type) setting.ShowChance = chance;
                               }
                               for (Template<ParticleEffect>& pop : pops)
                                   emotions._emojis.push_back({std::move(pop), type});
                           });
}

void FillForemanEmotions(ForemanEmotions& emotions) {
    static constexpr std::array<std::string_view, 4> kNames = {"Idle", "WaitForBuilding", "Building", "Raid"};
    const Data& table = Content::Load(kTable)["foreman"];
    ReadKinds<ForemanEmotionType>(
        table, kNames, [&](ForemanEmotionType type, int chance, std::vector<Template<ParticleEffect>>& pops) {
            for (ForemanEmotionTypeSetting& setting : emotions._typeSettings) {
                if (setting.Type == type) setting.ShowChance = chance;
            }
            for (Template<ParticleEffect>& pop : pops) {
                emotions._emojis.push_back({std::move(pop), type});
            }
        });
}
