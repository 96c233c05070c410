#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class OpenCloseSelf;
class SceneObject;
class Text;
struct AirDropReward;

/// One resource's line of a column of the offline screen, hidden while the column does not pay it.
struct OfflineRow {
    Ref<SceneObject> _row;
    Ref<Text> _amount;
};

/// The screen that greets a player who comes back: what the storages earned meanwhile, in one column, and the same
/// with the extra crate, in the other, each with its claim button.
class OfflneUIScreen : public Component {
public:
    // Set by the scene; the rows in the order wood, stone, food, iron.
    Ref<OpenCloseSelf> _window;
    std::array<OfflineRow, 4> _normalRows;
    std::array<OfflineRow, 4> _extraRows;
    std::string _amountFormat = "{0}";

    /// Shows the screen with the rows of the amounts above 0; hides it when all are 0.
    void Show(int tree, int stone, int food, int iron);
    /// Fills the extra column: for each entry of the crate, its storage's earnings and the entry's amount.
    void ShowOfflineReward(const std::vector<AirDropReward>& rewards, int tree, int stone, int food, int iron);
    void Hide();
    bool IsShown() const;

private:
    void ShowRow(const OfflineRow& row, int amount) const;
};
