/*
 * Measures what animating workers costs. Both benchmarks build a Crowd, which owns the engine and
 * keeps plain pointers to the animators it puts into the scene. One times whole engine frames for
 * crowds of two sizes; the other runs a single frame and then evaluates one worker's pose over and
 * over.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/BodyIK.h"
#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/render/Models.h"
#include "platform/scene/Scenes.h"

namespace {

/// A crowd of running, chopping workers, without a display: what the animation step costs a frame.
class Crowd {
public:
    explicit Crowd(int count) {
        Log::SetQuiet(true);
        // Each name gets the plain AnimatorBehaviour, and all are registered before the first
        // animator is added below.
        for (const char* name :
             {"CollectingAnimationBehaviour", "PickUpAnimationBehaviour", "PutToStorageAnimationBehaviour",
              "LandingAnimationBehaviour", "LookAround", "WalkToActivate", "ActivateZone"}) {
            AnimatorBehaviours::Register<AnimatorBehaviour>(name);
        }
        _engine = std::make_unique<Engine>(EngineOptions{.seed = 1});
        for (int i = 0; i < count; ++i) {
            SceneObject& worker = Scenes::Root().AddChild("worker", Vec3{static_cast<float>(i), 0, 0});
            Animator& animator = worker.Add<Animator>("worker");
            struct Plug : Component {
                void OnCreate() override {
                    // The empty listener gives the events a receiver without adding work of its
                    // own to the timing.
                    AnimationEvents::ListenToAll(*this, [](const AnimationEvent&) {});
                }
            };
            worker.Add<Plug>();
            if (i % 2) {
                animator.SetFloat("InputMagnitude", 1);
            } else {
                animator.SetBool("IsCollecting", true);
                animator.SetBool("WithHandTool", true);
            }
            _animators.push_back(&animator);
        }
    }

    void Frame() { _engine->Frame(1.f / 60); }
    // Needs a crowd of at least one, as front() of an empty vector is undefined. Index 0 is even,
    // so this is a collecting worker, not a running one.
    Animator& First() { return *_animators.front(); }

private:
    std::unique_ptr<Engine> _engine;
    std::vector<Animator*> _animators;
};

void AnimationStepOfWorkers(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.Frame();
    // An item is one worker in one frame: 10 iterations of 300 workers count as 3,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnimationStepOfWorkers)->Arg(100)->Arg(300);

void PoseOfAWorker(benchmark::State& state) {
    Crowd crowd(2);
    crowd.Frame();
    const ModelData& model = Models::Get("worker");
    Animator& animator = crowd.First();
    if (state.range(0)) {
        SceneObject& grip = Scenes::Root().AddChild("grip", Vec3{0.3f, 1.1f, 0.5f});
        animator.Object().Add<BodyIK>().SetLeftHand(&grip, 1, 1);
    }
    std::vector<PartPose> poses(model.parts.size());
    for (auto _ : state) {
        // EvaluatePose works on the same vector each time, so every pass starts again from the
        // model's own placement; this copying is part of the time measured.
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = {model.parts[i].position, model.parts[i].rotation};
        animator.EvaluatePose(model, poses);
        benchmark::DoNotOptimize(poses.data());
    }
}
BENCHMARK(PoseOfAWorker)->Arg(0)->Arg(1);

}  // namespace
