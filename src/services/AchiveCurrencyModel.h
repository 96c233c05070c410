#pragma once

#include "platform/scene/Component.h"

class Text;

/// The gem balance of the achievements window. The model, on the window, has the wallet repeat the balance whenever
/// the window shows; the view writes it; the presenter hands the wallet's changes to the view.
class AchiveCurrencyModel : public Component {
private:
    void OnEnable() override;
};

class AchiveCurrencyView : public Component {
public:
    // Set by the scene.
    Ref<Text> _quantity;

    void SetAmount(int amount);
    void ShowUI() { Object().SetActive(true); }

private:
    void OnStart() override;
    void OnDestroy() override;
};

class AchiveCurrencyPresenter : public Component {
public:
    // Set by the scene.
    Ref<AchiveCurrencyView> _currencyView;

    void ChangeViewRes(int amount);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
};
