#pragma once

#include <string>

#include "characters/AnimationBehaviours.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterMover.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Template.h"

/// A flat 80 m square of ground in both meshes, for scenes whose characters walk.
/// Also registers the behaviours of the characters' controller.
inline void BuildFlatGround() {
    RegisterAnimationBehaviours();
    NavMeshSource ground;
    ground.name = "ground";
    ground.groundPolygons.push_back({{-40, -40}, {40, -40}, {40, 40}, {-40, 40}});
    Navigation::Build(0, ground);
    ground.name = "fight";
    Navigation::Build(1, ground);
}

/// Gives `object` what a character needs to run, the worker's controller without a model, and then the character.
template <class C = Character>
C& AddWorkerParts(SceneObject& object, int id) {
    object.Add<NavAgent>();
    object.Add<Animator>(Controllers::Get("worker"));
    object.Add<CharacterMover>();
    object.Add<CharacterAnimator>();
    C& character = object.template Add<C>();
    character.IsTest = true;
    character.SetID(id);
    return character;
}

/// A template of a worker with that id.
template <class C = Character>
Template<Character> WorkerTemplate(int id) {
    return [id](SceneObject& parent) -> Character& {
        return AddWorkerParts<C>(parent.AddHiddenChild("worker " + std::to_string(id)), id);
    };
}
