/*
 * Measures what the interface costs in three places: laying out a tree after a change, turning its
 * elements into vertices, and laying out text. The two tree benchmarks share an order of steps:
 * quiet the log, make the engine, build the cards under the scene root, then run one frame before
 * the timed loop, so that first-time work stays out of the figures. The text benchmarks need
 * neither an engine nor a scene and call the layout function directly.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiRect.h"

namespace {

// A column of 40 cards, each a panel with a title, a price and a glossy button: about the craft window, twice over.
SceneObject& BuildCards() {
    SceneObject& canvas = Scenes::Root().AddChild("canvas");
    canvas.Add<UiRect>();
    canvas.Add<Canvas>();
    SceneObject& column = canvas.AddChild("column");
    column.Add<UiRect>().Stretch(16);
    column.Add<Stack>(Stack::Direction::Column, 4.f)._stretchAcross = true;
    for (int k = 0; k < 40; ++k) {
        SceneObject& card = column.AddChild("card");
        card.Add<UiRect>(Vec2{0}, Vec2{0}, Vec2{226, 40});
        card.Add<Panel>(PanelStyle::Flat(Color::Hex(0xFFFFFF), 18));
        SceneObject& title = card.AddChild("title");
        title.Add<UiRect>().Stretch(4);
        title.Add<Text>("Wood Storage " + std::to_string(k), 20);
        SceneObject& buy = card.AddChild("buy");
        buy.Add<UiRect>(Vec2{1, 0.5f}, Vec2{-70, 0}, Vec2{118, 36});
        buy.Add<Panel>(PanelStyle::Button(Skins::kGreen));
        buy.Add<Button>();
        buy.AddChild("label").Add<UiRect>().Stretch();
    }
    return column;
}

void UiLayoutAfterAChange(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine{EngineOptions{}};
    SceneObject& column = BuildCards();
    // The cards are stacked in a column, so a change to the first one's height can shift the 39
    // after it.
    UiRect& first = column.Child(0).Get<UiRect>();
    engine.Frame(1.f / 60);
    float height = 40;
    for (auto _ : state) {
        // Goes 41, 40, 41 and so on, so each pass hands the layout a size that differs from the
        // last one. Both numbers are exact as floats, which makes the `==` reliable.
        height = height == 40 ? 41 : 40;
        first.SetSize({226, height});
        Ui::LayOut();
    }
}
BENCHMARK(UiLayoutAfterAChange);

// The frame's walk of the elements and its vertices, without the upload to the graphics card.
void UiVerticesOfAFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine{EngineOptions{}};
    BuildCards();
    engine.Frame(1.f / 60);
    UiDrawList list;
    for (auto _ : state) {
        // Without this the list would grow with each pass, and both the time and the vertex count
        // would cover many frames.
        list.Clear();
        for (const UiElements::Element& element : UiElements::Collect()) {
            for (Widget* widget : element.widgets) widget->Draw(list, *element.rect, element.view);
        }
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    // The list still holds the last pass here, so the counter gives the vertices of one frame, not
    // a sum over the passes.
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(UiVerticesOfAFrame);

void TextShapeWrapAndShrink(benchmark::State& state) {
    TextStyle style;
    style.size = 26;
    style.shrinkToFit = true;
    style.minSize = 14;
    // Argument 0 takes the English text and 1 the Arabic one, which runs right to left with joined
    // letters and so asks more of the shaping.
    const char* text = state.range(0) == 0 ? "We use data to improve the game. Accept the terms to play on."
                                           : "نستخدم البيانات لتحسين اللعبة. اضغط قبول للعب.";
    for (auto _ : state) benchmark::DoNotOptimize(LayOutText(text, style, Vec2{300, 90}));
}
BENCHMARK(TextShapeWrapAndShrink)->Arg(0)->Arg(1);

// A counter as the top bar shows it, set anew when its number changes.
void TextCounter(benchmark::State& state) {
    TextStyle style;
    style.size = 19;
    style.wrap = false;
    int value = 1280;
    // The increment comes before the conversion, so the first text is "1281" and no two passes lay
    // out the same string.
    for (auto _ : state) benchmark::DoNotOptimize(LayOutText(std::to_string(++value), style, Vec2{70, 28}));
}
BENCHMARK(TextCounter);

}  // namespace
