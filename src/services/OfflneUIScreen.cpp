/*
 * Fills the two columns of the offline screen and opens or closes its window. Show handles the
 * plain column and the window; ShowOfflineReward fills only the extra column and never opens
 * anything, so the caller needs Show as well. Both rely on one fixed order of the four resources
 * to match amounts with rows.
 */
#include "services/OfflneUIScreen.h"

#include "events/AirDrop.h"
#include "frame/OpenCloseSelf.h"
#include "platform/core/Format.h"
#include "platform/ui/Text.h"

namespace {

void HideRow(const OfflineRow& row) {
    if (SceneObject* object = row._row) object->SetActive(false);
}

}  // namespace

void OfflneUIScreen::ShowRow(const OfflineRow& row, int amount) const {
    if (Text* text = row._amount) text->SetText(Format(_amountFormat, amount));
    if (SceneObject* object = row._row) object->SetActive(true);
}

void OfflneUIScreen::Show(int tree, int stone, int food, int iron) {
    const std::array<int, 4> amounts{tree, stone, food, iron};
    // Four zeros close the window instead of showing an empty column.
    if (amounts == std::array<int, 4>{}) {
        Hide();
        return;
    }
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        // A row of an earlier screen stays hidden when this time earned nothing there.
        if (amounts[i] > 0) {
            ShowRow(_normalRows[i], amounts[i]);
        } else {
            HideRow(_normalRows[i]);
        }
    }
    if (OpenCloseSelf* window = _window; window && !window->IsWindowOpen()) window->Open();
}

void OfflneUIScreen::ShowOfflineReward(const std::vector<AirDropReward>& rewards, int tree, int stone, int food,
                                       int iron) {
    const std::array<int, 4> amounts{tree, stone, food, iron};
    // Rows are cleared first because the crate may name only some of the resources.
    for (const OfflineRow& row : _extraRows) HideRow(row);
    for (const AirDropReward& reward : rewards) {
        const auto i = static_cast<std::size_t>(reward.Type);
        // The type's number serves as the row index, so it must follow the wood, stone, food, iron
        // order; other types are skipped. With 40 wood earned and 25 in the crate, the row reads
        // 65.
        if (i < amounts.size()) ShowRow(_extraRows[i], amounts[i] + reward.Amount);
    }
}

void OfflneUIScreen::Hide() {
    if (OpenCloseSelf* window = _window; window && window->IsWindowOpen()) window->Close();
}

bool OfflneUIScreen::IsShown() const { return _window && _window->IsWindowOpen(); }
