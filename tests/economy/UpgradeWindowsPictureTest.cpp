#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UpgradeWindowsScene.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"

namespace {

/// Both windows over an empty world at the two screen shapes of the look, some levels bought. Pictures go to the
/// folder in QUILLMERE_PICTURES when it is set.
class UpgradeWindowsPicture : public UpgradeWindowsScene {
protected:
    void SetUp() override {
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        Render::SetOverlay([] { Ui::Draw(); });
    }
    void TearDown() override {
        Render::SetOverlay(nullptr);
        UpgradeWindowsScene::TearDown();
    }

    /// Draws the open window at each shape; the page's cream shows left of the middle, where no card is.
    void Shoot(OpenCloseSelf& window, const std::string& name) {
        struct Shot {
            Vec2 size;
            const char* suffix;
        };
        for (const Shot& shot : {Shot{{540, 1080}, "_540.png"}, Shot{{360, 640}, "_360.png"}}) {
            Screen::Set(shot.size, {Vec2{0}, shot.size});
            window.Open();
            RunFor(1);
            Render::DrawFrame();
            if (const char* folder = std::getenv("QUILLMERE_PICTURES"))
                Render::SavePng(std::string(folder) + "/" + name + shot.suffix);
            const std::vector<std::uint8_t> pixels = Render::ReadPixels();
            const std::size_t width = static_cast<std::size_t>(shot.size.x);
            const std::size_t at = ((static_cast<std::size_t>(shot.size.y) / 2) * width + width / 20 + 4) * 4;
            EXPECT_GT(pixels.at(at), 200) << name << shot.suffix;
            window.Close();
            RunFor(0.5f);
        }
    }
};

TEST_F(UpgradeWindowsPicture, TheBuffWindow) {
    Prefs::SetInt(BuffBlock::LevelKey(1), 2);
    Prefs::SetInt(BuffBlock::LevelKey(3), 5);
    Prefs::SetInt(BuffBlock::LevelKey(4), 1);
    Prefs::SetInt(BuffBlock::LevelKey(7), 1);
    Prefs::SetInt(Wallet::kGemsKey, 40);
    Build();
    Shoot(windows->buffWindow, "buff_window");
}

TEST_F(UpgradeWindowsPicture, TheFoodUpgradeWindow) {
    Prefs::SetInt(CharacterStats::kMoveSpeedLvlKey, 4);
    Prefs::SetInt(CharacterStats::kWoodGatheringLvlKey, 21);
    Prefs::SetInt(CharacterStats::kStoneGatheringLvlKey, 2);
    moveSpeedPrice = 5;
    Build(12);
    Shoot(windows->upgradeWindow, "upgrade_window");
}

}  // namespace
