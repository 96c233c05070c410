/*
 * Keeps a model listed in the shared `Scenery` while enabled, and holds shares of its meshes.
 * Changes to a static model's listing, visibility or colours raise `staticVersion`; other models
 * leave that counter alone.
 */
#include "platform/render/ModelRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/render/Scenery.h"

ModelRenderer::ModelRenderer(const std::string& model, Recolour recolour, bool isStatic)
    : ModelRenderer(Models::Get(model), std::move(recolour), isStatic) {}

// Only the address of `model` is kept, so it must outlive this object: `GetFarMesh` and
// `SetRecolour` read it again.
ModelRenderer::ModelRenderer(const ModelData& model, Recolour recolour, bool isStatic)
    : _model(&model), _mesh(Meshes::Share(model, recolour)), _recolour(std::move(recolour)), _static(isStatic) {}

ModelRenderer::~ModelRenderer() {
    Scenery& scenery = Scenery::Get();
    // If `OnDisable` has already delisted this model, it raised the version then, so it isn't
    // raised twice.
    if (_static && std::find(scenery.models.begin(), scenery.models.end(), this) != scenery.models.end()) {
        ++scenery.staticVersion;
    }
    Scenery::Leave(scenery.models, this);
}

void ModelRenderer::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    if (_static) ++Scenery::Get().staticVersion;
}

const Mesh& ModelRenderer::GetFarMesh() const {
    // Shared on the first call, so a model never asked for its far mesh doesn't build one.
    if (!_farMesh) _farMesh = Meshes::Share(*_model, _recolour, Meshes::Detail::Far);
    return *_farMesh;
}

void ModelRenderer::SetRecolour(Recolour recolour) {
    _recolour = std::move(recolour);
    _mesh = Meshes::Share(*_model, _recolour);
    // The far mesh has the old colours; clearing it makes the next `GetFarMesh` share one with the
    // new.
    _farMesh = nullptr;
    if (_static) ++Scenery::Get().staticVersion;
}

void ModelRenderer::OnEnable() {
    Scenery::Enter(Scenery::Get().models, this);
    if (_static) ++Scenery::Get().staticVersion;
}

void ModelRenderer::OnDisable() {
    Scenery::Leave(Scenery::Get().models, this);
    if (_static) ++Scenery::Get().staticVersion;
}
