/*
 * Fills the buff window with rows and keeps the label for affordable upgrades up to date. OnStart
 * sets up the discount row found in the container, builds a row from the template for each table
 * entry but the last, and then follows the gem balance. The discount row has to come first because
 * the others read the discount while they calculate their prices.
 */
#include "economy/BuffWindow.h"

#include <algorithm>

#include "economy/BuffBlock.h"
#include "economy/BuffData.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "services/DiscountByAds.h"

namespace {

Wallet* TheWallet() {
    const InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->Wallet().Get() : nullptr;
}

}  // namespace

void BuffWindow::OnStart() {
    if (!_buffData || !_blocksContainer) return;
    const std::vector<BuffProperty>& table = _buffData->Properties();
    const int length = static_cast<int>(table.size());
    // The discount first, so that the other rows are priced with it.
    BuffBlock* priceRow = _blocksContainer->FindInChildren<BuffBlock>(true);
    // The discount row takes the table's length as its id and the built rows count from 1, so no
    // two share a saved level. A table of 7 gives ids 1 to 6 and 7.
    if (priceRow) InitAdsBlock(*priceRow, length);
    for (int i = 0; i + 1 < length; ++i) {
        BuffBlock& block = _buffBlockTemplate(*_blocksContainer);
        block.Init(table[static_cast<std::size_t>(i)], i + 1);
        block.Object().SetActive(true);
        _buffBlocks.push_back(block);
    }
    // The built rows were added after the discount row, so it is moved back to the end of the
    // list.
    if (priceRow) priceRow->Object().SetSiblingIndex(static_cast<int>(_blocksContainer->Children().size()) - 1);
    if (Wallet* wallet = TheWallet()) {
        // The event reports only later changes, so the label is set once from the present balance.
        OnGemAmountChanged(wallet->GetAmount(TypeCurrency::Gems));
        wallet->OnGemsAmountChanged.Add(this, &BuffWindow::OnGemAmountChanged);
    }
}

void BuffWindow::OnDestroy() {
    if (Wallet* wallet = TheWallet()) wallet->OnGemsAmountChanged.Remove(this, &BuffWindow::OnGemAmountChanged);
}

void BuffWindow::InitAdsBlock(BuffBlock& block, int id) {
    const std::vector<BuffProperty>& table = _buffData->Properties();
    // The entry is looked up by kind, whereas the loop in OnStart leaves out the last entry by
    // position; both agree as long as the discount entry is last.
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [](const BuffProperty& row) { return row.BuffType == BuffType::BuffPrice; });
    if (entry == table.end()) return;
    block.Init(*entry, id);
    if (const InstanceCollection* registry = InstanceCollection::Instance) {
        if (DiscountByAds* discount = registry->DiscountByAds()) discount->SetBuffBlock(block);
    }
}

void BuffWindow::OnGemAmountChanged(int amount) {
    const bool affordable = std::any_of(_buffBlocks.begin(), _buffBlocks.end(), [amount](const Ref<BuffBlock>& row) {
        return row && amount >= row->CurrentPrice() && row->CurrentLevel() < row->MaxLevel();
    });
    if (SceneObject* label = _newLable) label->SetActive(affordable);
}
