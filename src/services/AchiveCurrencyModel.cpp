/*
 * Keeps a text equal to the wallet's gem balance. View and presenter each subscribe to the
 * wallet's gem event in their start step and unsubscribe when destroyed. Both paths end in the
 * view's SetAmount, so one change may write the same number twice, which alters nothing.
 */
#include "services/AchiveCurrencyModel.h"

#include <string>

#include "economy/TypeCurrency.h"
#include "economy/Wallet.h"
#include "frame/InstanceCollection.h"
#include "platform/ui/Text.h"

namespace {

Wallet* SceneWallet() {
    InstanceCollection* registry = InstanceCollection::Instance;
    return registry ? registry->Wallet().Get() : nullptr;
}

}  // namespace

void AchiveCurrencyModel::OnEnable() {
    if (Wallet* wallet = SceneWallet()) wallet->InvokeChangedEvent(TypeCurrency::Gems);
}

// The event reports changes only, so the balance of the moment is read once by hand after
// subscribing. Without a wallet the view neither subscribes nor shows itself.
void AchiveCurrencyView::OnStart() {
    Wallet* wallet = SceneWallet();
    if (!wallet) return;
    wallet->OnGemsAmountChanged.Add(this, &AchiveCurrencyView::SetAmount);
    SetAmount(wallet->GetAmount(TypeCurrency::Gems));
    ShowUI();
}

void AchiveCurrencyView::OnDestroy() {
    if (Wallet* wallet = SceneWallet()) wallet->OnGemsAmountChanged.Remove(this, &AchiveCurrencyView::SetAmount);
}

void AchiveCurrencyView::SetAmount(int amount) {
    if (Text* quantity = _quantity) quantity->SetText(std::to_string(amount));
}

void AchiveCurrencyPresenter::OnStart() {
    if (Wallet* wallet = SceneWallet()) wallet->OnGemsAmountChanged.Add(this, &AchiveCurrencyPresenter::ChangeViewRes);
}

// Brings back a hidden view once there are gems to show; at a balance of 0 its state is left
// alone.
void AchiveCurrencyPresenter::OnEnable() {
    Wallet* wallet = SceneWallet();
    AchiveCurrencyView* view = _currencyView;
    if (wallet && view && wallet->GetAmount(TypeCurrency::Gems) > 0 && !view->Object().IsActive()) {
        view->Object().SetActive(true);
    }
}

void AchiveCurrencyPresenter::OnDestroy() {
    if (Wallet* wallet = SceneWallet()) {
        wallet->OnGemsAmountChanged.Remove(this, &AchiveCurrencyPresenter::ChangeViewRes);
    }
}

void AchiveCurrencyPresenter::ChangeViewRes(int amount) {
    if (AchiveCurrencyView* view = _currencyView) view->SetAmount(amount);
}
