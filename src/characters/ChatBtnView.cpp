/*
 * Ties one button row to the roster character whose id its skill carries, and switches the row's
 * highlight and profit label. DefineStateBtn does the lookup and keeps the result for
 * GetCharacter, so it has to run again after the roster changes.
 */
#include "characters/ChatBtnView.h"

#include "characters/Character.h"
#include "characters/CharacterAvatar.h"
#include "characters/CharactersContainer.h"
#include "characters/LevelSystemCharacter.h"
#include "frame/InstanceCollection.h"
#include "platform/ui/Panel.h"

namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object) target->SetActive(shown);
}

}  // namespace

LevelSystemCharacter& ChatBtnView::LvlSystem() const { return *_lvlStm; }

void ChatBtnView::DefineStateBtn() {
    LevelSystemCharacter& skill = LvlSystem();
    const CharactersContainer* roster =
        InstanceCollection::Instance ? InstanceCollection::Instance->CharactersContainer().Get() : nullptr;
    // With no registry or no match this becomes null, and the skill's whole row is hidden before
    // the avatar is touched.
    _character = roster ? roster->GetCharacterByID(skill.CharId()) : nullptr;
    Character* character = _character;
    skill.Object().SetActive(character != nullptr);
    if (!character) return;
    if (Image* icon = _charIcon) ShowAvatar(*icon, *character);
}

void ChatBtnView::EnableBgActive() { SetShown(_background, true); }
void ChatBtnView::DisableBgActive() { SetShown(_background, false); }
void ChatBtnView::EnableProfitHint() { SetShown(_profitLabel, true); }
void ChatBtnView::DisableProfitHint() { SetShown(_profitLabel, false); }
