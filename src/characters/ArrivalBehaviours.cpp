/*
 * Carries an arrival through animator states, each with a small part: the fall is timed and
 * reported to the roster, two phrases are shown, the walker turns to the crystal and its distance
 * is watched, and the end of the activation undoes what the walk set. The walk and the activation
 * share state outside themselves, namely `_driftWithoutOrder` on the agent and the "ActivateZone"
 * trigger, so a change to one needs a look at the other.
 */
#include "characters/ArrivalBehaviours.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "frame/AllAnalytics.h"
#include "frame/DialogueUI.h"
#include "frame/FadingManager.h"
#include "frame/InstanceCollection.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/timing/Tween.h"

namespace {

constexpr ParameterId kLanded = Animator::Id("Landed");
constexpr ParameterId kPlayStartAnimation = Animator::Id("PlayStartAnimation");
constexpr ParameterId kActivateZone = Animator::Id("ActivateZone");

constexpr float kPhraseSeconds = 2;
constexpr float kSecondPhraseDelay = 3;
constexpr float kTurnToCrystalSeconds = 1;

CharactersContainer* Roster() {
    return InstanceCollection::Instance ? InstanceCollection::Instance->CharactersContainer().Get() : nullptr;
}

}  // namespace

void LandingAnimationBehaviour::OnStateEnter(Animator& animator) {
    if (!_lookedUp) {
        _lookedUp = true;
        _character = animator.Object().Find<Character>();
    }
    // One object can be entered more than once, so the flag and the timer start anew each time,
    // while the character is looked up only once.
    _isLanded = false;
    _currentFallTimer = _fallDuration;
}

void LandingAnimationBehaviour::OnStateUpdate(Animator& animator) {
    // Updates can go on after the landing; without this check the roster would be told of the same
    // landing again.
    if (_isLanded) return;
    _currentFallTimer -= Time::Delta();
    if (_currentFallTimer > 0) return;
    _isLanded = true;
    const Character* character = _character.Get();
    if (CharactersContainer* roster = Roster()) {
        // An object without a `Character` is reported as a shop arrival too.
        if (character && !character->IsShop) {
            roster->OnCharacterLand();
        } else {
            roster->OnShopCharacterLand();
        }
    }
    animator.SetTrigger(kLanded);
}

void LookAround::OnStateEnter(Animator& animator) {
    if (!_dialogue) _dialogue = animator.Object().FindInChildren<DialogueUI>(true);
    if (DialogueUI* dialogue = _dialogue.Get()) {
        dialogue->PlayTextMessage(Localization::Get(kFirstPhrase), kPhraseSeconds);
        // The first phrase is given 2 seconds and this one starts at 3, which leaves a second
        // between them.
        Tweens::Delay(dialogue->Object(), kSecondPhraseDelay,
                      [dialogue] { dialogue->PlayTextMessage(Localization::Get(kSecondPhrase), kPhraseSeconds); });
    }
    if (AllAnalytics::instance) AllAnalytics::instance->TutorialStarted("true");
}

void WalkToActivate::OnStateEnter(Animator& animator) {
    // A second entry does nothing at all: the turn and the drift setting belong to the first one.
    if (_lookedUp) return;
    _lookedUp = true;
    _walker = &animator.Object();
    // The walk's own motion carries the colonist: it has no order to follow.
    if (NavAgent* agent = _walker->Find<NavAgent>()) agent->_driftWithoutOrder = true;
    // The crystal is the object that carries the fading manager. Without it there is no turn, and
    // the update never sets the trigger.
    if (InstanceCollection::Instance && InstanceCollection::Instance->FadingManager()) {
        _crystal = &InstanceCollection::Instance->FadingManager()->Object();
    }
    // Turns about the upright axis, so that the walker does not lean toward the crystal's height.
    if (SceneObject* crystal = _crystal.Get()) Tweens::LookAt(*_walker, crystal->Position(), kTurnToCrystalSeconds);
}

void WalkToActivate::OnStateUpdate(Animator& animator) {
    const SceneObject* walker = _walker.Get();
    const SceneObject* crystal = _crystal.Get();
    if (!walker || !crystal) return;
    // The distance is taken in all three axes, so a difference in height counts toward the reach.
    // The trigger is set again on each update within reach.
    if (Length(walker->Position() - crystal->Position()) <= kReach) animator.SetTrigger(kActivateZone);
}

void ActivateZone::OnStateExit(Animator& animator) {
    animator.SetBool(kPlayStartAnimation, false);
    // The walk may have set the trigger again after the transition began; left set, it could fire
    // a later transition.
    animator.ResetTrigger(kActivateZone);
    if (NavAgent* agent = animator.Object().Find<NavAgent>()) agent->_driftWithoutOrder = false;
    if (Character* character = animator.Object().Find<Character>()) character->FinishOpening();
}
