/*
 * Follows a model from YAML text to triangles: the text is read into a ModelData with its list of
 * parts, and that is built into a Mesh. The first tests check reading, with its errors, part order
 * and variants; the later ones check the geometry, mostly by counting triangles or scanning
 * vertices. Small models are written inline, while others such as the tree, the worker and the
 * island come from the content, so a change to those files can fail a test here. Building makes a
 * new mesh at each call, whereas getting one goes through the shared cache.
 */
#include <gtest/gtest.h>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/render/Mesh.h"
#include "platform/render/Models.h"

namespace {

// The path given to Parse is the one the error messages name, so the expected places below must
// match it.
std::unique_ptr<ModelData> Read(const std::string& yaml) {
    return Models::FromData("sample", Content::Parse(yaml, "models/sample.yaml"));
}

/// The text of the error that reading gives, or "" when it reads.
std::string ErrorOf(const std::string& yaml) {
    try {
        // Only a StartError counts as a proper report; another exception passes through and fails
        // the test.
        Read(yaml);
    } catch (const StartError& error) {
        return error.what();
    }
    return "";
}

// The fields land inside a one-line map after the name: "shape: box, sides: 5" becomes {name: p,
// shape: box, sides: 5}. The model is copied out of its pointer, so a test can change it.
ModelData OnePart(const std::string& fields) { return *Read("parts:\n  - {name: p, " + fields + "}\n"); }

}  // namespace

TEST(Models, BadFilesTellFileLineAndReason) {
    struct Case {
        const char* yaml;
        const char* where;  // the file and line
        const char* reason;
    };
    const Case cases[] = {
        {"parts:\n  - {name: a, shape: pyramid}\n", "models/sample.yaml:2", "pyramid"},
        {"parts:\n  - {name: a}\n  - {name: b, parent: c}\n", "models/sample.yaml:3", "no earlier part named c"},
        {"parts:\n  - {name: b, parent: b}\n", "models/sample.yaml:2", "no earlier part named b"},
        {"parts:\n  - {name: a}\n  - {name: a}\n", "models/sample.yaml:3", "a second part named a"},
        {"parts:\n  - {name: a, colur: FF0000}\n", "models/sample.yaml:2", "colur"},
        {"parts:\n  - {name: a, model: no_such_model}\n", "models/sample.yaml:2", "no model no_such_model"},
        {"parts:\n  - {name: a, model: ../secrets}\n", "models/sample.yaml:2", "no model ../secrets"},
        {"parts:\n  - {name: a, shape: ground}\n", "models/sample.yaml:2", "needs its ground"},
        {"parts:\n  - {name: a, shape: box, ground: {outline: [[0, 0], [1, 0], [0, 1]]}}\n", "models/sample.yaml:2",
         "only a ground part"},
        {"parts:\n  - name: a\n    shape: ground\n    ground: {outline: [[0, 0], [1, 0]]}\n", "models/sample.yaml:4",
         "three points"},
        {"parts:\n  - {name: a, model: tree, recolour: [[FF0000]]}\n", "models/sample.yaml:2", "pair"},
        {"parts:\n  - {name: a, sides: 99}\n", "models/sample.yaml:2", "sides"},
        {"parts:\n  - {name: a, repeat: {count: 0}}\n", "models/sample.yaml:2", "count"},
        {"parts:\n  - {name: a, shape: box, model: tree}\n", "models/sample.yaml:2", "not both"},
        {"parts: []\n", "models/sample.yaml:1", "needs a part"},
        {"base: no_such_model\n", "models/sample.yaml:1", "no model no_such_model"},
        {"base: tree\nparts: []\n", "models/sample.yaml:2", "not both"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.yaml);
        // Place and reason are looked for separately anywhere in the message, so the wording round
        // them may change.
        EXPECT_NE(error.find(c.where), std::string::npos) << c.yaml << "gave: " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.yaml << "gave: " << error;
    }
}

TEST(Models, UnknownOrUnsafeNamesThrow) {
    // A name that is a path is refused like an unknown one, even where it leads back to a model
    // that exists.
    for (const char* name : {"no_such_model", "../content/models/tree", "/etc/passwd", ""}) {
        EXPECT_THROW(Models::Get(name), StartError) << name;
    }
    EXPECT_EQ(&Models::Get("tree"), &Models::Get("tree")) << "read once";
}

TEST(Models, PartsComeParentFirstWithTheirPoses) {
    const auto model = Read(
        "parts:\n"
        "  - {name: hip, position: [0, 1, 0]}\n"
        "  - {name: leg, parent: hip, shape: bevel_box, size: [0.4, 0.8, 0.4], offset: [0, -0.4, 0], outline: true}\n"
        "  - {name: stone, shape: rock, repeat: {count: 4, turn: 90}, position: [0, 0, 2]}\n");
    // Hip, leg and four stones make six. A repeated part takes one slot for each copy, so the
    // stones hold the indices 2 to 5.
    ASSERT_EQ(model->parts.size(), 6u);
    EXPECT_EQ(model->Find("leg"), 1);
    EXPECT_EQ(model->parts[1].parent, 0);
    EXPECT_EQ(model->parts[1].shape, Shape::BevelBox);
    EXPECT_TRUE(model->parts[1].outline);
    EXPECT_FLOAT_EQ(model->parts[2].jitter, 0.2f) << "rocks are jittered unless told";
    // The copies turn about the up axis: the second is a quarter turn on, toward x.
    EXPECT_EQ(model->parts[3].name, "stone#2");
    EXPECT_NEAR(model->parts[3].position.x, 2, 1e-5f);
    EXPECT_NEAR(model->parts[3].position.z, 0, 1e-5f);
    // The third stone has turned by 180 degrees, from (0, 0, 2) to (0, 0, -2).
    EXPECT_NEAR(model->parts[4].position.z, -2, 1e-5f);
}

TEST(Models, AVariantRecoloursItsBase) {
    const ModelData& tree = Models::Get("tree");
    const ModelData& autumn = Models::Get("tree_autumn");
    ASSERT_EQ(autumn.parts.size(), tree.parts.size());
    // The variant keeps the parts in the order of its base, so an index found in the tree serves
    // for both.
    const int crown = tree.Find("crown");
    EXPECT_EQ(tree.parts[crown].colour, Color::Hex(0x2F9A45));
    EXPECT_EQ(autumn.parts[crown].colour, Color::Hex(0xE8792B));
    EXPECT_EQ(autumn.parts[crown].topColour, Color::Hex(0xFFC843));
    // A colour that the variant does not replace stays as it is in the base.
    EXPECT_EQ(autumn.parts[tree.Find("trunk")].colour, tree.parts[tree.Find("trunk")].colour);
}

TEST(Models, EveryModelOfTheContentReads) {
    for (const std::string& path : Content::List("models")) {
        // Cuts out the name between the last slash and the extension; the 6 stands for the slash
        // and the five characters of ".yaml". For "models/tree.yaml" the length is 16 and the
        // slash is at 6, which leaves 16 - 6 - 6 = 4 characters, "tree".
        const std::string name = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 6);
        EXPECT_NO_THROW(Meshes::Get(Models::Get(name))) << path;
        EXPECT_GT(Meshes::Get(Models::Get(name)).Triangles(), 0) << path;
    }
}

TEST(Meshes, ShapesHaveTheirFacets) {
    struct Case {
        const char* fields;
        int triangles;
    };
    // A cap with n corners takes n - 2 triangles. A cylinder has two for each side and two caps,
    // so five sides give 10 + 6 = 16; a cone has one for each side and one cap, so seven give 7 +
    // 5 = 12.
    for (const Case& c : {Case{"shape: box", 12}, Case{"shape: bevel_box", 44}, Case{"shape: cylinder", 8 * 2 + 6 * 2},
                          Case{"shape: cylinder, sides: 5", 5 * 2 + 3 * 2}, Case{"shape: cone, sides: 7", 7 + 5},
                          Case{"shape: sphere", 80}, Case{"shape: sphere, sides: 2", 320}, Case{"shape: rock", 20},
                          Case{"shape: disc", 10}, Case{"shape: none", 0}}) {
        EXPECT_EQ(Meshes::Build(OnePart(c.fields)).Triangles(), c.triangles) << c.fields;
    }
}

TEST(Meshes, UndersidesAreDarkerAndJitterRepeats) {
    const ModelData box = OnePart("shape: box, colour: 808080, darken: 0.2");
    const Mesh mesh = Meshes::Build(box);
    // The start values lie at the wrong ends, so the first vertex found on either level replaces
    // them.
    float top = 0, bottom = 1;
    for (const MeshVertex& v : mesh.vertices) {
        if (v.position.y > 0.4f) top = std::max(top, v.colour.r);
        if (v.position.y < -0.4f) bottom = std::min(bottom, v.colour.r);
    }
    // The two levels are compared with each other and not with the given grey: darken 0.2 leaves
    // the underside 80 % of the top.
    EXPECT_NEAR(bottom, top * 0.8f, 1e-4f);
    const ModelData rock = OnePart("shape: rock, colour: 8E97AE");
    const Mesh a = Meshes::Build(rock), b = Meshes::Build(rock);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    EXPECT_EQ(a.vertices[7].position, b.vertices[7].position) << "the same model jitters the same way";
    ModelData other = rock;
    // The seed alone drives the jitter here, as all else in the copy is equal.
    other.seed += 1;
    EXPECT_NE(Meshes::Build(other).vertices[7].position, a.vertices[7].position) << "another seed, another rock";
}

TEST(Meshes, NestedModelsRideTheirHostPartRecoloured) {
    const auto model = Read(
        "parts:\n"
        "  - {name: base, shape: box}\n"
        "  - {name: top, parent: base, position: [0, 2, 0], model: tree, recolour: [[2F9A45, 123456]]}\n");
    const Mesh mesh = Meshes::Build(*model);
    const Mesh tree = Meshes::Build(Models::Get("tree"));
    // The host part has no shape of its own, so only the box adds its 12 triangles to those of the
    // tree.
    EXPECT_EQ(mesh.Triangles(), 12 + tree.Triangles());
    int onTop = 0, recoloured = 0;
    for (const MeshVertex& v : mesh.vertices) {
        // Nested vertices carry the index of their host part, not one from the tree, so a pose of
        // that part moves the whole tree.
        if (v.part == 1) ++onTop;
        // Shading scales the channels together, so the new colour 123456 is known by the ratio of
        // blue to red, 0x56 / 0x12 or about 4.78, and not by its exact values.
        if (std::abs(v.colour.b - 0x56 / 255.f * v.colour.r / (0x12 / 255.f)) < 1e-3f) ++recoloured;
    }
    EXPECT_EQ(onTop, tree.Triangles() * 3);
    EXPECT_GT(recoloured, 0);
    EXPECT_NEAR(mesh.boundsMax.y, 2 + tree.boundsMax.y, 1e-3f);
}

TEST(Meshes, OutlinedPartsGetAHull) {
    const Mesh mesh = Meshes::Build(OnePart("shape: bevel_box, size: [1, 2, 1], outline: true"));
    ASSERT_EQ(mesh.hull.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.hull.size(); ++i) {
        // Hull vertex i belongs to mesh vertex i. The box is centred on the origin, so being
        // pushed outward means lying further from it.
        EXPECT_GT(Length(mesh.hull[i].position), Length(mesh.vertices[i].position)) << "pushed outward";
    }
    EXPECT_TRUE(Meshes::Build(OnePart("shape: box")).hull.empty());
}

TEST(Meshes, GroundIsClippedToItsOutlineAndPainted) {
    const auto model = Read(
        "parts:\n"
        "  - name: land\n"
        "    shape: ground\n"
        "    size: [1, 0.5, 1]\n"
        "    colour: 00FF00\n"
        "    ground: {cell: 0.5, outline: [[-4, -4], [4, -4], [4, 4], [-4, 4]], path: FF0000, paths: [[0, 0, 1]]}\n");
    const Mesh mesh = Meshes::Build(*model);
    int path = 0, cliff = 0, tops = 0;
    for (const MeshVertex& v : mesh.vertices) {
        // The outline ends at 4; the rest is room for the wobbling edge and for the cliff that
        // hangs outside it.
        EXPECT_LE(std::abs(v.position.x), 4.8f);
        EXPECT_LE(std::abs(v.position.z), 4.8f);
        if (v.position.y < -0.01f) ++cliff;
        // Red over green marks the path on the green land; the height limit keeps to the top
        // surface.
        if (v.position.y > -0.001f && v.colour.r > 0.5f && v.colour.g < 0.5f) {
            ++path;
            EXPECT_LT(Length(Flat(v.position)), 1.6f) << "the painted patch stays near its centre";
        }
        // The flat top casts no shadow; the cliff does, on the shore below.
        const int shadowless = v.normal.y > 0.999f ? kVertexShadowless : 0;
        // The flags must match exactly, so another bit set on a ground vertex would fail too.
        EXPECT_EQ(v.flags, kVertexGround | shadowless);
        if (shadowless) ++tops;
    }
    EXPECT_GT(tops, 0);
    EXPECT_GT(path, 0);
    EXPECT_GT(cliff, 0) << "a cliff hangs from the edge";
    // The distance is negative inside the outline and positive outside. Measured to the straight
    // edge at 4 it would be -4 and 5, and the limits allow the wobble up to a metre.
    EXPECT_LT(Meshes::GroundDistance(*model->parts[0].ground, {0, 0}, 1), -3);
    EXPECT_GT(Meshes::GroundDistance(*model->parts[0].ground, {9, 0}, 1), 4);
}

TEST(Meshes, LandUnderHigherLandIsLeftOut) {
    // A meadow on a wide beach; a shelf floating too high for its cliff to hide what lies under it.
    auto land = [](const char* high) {
        return Read(std::string("parts:\n"
                                "  - name: beach\n"
                                "    shape: ground\n"
                                "    position: [0, -0.5, 0]\n"
                                "    ground: {cell: 0.5, outline: [[-8, -8], [8, -8], [8, 8], [-8, 8]]}\n"
                                "  - name: meadow\n"
                                "    shape: ground\n"
                                "    position: [0, ") +
                    high +
                    ", 0]\n"
                    "    size: [1, 0.6, 1]\n"
                    "    ground: {cell: 0.5, outline: [[-4, -4], [4, -4], [4, 4], [-4, 4]]}\n");
    };
    // Counts the beach's upward facing vertices in a square round the origin. The larger of |x|
    // and |z| is used since both outlines are squares.
    auto beachTops = [](const Mesh& mesh, float within) {
        int tops = 0;
        for (const MeshVertex& v : mesh.vertices) {
            const bool beach = v.part == 0 && v.normal.y > 0.999f;
            if (beach && std::max(std::abs(v.position.x), std::abs(v.position.z)) < within) ++tops;
        }
        return tops;
    };
    const Mesh covered = Meshes::Build(*land("0"));
    // A square of 2.5 stays well inside the meadow's edge at 4, so its wobble does not matter.
    EXPECT_EQ(beachTops(covered, 2.5f), 0) << "under the meadow";
    // The difference leaves the ring from 4.5 outward, which the meadow does not reach.
    EXPECT_GT(beachTops(covered, 9) - beachTops(covered, 4.5f), 0) << "the beach round it stays";
    const Mesh floating = Meshes::Build(*land("1"));
    EXPECT_GT(beachTops(floating, 2.5f), 0) << "seen under the shelf";
}

TEST(Meshes, TheFarDetailHasFewerFacetsOnTheSameJointsAndNearlyTheSameBounds) {
    const ModelData& worker = Models::Get("worker");
    const Mesh& near = Meshes::Get(worker);
    const Mesh& far = Meshes::Get(worker, {}, Meshes::Detail::Far);
    EXPECT_LT(far.Triangles(), near.Triangles() * 3 / 4);
    EXPECT_LT(far.hull.size(), near.hull.size());
    // Equal joints let one set of poses serve both details.
    ASSERT_EQ(far.restJoints.size(), near.restJoints.size());
    EXPECT_LT(Length(far.boundsMin - near.boundsMin), 0.08f);
    EXPECT_LT(Length(far.boundsMax - near.boundsMax), 0.08f);
    struct Case {
        const char* part;
        bool coarser;
    };
    // Small curved or bevelled shapes lose facets. The sphere of 3 m keeps its own, as coarser
    // ones would show, and a plain box has none to spare.
    for (const Case& c : {Case{"shape: sphere, size: [0.4, 0.4, 0.4]", true},
                          Case{"shape: cylinder, size: [0.3, 1, 0.3], sides: 10", true},
                          Case{"shape: bevel_box, size: [0.5, 0.5, 0.5]", true},
                          Case{"shape: sphere, size: [3, 3, 3]", false}, Case{"shape: box", false}}) {
        SCOPED_TRACE(c.part);
        const ModelData model = OnePart(c.part);
        const int nearTriangles = Meshes::Build(model).Triangles();
        const int farTriangles = Meshes::Build(model, {}, Meshes::Detail::Far).Triangles();
        if (c.coarser) {
            EXPECT_LT(farTriangles, nearTriangles);
        } else {
            EXPECT_EQ(farTriangles, nearTriangles);
        }
    }
}

TEST(Meshes, TheSeaMeasuresTheSameShoreAsTheLandHas) {
    const ModelData& island = Models::Get("island");
    const Mesh& mesh = Meshes::Get(island);
    for (std::size_t part = 0; part < island.parts.size(); ++part) {
        const ModelPart& ground = island.parts[part];
        ASSERT_TRUE(ground.ground);
        // Starts far below any real distance, so the first vertex on top replaces it.
        float furthest = -1e9f;
        int tops = 0;
        for (const MeshVertex& v : mesh.vertices) {
            // The top of this part; its cliff hangs outside the edge.
            if (v.part != static_cast<float>(part) || v.position.y < -1e-4f) continue;
            ++tops;
            // The seed shapes the wobble of the edge, so it must be the one this part was built
            // with. The mesh's x and z go in as they are, with no part position taken off.
            furthest = std::max(furthest, Meshes::GroundDistance(*ground.ground, {v.position.x, v.position.z},
                                                                 Meshes::GroundSeed(island, part)));
        }
        // Makes sure that enough of the top was scanned for the furthest point to mean something.
        EXPECT_GT(tops, 1000);
        // Facets cut the wobbling edge along straight lines, so a little land may stick out between two cuts.
        EXPECT_LT(furthest, 0.3f) << ground.name << ": no land lies beyond the edge the sea measures";
        EXPECT_GT(furthest, -0.05f) << ground.name << ": the land reaches that edge";
    }
}
