/*
 * Checks how model text becomes faces, bones and looks, how a built model is cut in two, and how
 * its bones live on as scene objects. Most tests pass text through build and inspect the ModelData
 * directly, with volume_of as a single number that shows missing or inward faces. The tests of
 * pieces and bones also write assets, since those models are found by name. Looks are addressed by
 * index, 0 being the plain one and the declared ones following in order.
 */
#include "platform/render/model.h"

#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/render/model/model_reader.h"
#include "platform/render/model/model_split.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Models = EngineTest;

// The name given here is what error messages quote, and the test of mistakes looks for it.
ModelData build(std::string_view text) {
    return build_model(parse_document(text, "test.model"));
}

/// Negative when the faces look inwards, and off when some are missing.
float volume_of(const ModelData& model) {
    float volume = 0;
    for (const ModelData::Face& face : model.faces) {
        const auto corners = model.corners_of(face);
        // Each face is fanned into triangles from its first corner, and each triangle adds the
        // signed volume of the tetrahedron it forms with the origin. The sum is the true volume
        // only for a closed surface. A face whose plane passes through the origin adds 0, so the
        // solids under test are placed away from it.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            volume += dot(corners[0].position, cross(corners[i - 1].position, corners[i].position)) / 6;
        }
    }
    return volume;
}

constexpr std::string_view two_bones = R"(
bone upper
  bone lower at=0,2,0
loft sides=4 at=3,1,5
  ring 0 bone=upper
  ring 2 bone=upper,lower
  ring 5 bone=lower
)";

TEST_F(Models, BothHalvesOfASplitModelAreClosedAndKeepToTheirOwnBones) {
    const auto whole = std::make_shared<const ModelData>(build(two_bones));
    const SplitModel& halves = split_model(whole, 2, {});
    // With sides=4 the loft is 1 by 1 across, so cutting at ring 2, where both bones meet, leaves
    // lengths of 2 and 3 and the same volumes. A cut left open would spoil these numbers. Bone 1
    // is upper and bone 2 is lower.
    EXPECT_NEAR(volume_of(*halves.stump), 2, 0.01f);
    EXPECT_NEAR(volume_of(*halves.piece), 3, 0.01f);
    EXPECT_TRUE(halves.stump->bones[2].bounds.is_empty());
    EXPECT_TRUE(halves.piece->bones[1].bounds.is_empty());
}

TEST_F(Models, ACutInUseIsSharedAndTheCutsOfALongSessionAreForgotten) {
    const auto whole = std::make_shared<const ModelData>(build(two_bones));
    // Taken by value, so its pointers keep both halves alive through the loop below. The loop
    // itself keeps only weak pointers, and each of its colours differs, so no cut can reuse an
    // earlier one.
    const SplitModel held = split_model(whole, 2, {});
    EXPECT_EQ(split_model(whole, 2, {}).piece, held.piece);

    // Each shot cuts in a colour of its own, and its halves are let go when its mission ends.
    std::vector<std::weak_ptr<const ModelData>> let_go;
    for (int cut = 1; cut <= 1000; ++cut) {
        const SplitModel& halves = split_model(whole, 2, Color{static_cast<float>(cut) / 1000, 0, 0});
        let_go.emplace_back(halves.piece);
        let_go.emplace_back(halves.stump);
    }
    const auto kept = std::ranges::count_if(let_go, [](const auto& half) { return !half.expired(); });
    EXPECT_LE(kept, 40);
    EXPECT_EQ(split_model(whole, 2, {}).piece, held.piece);
}

TEST_F(Models, AWashFadesAColourInItsOwnLookAndThoseThatStartFromIt) {
    const ModelData model = build(R"(
palette cloth=#ff0000
look worn
  wash cloth to=#0000ff share=0.25
look ruined from=worn
  wash cloth to=#000000 share=0.5
box size=1 color=cloth
)");
    const std::vector<Paint>& paints = model.surfaces.front().paints;
    EXPECT_EQ(paints[0].color, (Color{1, 0, 0}));
    EXPECT_EQ(paints[1].color, (Color{0.75f, 0, 0.25f}));
    // This look starts from the worn colour, not from the palette: half of (0.75, 0, 0.25) towards
    // black. Shares of a half and a quarter are exact in floats, so plain equality works.
    EXPECT_EQ(paints[2].color, (Color{0.375f, 0, 0.125f}));
}

TEST_F(Models, SolidsAreClosedAndFaceOutwardsHoweverTheyAreWritten) {
    // Volumes worked by hand. A taper to 0 makes a pyramid, 1 * 3 * 1 / 3 = 1, and shear leaves
    // that unchanged. The L shape has an area of 3 and a depth of 2, and is written once in each
    // winding. The negative scale and the mirror would turn faces inwards if their order were not
    // corrected.
    const std::vector<std::pair<std::string_view, float>> cases = {
        {"box size=1,2,3", 6},
        {"box from=1,1,1 to=0,0,-1 scale=-1,1,1", 2},
        {"box size=2 bevel=0.1", 7.885f},
        {"box size=1,3,1 taper=0 shear=2,0", 1},
        {"cylinder radius=0.5 from=0,0,0 to=3,4,0 sides=4", 5},
        {"cone radius=0.5 height=3 axis=x sides=4", 1},
        {"sphere radius=1 sides=64", 4.19f},
        {"lathe 1,2 1,0 sides=4", 8},
        {"extrude 0,0 2,0 2,1 1,1 1,2 0,2 depth=2", 6},
        {"extrude 0,2 1,2 1,1 2,1 2,0 0,0 depth=2 axis=x", 6},
        {"loft sides=4 axis=z\n  ring 2 size=1,3\n  ring 0", 6},
        {"tube 0,0,0 0,2,0 0,4,0 radius=0.5", 4},
        {"mirror\n  row 3 step=0,0,2 spin=0,40,0\n    box size=1 at=2,0,0", 6},
    };
    for (const auto& [text, volume] : cases) {
        // Every line break gains two spaces so that nested lines stay nested inside the group.
        EXPECT_NEAR(volume_of(build("group at=3,-2,5\n  " + replace_all(text, "\n", "\n  "))), volume, 0.02f)
            << text;
    }
}

TEST_F(Models, AMistakeIsNamedWithItsLine) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"blob size=1", "has no \"blob\""},
        {"box sise=1", "takes no sise="},
        {"box size=1 color=mauve", "is not in the palette"},
        {"box size=1 bone=tail", "is not a bone declared above"},
        {"box size=1 only=ghost", "is not a look"},
        {"cylinder radius=1 height=1 sides=2", "sides= runs from 3"},
        {"loft", "needs at least two rings"},
        {"text \"a#b\" height=1", "no lettering for '#'"},
        {"piece nothing", "neither a part nor a model"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { build("box size=1\n" + std::string(mistake.first)); },
                    ThrowsMessage<DataError>(
                        testing::AllOf(HasSubstr("test.model:2"), HasSubstr(std::string(mistake.second)))));
    }
    EXPECT_THAT([] { build("part knot\n  piece knot\npiece knot"); },
                ThrowsMessage<DataError>(HasSubstr("a piece of itself")));
}

TEST_F(Models, LooksSwapColoursAndPartsAndAPieceTakesThePaletteItIsGiven) {
    write_asset("models/cap.model",
                "palette cloth=#0000ff\nlook dead\n  palette cloth=#000080\nplane size=1 color=cloth");
    const ModelData model = build(R"(
palette skin=#ff0000
look dead
  palette skin=#00ff00
look burnt from=dead
plane size=1 color=skin
plane size=1 only=dead
piece cap
piece cap
  palette cloth=skin
)");
    const auto color = [&](int face, std::string_view look) {
        return model.paint_at(model.faces.at(face), model.corners.front(), model.find_look(look).value())
            .color;
    };
    EXPECT_EQ(color(0, ""), (Color{1, 0, 0}));
    EXPECT_EQ(color(0, "burnt"), (Color{0, 1, 0}));
    // The base look has three planes of two triangles; the plane with only=dead adds two more in
    // burnt, which starts from dead.
    EXPECT_EQ(model.triangle_count(0), 6u);
    EXPECT_EQ(model.triangle_count(*model.find_look("burnt")), 8u);
    EXPECT_NEAR(color(2, "dead").b, 0.5f, 0.01f);
    // The palette handed to the piece wins over the cap's own dead look: cloth follows skin to
    // green, while the cap before it turns to its own #000080.
    EXPECT_EQ(color(3, "dead"), (Color{0, 1, 0}));
}

TEST_F(Models, BonesAreObjectsThatCarryTheModelAndOutlastASwap) {
    write_asset("models/tall.model", "bone hips at=0,3,0\n  box size=1 at=0,3,0");
    load("object figure at=10,0,0\n  Model model=sampler\n  child LeftArm\n    object watch");
    const Ref<Object> figure = find_object("figure");
    const Ref<Model> model = figure->component<Model>();
    const Ref<Object> watch = figure->find("hips/chest/LeftArm/watch");
    ASSERT_TRUE(watch);
    EXPECT_NEAR(distance(watch->position(), {9.78f, 1.48f, 0}), 0, 1e-4f);

    figure->find("hips/chest/head")->move_by({0, 5, 0});
    EXPECT_NEAR(model->bounds().max.y, 6.97f, 0.01f);
    // The copy has to take over the moved head as well, not the pose the model file gives.
    EXPECT_NEAR(duplicate(*figure)->component<Model>()->bounds().max.y, 6.97f, 0.01f);
    figure->find("hips/chest/head")->set_active(false);
    EXPECT_LT(model->bounds().max.y, 1.7f);

    model->set_model("tall");
    // The new model has no LeftArm, yet the watch survives. A single child shows that the old
    // bones do not pile up beside the new ones.
    EXPECT_EQ(figure->child_count(), 1);
    EXPECT_NEAR(watch->position().y, 3.48f, 1e-4f);
}

TEST_F(Models, EveryModelAndMaterialBuilds) {
    for (const std::string& name : list_assets("models", ".model")) guarded(name, [&] { load_model(name); });
    for (const std::string& name : list_assets("materials", ".material"))
        guarded(name, [&] { Material::shared("materials/" + name); });
}

}  // namespace
}  // namespace ashfall
