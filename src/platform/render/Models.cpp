/*
 * Turns model files into ModelData, each read once and kept for the life of the program. Get
 * checks the name, notes it as being read and passes the loaded file to FromData, which either
 * copies the parts of a base or reads a list of parts one after another. A nested model or a base
 * goes back through Get, so one call can read several files, and the shared set of names being
 * read stops a model that leads back to itself. Bad content ends the reading with an error and
 * leaves nothing in the cache for that name.
 */
#include "platform/render/Models.h"

#include <map>
#include <memory>
#include <set>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"

namespace {

// A name becomes part of a file path, so only ASCII letters, digits, '_' and '-' pass; "old/tree"
// and "tree.v2" are refused, as is an empty name.
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string PathOf(std::string_view name) { return "models/" + std::string(name) + ".yaml"; }

/// The models being read, to catch one that contains itself.
std::set<std::string>& Reading() {
    // One set for all nested reads: while a reads b, it holds both names, so b naming a is caught.
    static std::set<std::string> reading;
    return reading;
}

// The pairs keep the order of the file, which matters because they are applied one after another.
std::vector<std::pair<Color, Color>> ReadRecolour(const Data& data) {
    std::vector<std::pair<Color, Color>> pairs;
    for (const Data& pair : data.Items()) {
        if (!pair.IsList() || pair.Items().size() != 2) pair.Fail("a recolouring is a pair [from, to]");
        pairs.emplace_back(pair.At(0).Colour(), pair.At(1).Colour());
    }
    return pairs;
}

// The outline is a polygon of at least three points. The entries of paths and pathWidths belong
// together by index, so each stroke must add one to both.
std::shared_ptr<GroundShape> ReadGround(const Data& data) {
    data.AllowOnly({"outline", "wobble", "cell", "wall", "path", "paths"});
    auto ground = std::make_shared<GroundShape>();
    for (const Data& point : data["outline"].Items()) ground->outline.push_back(point.Vector2());
    if (ground->outline.size() < 3) data["outline"].Fail("an outline needs three points at least");
    ground->wobble = data.Float("wobble", 0);
    ground->cell = data.Float("cell", 1);
    if (ground->cell < 0.1f) data["cell"].Fail("a cell is 0.1 m at least");
    ground->wall = data.Colour("wall", Color::Hex(0xB5794A));
    ground->path = data.Colour("path", Color::Hex(0xF2CC8A));
    for (const Data& stroke : data.Items("paths")) {
        const std::vector<float> v = stroke.Floats();
        if (v.size() != 5 && v.size() != 3) stroke.Fail("a path is [x1, z1, x2, z2, half width] or [x, z, radius]");
        // A round spot is stored as a path of no length: [2, 3, 1.5] becomes the stroke from (2,
        // 3) to (2, 3) with half width 1.5.
        if (v.size() == 3) {
            ground->paths.push_back({v[0], v[1], v[0], v[1]});
            ground->pathWidths.push_back(v[2]);
        } else {
            ground->paths.push_back({v[0], v[1], v[2], v[3]});
            ground->pathWidths.push_back(v[4]);
        }
    }
    return ground;
}

// Reads one part against the parts already in the model. A parent is looked up among those only,
// so its index is always lower than that of the new part and no loop of parents can form.
ModelPart ReadPart(const Data& data, const ModelData& model) {
    data.AllowOnly({"name",    "parent",   "position", "rotation", "scale",  "shape", "size",   "offset",
                    "turn",    "colour",   "top",      "sides",    "taper",  "bevel", "jitter", "darken",
                    "outline", "emissive", "model",    "recolour", "repeat", "ground"});
    ModelPart part;
    part.name = data["name"].String();
    if (model.Find(part.name) >= 0) data["name"].Fail("a second part named " + part.name);
    if (const Data* parent = data.Find("parent")) {
        part.parent = model.Find(parent->String());
        if (part.parent < 0) parent->Fail("no earlier part named " + parent->String());
    }
    part.position = data.Vector3("position", Vec3(0));
    part.rotation = Euler(data.Vector3("rotation", Vec3(0)));
    part.scale = data.Vector3("scale", Vec3(1));
    // OneOf gives the position of the word in this list, which is cast straight to Shape, so the
    // list must keep the order of the enum.
    if (const Data* shape = data.Find("shape"))
        part.shape = static_cast<Shape>(shape->OneOf(
            {"none", "box", "bevel_box", "sphere", "cylinder", "cone", "capsule", "rock", "disc", "ground"}));
    part.size = data.Vector3("size", Vec3(1));
    part.shapeOffset = data.Vector3("offset", Vec3(0));
    part.shapeRotation = Euler(data.Vector3("turn", Vec3(0)));
    part.colour = data.Colour("colour", Color{});
    // Without a top colour the part has one colour from bottom to top. The shape must also be
    // known before the jitter below, whose default depends on it.
    part.topColour = data.Colour("top", part.colour);
    part.sides = data.Int("sides", 0);
    if (part.sides < 0 || part.sides > 64) data["sides"].Fail("sides are from 0 to 64");
    part.taper = data.Float("taper", 1);
    part.bevel = data.Float("bevel", part.bevel);
    part.jitter = data.Float("jitter", part.shape == Shape::Rock ? 0.2f : 0.f);
    part.darkenDown = data.Float("darken", part.darkenDown);
    part.outline = data.Bool("outline", false);
    part.emissive = data.Bool("emissive", false);
    if (const Data* nested = data.Find("model")) {
        part.model = nested->String();
        if (!IsPlainName(part.model) || !Content::Exists(PathOf(part.model))) nested->Fail("no model " + part.model);
        // This test must come before the Get below, which would otherwise read the same files
        // round and round without end. That Get reads the nested model now, so a fault in it shows
        // while its user is read.
        if (Reading().contains(part.model)) nested->Fail("model " + part.model + " contains itself");
        if (part.shape != Shape::None) nested->Fail("a part has a shape or a model, not both");
        Models::Get(part.model);
    }
    if (const Data* recolour = data.Find("recolour")) part.recolour = ReadRecolour(*recolour);
    if (part.shape == Shape::Ground) {
        if (!data.Has("ground")) data.Fail("a ground part needs its ground");
        part.ground = ReadGround(data["ground"]);
    } else if (data.Has("ground")) {
        data["ground"].Fail("only a ground part has a ground");
    }
    return part;
}

/// A part with `repeat: {count, turn, move}` stands for copies turned about the parent's up axis by `turn` degrees
/// and moved by `move` each.
void AddPart(const Data& data, ModelData& model) {
    const ModelPart part = ReadPart(data, model);
    const Data* repeat = data.Find("repeat");
    if (!repeat) {
        model.parts.push_back(part);
        return;
    }
    repeat->AllowOnly({"count", "turn", "move"});
    const int count = (*repeat)["count"].Int();
    if (count < 1 || count > 500) (*repeat)["count"].Fail("a count is from 1 to 500");
    const float turn = repeat->Float("turn", 0);
    const Vec3 move = repeat->Vector3("move", Vec3(0));
    // The move is added before the turn, so it is turned as well. With turn 90 and move [1, 0, 0],
    // copy 2 stands at the part's position plus 2 m along x, all turned by 180 degrees about the
    // parent's origin. Copy 0 is the part unchanged.
    for (int i = 0; i < count; ++i) {
        ModelPart copy = part;
        const Quat yaw = Yaw(turn * static_cast<float>(i));
        copy.position = yaw * (part.position + move * static_cast<float>(i));
        copy.rotation = yaw * part.rotation;
        // The first copy keeps the plain name, so a later part can still take it as parent; the
        // second is name#2.
        if (i > 0) copy.name = part.name + "#" + std::to_string(i + 1);
        model.parts.push_back(std::move(copy));
    }
}

// The 32-bit FNV-1a hash: the same name gives the same seed in every run and on every platform,
// which std::hash does not promise. The cast keeps the result independent of whether char is
// signed.
std::uint32_t SeedOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

}  // namespace

std::unique_ptr<ModelData> Models::FromData(const std::string& name, const Data& data) {
    data.AllowOnly({"seed", "base", "recolour", "parts"});
    auto model = std::make_unique<ModelData>();
    model->name = name;
    // The mask clears the top bit, so the default seed fits the int that passes through Int. A
    // variant gets its seed from its own name, not from its base.
    model->seed = static_cast<std::uint32_t>(data.Int("seed", static_cast<int>(SeedOf(name) & 0x7FFFFFFF)));
    // A variant takes the parts of its base with some colours replaced.
    if (const Data* base = data.Find("base")) {
        const std::string baseName = base->String();
        if (!IsPlainName(baseName) || !Content::Exists(PathOf(baseName))) base->Fail("no model " + baseName);
        if (Reading().contains(baseName)) base->Fail("model " + baseName + " contains itself");
        if (data.Has("parts")) data["parts"].Fail("a variant has a base or parts, not both");
        // The parts are copied, so recolouring them below leaves the cached base as it was.
        model->parts = Models::Get(baseName).parts;
        const auto pairs =
            data.Has("recolour") ? ReadRecolour(data["recolour"]) : std::vector<std::pair<Color, Color>>{};
        for (ModelPart& part : model->parts) {
            // Pairs work in turn on the colour reached so far: with [A, B] then [B, C], a part of
            // colour A ends as C. Only an exactly equal colour matches.
            for (const auto& [from, to] : pairs) {
                if (part.colour == from) part.colour = to;
                if (part.topColour == from) part.topColour = to;
            }
            // The colours of a nested model are not in this list of parts, so the pairs are handed
            // on, after those the part already had.
            if (!part.model.empty()) part.recolour.insert(part.recolour.end(), pairs.begin(), pairs.end());
        }
        return model;
    }
    if (data.Has("recolour")) data["recolour"].Fail("only a variant with a base has a recolouring");
    for (const Data& part : data["parts"].Items()) AddPart(part, *model);
    if (model->parts.empty()) data["parts"].Fail("a model needs a part");
    return model;
}

namespace Models {

// The reference stays valid while other models are added, since the map owns each model through a
// pointer and nothing is ever removed.
const ModelData& Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<ModelData>> models;
    if (auto found = models.find(name); found != models.end()) return *found->second;
    if (!IsPlainName(name)) throw StartError("no model named \"" + name + "\"");
    if (!Content::Exists(PathOf(name))) throw StartError("no model " + name + " (" + PathOf(name) + ")");
    Reading().insert(name);
    std::unique_ptr<ModelData> model;
    try {
        model = FromData(name, Content::Load(PathOf(name)));
    } catch (...) {
        // Without this, a second try after a failure would be taken for a model that contains
        // itself.
        Reading().erase(name);
        throw;
    }
    Reading().erase(name);
    return *models.emplace(name, std::move(model)).first->second;
}

}  // namespace Models
