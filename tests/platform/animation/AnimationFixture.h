#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/AnimatorController.h"
#include "platform/camera/Camera.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/input/Screen.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/Render.h"
#include "support/EngineTest.h"

/// Clips and controllers written in the test, and an animated object that records the events it hears.
class AnimationTest : public EngineTest {
protected:
    /// A clip from YAML, by name, for the controllers that follow.
    void AddClip(const std::string& name, const std::string& yaml) {
        _clips.insert_or_assign(name, ParseClip(Content::Parse(yaml, name + ".yaml"), name));
    }

    const AnimatorController& AddController(const std::string& yaml) {
        const auto clipNamed = [this](const std::string& name) -> const AnimationClip& {
            const auto found = _clips.find(name);
            if (found == _clips.end()) throw StartError("there is no animation clip named \"" + name + "\"");
            return found->second;
        };
        return _controllers.emplace_back(ParseController(Content::Parse(yaml, "test.yaml"), "test", clipNamed));
    }

    /// An object with an animator of that controller and a listener that notes every event by function name.
    Animator& AddAnimated(const AnimatorController& controller, SceneObject* parent = nullptr) {
        SceneObject& object = (parent ? *parent : Root()).AddChild("figure");
        Animator& animator = object.Add<Animator>(controller);
        Recorder& recorder = object.Add<Recorder>();
        AnimationEvents::ListenToAll(recorder, [this](const AnimationEvent& event) {
            _heard.push_back(std::string{event.function} +
                             (event.intValue ? "(" + std::to_string(event.intValue) + ")" : std::string{}));
        });
        return animator;
    }

    struct Recorder : Component {};

    std::map<std::string, AnimationClip> _clips;
    std::deque<AnimatorController> _controllers;
    std::vector<std::string> _heard;
};

/// Colonists drawn close up offscreen on the island, from the game's angle. Skips the test where no graphics context
/// can be made. The game's behaviours are stood in for by plain ones, so that the worker's controller plays alone.
class CloseUpPicture : public AnimationTest {
protected:
    static constexpr Vec2 kSize{540, 1080};

    /// The camera looks at `focus` from `distance` metres away.
    void SetUpCloseUp(Vec3 focus, float distance) {
        Screen::Set(kSize, {Vec2(0), kSize});
        if (!Render::CanDraw()) GTEST_SKIP() << "no graphics context can be made here";
        for (const char* name :
             {"CollectingAnimationBehaviour", "PickUpAnimationBehaviour", "PutToStorageAnimationBehaviour",
              "LandingAnimationBehaviour", "LookAround", "WalkToActivate", "ActivateZone", "BuildAnimationState"}) {
            AnimatorBehaviours::Register<AnimatorBehaviour>(name);
        }
        SceneObject& eye = Root().AddChild("camera");
        const Quat pitch = Euler({48, 0, 0});
        eye.SetRotation(pitch);
        eye.SetPosition(focus - pitch * kForward * distance);
        eye.Add<Camera>();
        Root().AddChild("island").Add<ModelRenderer>("island", ModelRenderer::Recolour{}, true);
    }
};

/// A clip of that length with one event in the middle, looping or not.
inline std::string ClipWithEvent(float length, const std::string& function, bool loop = true) {
    return "length: " + std::to_string(length) + "\nloop: " + (loop ? "true" : "false") +
           "\nevents:\n  - {time: " + std::to_string(length / 2) + ", function: " + function + "}\n";
}
