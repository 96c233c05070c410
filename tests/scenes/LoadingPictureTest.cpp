#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "frame/ComicsAnimation.h"
#include "platform/host/Device.h"
#include "platform/host/Window.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Icons.h"
#include "platform/render/Render.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Ui.h"
#include "scenes/GameScenes.h"
#include "support/EngineTest.h"

namespace {

/// The consent window in each script and the comic's pages, drawn offscreen. Pictures go to the folder in
/// QUILLMERE_PICTURES when it is set.
class LoadingPictures : public EngineTest {
protected:
    void SetUp() override {
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        Prepare();
    }
    void Prepare() {
        Screen::Set({540, 1080}, {Vec2{0}, Vec2{540, 1080}});
        Render::SetOverlay([] { Ui::Draw(); });
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        Render::SetOverlay(nullptr);
        EngineTest::TearDown();
    }
    void Start(const std::string& language) {
        Device::Facts facts = Device::Get();
        facts.language = language;
        Device::Set(facts);
        Scenes::Load(0);
        RunFor(0.5f);
    }
    /// Draws the frame, saves it when asked, and gives the colour at a pixel counted from the top left.
    std::array<int, 3> Picture(const std::string& name, int x, int y) {
        Render::DrawFrame();
        if (const char* folder = std::getenv("QUILLMERE_PICTURES")) Render::SavePng(std::string(folder) + "/" + name);
        const std::vector<std::uint8_t> pixels = Render::ReadPixels();
        const std::size_t at = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
        return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2)};
    }
    void Tap(std::string_view name) { TapShown(name); }
};

TEST_F(LoadingPictures, TheConsentWindowInEveryScript) {
    for (const char* language : {"en", "es", "ar", "he", "th", "hi"}) {
        Start(language);
        const std::array<int, 3> margin = Picture(std::string("consent_") + language + ".png", 40, 600);
        EXPECT_GT(margin[0], 230) << language << ": the cream page of the window";
        EXPECT_GT(margin[1], 215) << language;
        EXPECT_LT(margin[2], 235) << language;
    }
}

TEST_F(LoadingPictures, TheComicPages) {
    Start("en");
    Tap("consent/accept");
    const int pages = static_cast<int>(Scenes::FindFirst<ComicsAnimation>()->comicsPage.size());
    for (int page = 1; page <= pages; ++page) {
        Tap("comics/next");
        const std::array<int, 3> frame = Picture("comic_" + std::to_string(page) + ".png", 30, 400);
        EXPECT_GT(frame[0], 150) << "the wooden frame of page " << page;
        Tap("comics/next");
    }
}

/// The loading scene before anything is drawn: its logo and the consent window's are icons of a model.
class LoadingIcons : public LoadingPictures {
protected:
    void SetUp() override { Prepare(); }
};

TEST_F(LoadingIcons, AreMadeAtTheFirstFrameDrawnAndNoSooner) {
    Start("en");
    EXPECT_FALSE(Window::HasContext()) << "an interface with icons, built and run, needs no graphics context";
    std::vector<const Icon*> icons;
    for (const Image* image : Scenes::Root().FindAllInChildren<Image>()) {
        if (image->_icon) icons.push_back(image->_icon);
    }
    ASSERT_GE(icons.size(), 2u);
    if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
    // The consent window's logo shows the crystal, not the page beside it at the same height.
    const std::array<int, 3> crystal = Picture("loading_logo.png", 265, 290);
    const std::array<int, 3> page = Picture("loading_logo.png", 60, 290);
    for (const Icon* icon : icons) EXPECT_NE(icon->texture, 0u) << icon->model;
    EXPECT_NE(crystal, page);
}

}  // namespace
