/*
 * Checks how a craft table turns saved levels, group discounts and the debug switch into prices,
 * build times and block contents. Build assembles a scene with a CraftManager and three rows, then
 * activates it; the tests read the results from the building sites and from the price labels in
 * the blocks. Saved levels and discounts go into Prefs before Build when the first pricing has to
 * see them. Tests that loop over cases destroy the scene and step a frame before building the next
 * one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/BuildingBase.h"
#include "economy/CraftBlock.h"
#include "economy/CraftManager.h"
#include "economy/PriceBlock.h"
#include "frame/InstanceCollection.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using R = ResourceType;

/// A craft table of three rows: a Tool (0), a Building (1) and a unique station (2), with block and label templates.
class CraftTableTest : public EngineTest {
protected:
    void Build(float coef = 2) {
        scene = &Root().AddChild("scene");
        // The scene stays inactive while the manager, its templates and its rows are filled in,
        // and is activated last, so that start-up finds a complete table.
        scene->SetActive(false);
        InstanceCollection& registry = scene->Add<InstanceCollection>();
        crafts = &scene->Add<CraftManager>();
        registry._craftManager = crafts;
        crafts->_balancePriceCoef = coef;
        // With this value rows 0 and 1 go to the regular parent and row 2 to the unique one.
        crafts->_uniqueCraftAfter = 2;
        crafts->_blockParent = &scene->AddChild("regular");
        crafts->_blockParentUnique = &scene->AddChild("unique");
        crafts->_craftBlockTemplate = crafts->_craftBlockTemplateUnique = [](SceneObject& parent) -> CraftBlock& {
            SceneObject& object = parent.AddHiddenChild("block");
            CraftBlock& block = object.Add<CraftBlock>();
            block.PriceBlock = &object.AddChild("prices");
            return block;
        };
        crafts->_priceBlockTemplate = [](SceneObject& parent) -> PriceBlock& {
            SceneObject& object = parent.AddHiddenChild("price");
            PriceBlock& label = object.Add<PriceBlock>();
            label.Text = &object.Add<Text>();
            return label;
        };
        const char* names[] = {"tool_axe", "workbench", "unique_forester"};
        const CraftGroup groups[] = {CraftGroup::Tool, CraftGroup::Building, CraftGroup::Building};
        for (int id = 0; id < 3; ++id) {
            sites[id] = &scene->AddChild(std::string(names[id]) + " site").Add<BuildingBase>();
            CraftType row;
            row.Name = names[id];
            row.CraftGroup = groups[id];
            // The outer list runs by level, the inner one by resource slot: level 0 costs 5 Tree
            // and 7 Stone, level 1 costs 5 Tree before the factor. Two entries make 2 the maximum
            // level.
            row.PriceMulti = {PriceMulti{{{R::Tree, 5}, {R::Stone, 7}}}, PriceMulti{{{R::Tree, 5}}}};
            row.craftDependencies = {{0, 0}, {1, 1}};
            row.Building = sites[id];
            row.BuildingTime = 10;
            crafts->_craftType.push_back(row);
        }
        scene->SetActive(true);
        Step();
    }

    // Reads the prices as the player would see them, in slot order. Labels waiting to be destroyed
    // are skipped, or a read straight after a repricing could mix old prices with new ones.
    std::vector<std::string> Labels(int id) const {
        std::vector<std::string> texts;
        for (const auto& label : crafts->Block(id)->PriceBlock->Children()) {
            if (!label->IsDestroyPending()) texts.push_back(label->Get<PriceBlock>().Text->Value());
        }
        return texts;
    }

    // These pointers and the sites go stale once the scene is destroyed; the next Build sets them
    // again.
    SceneObject* scene = nullptr;
    CraftManager* crafts = nullptr;
    BuildingBase* sites[3] = {};
};

TEST_F(CraftTableTest, PricesFollowTheLevelTheGroupDiscountAndTheDebugMode) {
    struct Case {
        const char* name;
        int id, level;
        // A multiplier on the price, not the share taken off: 0.8 leaves 4 of 5.
        float toolDiscount;
        bool cheat;
        std::vector<int> prices;  // of each slot of that level
    };
    const Case cases[] = {
        {"level 0 pays the base price", 0, 0, 1, false, {5, 7}},
        {"level 1 pays the balance factor", 0, 1, 1, false, {10}},
        {"0.8 of 5 is 4", 0, 0, 0.8f, false, {4, 6}},  // 5.6 to 6
        {"halves go to even: 2.5 to 2, 3.5 to 4", 0, 0, 0.5f, false, {2, 4}},
        {"another group's discount is not applied", 1, 0, 0.5f, false, {5, 7}},
        {"a unique craft pays no discount", 2, 0, 0.5f, false, {5, 7}},
        {"the debug mode prices everything at 1", 0, 1, 0.5f, true, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case saved, such as the level of another craft.
        Prefs::DeleteAll();
        Prefs::SetFloat("price_discount_Tool", c.toolDiscount);
        Prefs::SetFloat("price_discount_Building", 1);
        Prefs::SetInt("cheat_craft_price", c.cheat ? 1 : 0);
        Prefs::SetInt("craft_lvl_" + std::to_string(c.id), c.level);
        Build();
        std::vector<std::string> labels;
        for (int price : c.prices) labels.push_back(std::to_string(price));
        EXPECT_EQ(sites[c.id]->maxResAmount, c.prices);
        EXPECT_EQ(Labels(c.id), labels);
        scene->Destroy();
        Step();
    }
}

TEST_F(CraftTableTest, TheBuildTimeGrowsWithTheLevel) {
    // The row's time is 10 and each level here adds 30. Level 2 has a time although it has no
    // price entry.
    for (auto [level, time] : {std::pair{0, 10.f}, {1, 40.f}, {2, 70.f}}) {
        Prefs::SetInt("craft_lvl_1", level);
        Build();
        EXPECT_EQ(sites[1]->BuildingTime, time) << level;
        scene->Destroy();
        Step();
    }
}

TEST_F(CraftTableTest, BlocksGoToTheirListWithTheirIdentityAndDependency) {
    Prefs::SetInt("craft_lvl_1", 1);
    Prefs::SetInt("craft_lvl_2", 2);  // at its maximum level
    Build();
    EXPECT_EQ(crafts->_blockParent->ChildCount(), 2);
    EXPECT_EQ(crafts->_blockParentUnique->ChildCount(), 1);
    EXPECT_EQ(crafts->_blockParent->Child(1).Name(), "craft_block workbench");
    EXPECT_EQ(sites[1]->BuildingID, 1);
    EXPECT_EQ(sites[1]->BuildingName, "workbench");
    EXPECT_EQ(sites[0]->CraftGroup, CraftGroup::Tool);
    CraftBlock& workbench = *crafts->Block(1);
    EXPECT_EQ(workbench.maxLvl, 2);
    EXPECT_EQ(workbench.CraftDependencyID, 1);  // level 1's dependency
    EXPECT_EQ(workbench.DependencyLvl, 1);
    EXPECT_EQ(workbench.PlugTitleText, "workbench");
    EXPECT_EQ(workbench.PlugCraftBeforeTitleText, "tool_axe");
    CraftBlock& station = *crafts->Block(2);
    // The row lists dependencies for levels 0 and 1 only, so at level 2 there is none to take; the
    // price is empty for the same reason.
    EXPECT_EQ(station.CraftDependencyID, 1000);
    EXPECT_TRUE(sites[2]->maxResAmount.empty());
    EXPECT_TRUE(Labels(2).empty());
}

TEST_F(CraftTableTest, ADiscountChangeRepricesOnlyTheRegularCraftsOfItsGroup) {
    Build();
    Prefs::SetFloat("price_discount_Building", 0.5f);
    crafts->ReInitAllPrices(CraftGroup::Building);
    // Half of 5 and 7 is 2.5 and 3.5, rounded to the even 2 and 4. Site 0 belongs to another
    // group, and site 2 shares the group but is unique, so both keep 5 and 7.
    EXPECT_EQ(sites[1]->maxResAmount, (std::vector<int>{2, 4}));
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(sites[0]->maxResAmount, (std::vector<int>{5, 7}));
    EXPECT_EQ(sites[2]->maxResAmount, (std::vector<int>{5, 7}));
}

TEST_F(CraftTableTest, TheNextLevelReplacesThePriceAndTheBuildTime) {
    Build();
    Prefs::SetInt("craft_lvl_0", 1);
    crafts->InitNextCraft(0, 1, *crafts->Block(0)->PriceBlock);
    EXPECT_EQ(sites[0]->ResType, (std::vector<R>{R::Tree}));
    // Level 1 has a single slot, 5 Tree times the factor 2; the Stone slot of level 0 must be
    // gone.
    EXPECT_EQ(sites[0]->maxResAmount, (std::vector<int>{10}));
    EXPECT_EQ(sites[0]->BuildingTime, 40);
    // The saved level is still 1 here, so the empty price comes from the level passed in.
    crafts->InitNextCraft(0, 2, *crafts->Block(0)->PriceBlock);  // past the last level: no price
    EXPECT_TRUE(sites[0]->maxResAmount.empty());
}

}  // namespace
