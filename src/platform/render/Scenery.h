#pragma once

#include <vector>

class Glow;
class Light;
class ModelRenderer;
class ParticleEffect;
class Water;

/// What the renderer draws: every enabled drawing component, each listed by its own enable step and struck off by its
/// disable step or destructor.
struct Scenery {
    std::vector<ModelRenderer*> models;
    std::vector<Light*> lights;
    std::vector<Water*> waters;
    std::vector<Glow*> glows;
    std::vector<ParticleEffect*> particles;
    /// Grows whenever the static models change, so that their batches are built again.
    int staticVersion = 0;

    static Scenery& Get();

    template <class T>
    static void Enter(std::vector<T*>& list, T* item) {
        Leave(list, item);
        list.push_back(item);
    }
    template <class T>
    static void Leave(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};
