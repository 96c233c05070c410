#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/ModelData.h"
#include "platform/scene/Component.h"

struct Mesh;

/// Draws a model at its object. Scenery marked static is merged with the other static models once and must not move;
/// the same model on many objects is drawn in one go; a model whose object has a `PoseSource` is posed when drawn.
class ModelRenderer : public Component {
public:
    using Recolour = std::vector<std::pair<Color, Color>>;

    /// An unknown model throws a `StartError`.
    explicit ModelRenderer(const std::string& model, Recolour recolour = {}, bool isStatic = false);
    /// A model made in memory, which must outlive the renderer.
    explicit ModelRenderer(const ModelData& model, Recolour recolour = {}, bool isStatic = false);
    ~ModelRenderer() override;

    float _mist = 1;  // how much the mist outside the zones covers it: 0.38 water, 0.3 pier and chests, 0.16 enemies
    bool _castsShadow = true;

    const ModelData& Model() const { return *_model; }
    const Mesh& GetMesh() const { return *_mesh; }
    /// The far level of detail of the same model and recolouring, made at its first use.
    const Mesh& GetFarMesh() const;
    const Recolour& GetRecolour() const { return _recolour; }
    bool IsStatic() const { return _static; }
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }
    /// Replaces colours pair by pair, from the model's own.
    void SetRecolour(Recolour recolour);

private:
    void OnEnable() override;
    void OnDisable() override;

    const ModelData* _model;
    std::shared_ptr<const Mesh> _mesh;
    mutable std::shared_ptr<const Mesh> _farMesh;
    Recolour _recolour;
    bool _static;
    bool _visible = true;
};
