/*
 * Draws an achievement's row entirely from the model's current state, keeping none of its own.
 * FillUI works in layers, each overwriting the one before: the ordinary row, then the finished
 * look, then the jump kind's raw progress. The order of these steps therefore decides what is
 * seen.
 */
#include "services/AchiveView.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/AchiveModel.h"

void AchiveView::FillTexts(const AchiveModel& model, int level) {
    if (Image* icon = _icoAchive) icon->_emoji = model.IcoAchive();
    if (Text* title = _title) title->SetText(model.Title());
    if (Text* levelText = _levelTxt) levelText->SetText(Format("{0} {1}", Localization::Get("Main/word_lvl"), level));
    if (Text* description = _description) description->SetText(model.Description());
    if (Text* reward = _rewardAmount) reward->SetText(std::to_string(model.RewardAmount()));
}

// A need of 0 gives a full bar instead of a division by zero. The bar is clamped but the text is
// not: 12 of 10 reads "12/10" on a full bar.
void AchiveView::SetProgress(int progress, int need) {
    if (Text* text = _progressTxt) text->SetText(Format("{0}/{1}", progress, need));
    if (Slider* slider = _slider) {
        slider->SetValue(need > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(need), 0.f, 1.f) : 1);
    }
}

void AchiveView::FillUI(const AchiveModel& model) {
    FillTexts(model, model.Level());
    const int need = model.GetMaxProgress();
    // A collectable level shows its need on both sides, such as "10/10", even when the count has
    // run past it.
    if (model.CanCollect()) {
        SetProgress(need, need);
        SetStateRewardBtn(true);
    } else {
        SetProgress(model.EXP(), need);
        SetStateRewardBtn(false);
    }
    const bool finished = model.IsMaxLvl() && model.IsLastLevelCollected();
    if (SceneObject* mark = _icoMax) mark->SetActive(finished);
    if (finished) {
        FillTexts(model, model.MaxLvl());
        if (::Button* button = _rewardButton) button->Object().SetActive(false);
        SetProgress(need, need);
        SetStateRewardBtn(false);
    }
    if (model.IsJump()) FillJump(model);
}

void AchiveView::FillJump(const AchiveModel& model) {
    FillTexts(model, model.Level());
    // A collectable level keeps the full bar and working button that FillUI has just set. A
    // finished jump achievement does get past this line, so its raw value replaces the full count.
    if (model.CanCollect()) return;
    SetProgress(model.EXPForJump(), model.GetMaxProgress());
    SetStateRewardBtn(false);
}

void AchiveView::SetStateRewardBtn(bool state) {
    if (::Button* button = _rewardButton) {
        button->SetInteractable(state);
        if (Panel* face = button->Object().Find<Panel>()) face->SetEnabled(state);
    }
    if (Text* caption = _textGet) caption->Object().SetActive(state);
}
