#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class BuffBlock;
class BuffData;

/// The buff window's rows: at its first frame it builds one row per entry of the buff table, after the buff-price row
/// that its list already holds, so that the saved levels are in `BuffsForGems` from then on. It also shows the "new"
/// label on the window's button while the gems buy some row's next level.
class BuffWindow : public Component {
public:
    // Set by the scene.
    Template<BuffBlock> _buffBlockTemplate;
    /// The rows' parent; it holds the buff-price row before the window starts.
    Ref<SceneObject> _blocksContainer;
    Ref<SceneObject> _newLable;
    Ref<BuffData> _buffData;

    /// The rows built from the table, without the buff-price row.
    const std::vector<Ref<BuffBlock>>& Blocks() const { return _buffBlocks; }
    /// Shows the "new" label when `amount` gems buy the next level of some row below its top.
    void OnGemAmountChanged(int amount);

private:
    void OnStart() override;
    void OnDestroy() override;
    void InitAdsBlock(BuffBlock& block, int id);

    std::vector<Ref<BuffBlock>> _buffBlocks;
};
