#pragma once

#include <string>
#include <vector>

#include "events/EventContainer.h"
#include "events/GameEventsByTimerModel.h"
#include "platform/timing/Tween.h"

class Character;
class DialogueUI;
class SavingCharactersContainer;

/// One prison: its captive, the guards standing round it and the run points where the rescuers free it. It sets the
/// captive up (captive, or free for good once rescued), starts the rescue, frees the captive when the first rescuer
/// arrives, and gives the captive its pleas for help.
class SavingCharacterHandler : public EventContainer {
public:
    /// Followed by the captive's number, 0 to 2: 1 once that captive is rescued.
    static constexpr const char* kCharacterSavedKeyPrefix = EventsAccessable::CharacterSavedId;
    /// Seconds a plea stays in the captive's bubble.
    static constexpr float kPhraseSeconds = 5;
    /// Seconds between the rescue and the normal screen and camera.
    static constexpr float kBackToNormalSeconds = 5;
    /// The tutorial's step at which the first rescue runs.
    static constexpr int kTutorialRescueStep = 21;

    // Set by the scene.
    Ref<::Character> _character;                // the captive
    std::vector<Ref<SceneObject>> _runPoints;   // where the rescuers run to
    std::vector<Ref<SceneObject>> _idlePoints;  // where the captive paces
    Ref<SceneObject> _enemyNotWalkableZone;     // the first prison's enemy-free area; may be empty

    /// From the container's start: the slot and its owner. Sets the captive and its guards up.
    void Init(int id, SavingCharactersContainer& container);
    void ActivateEvent(InteractiveEvent state) override;
    void CompleteEvent() override;
    /// The rescue is lost; in the tutorial its countdown runs again, since the tutorial waits for this rescue.
    void ResetEventProperties() override;

    /// A random plea in the captive's bubble, `delay` seconds from now.
    virtual void SayIdlePhrase(float delay);
    /// The same with a waving plea.
    virtual void SayWavePhrase(float delay);
    /// The tutorial's plea, with the captive's wave.
    void SayTutorPhrase(float delay);

    bool IsCollected() const { return _isCollected; }
    int Id() const { return _id; }
    SceneObject* NotWalkableZone() const { return _enemyNotWalkableZone.Get(); }

private:
    void Say(std::string text, float delay);
    void HideNotWalkableZone();
    Routine BackToNormal();

    Ref<SavingCharactersContainer> _savingCharactersContainer;
    Ref<DialogueUI> _dialogueUI;
    Tween _waitTween;
    int _id = 0;
    bool _isCollected = false;
};
