/*
 * Picks one greeting at random for the label when the component starts, and hides the face picture
 * on request.
 */
#include "characters/FreeCharacterIdle.h"

#include "platform/core/Random.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

void FreeCharacterIdle::OnStart() {
    if (Text* label = _label; label && !_randomHello.empty()) label->SetText(Random::Pick(_randomHello));
}

void FreeCharacterIdle::ChangeStateToActive() {
    if (Image* face = _face) face->Object().SetActive(false);
}
