/*
 * Loads named materials from asset documents and shares one instance per name within an engine. A
 * holder that wants to change its material goes through own, which separates it from the shared
 * instance first.
 */
#include "platform/render/material.h"

#include <map>

#include "platform/base/text.h"
#include "platform/data/assets.h"
#include "platform/data/document.h"
#include "platform/scene/engine.h"

namespace ashfall {
namespace {

/// Materials change as the game runs, so each engine starts with fresh ones.
struct MaterialLibrary : System {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

// Keys left out keep the defaults of a new Material, and unknown keys are refused.
Material read_material(const Node& document) {
    if (document.children.size() != 1 || document.children.front().keyword != "material")
        document.fail("must hold one material line");
    const Node& line = document.children.front();
    line.allow_only({"color", "blend", "rim", "behind"});
    Material material;
    material.color = line.get("color", material.color);
    material.blend = line.get("blend", material.blend);
    material.rim = line.get("rim", material.rim);
    material.behind = line.get("behind", material.behind);
    for (std::size_t i = 0; i < line.arguments.size(); ++i) {
        // Each bare word selects a pointer to a bool member, which is then set, so a new flag
        // needs just another entry.
        material.*line.argument(i).choice<bool Material::*>({{"unlit", &Material::unlit},
                                                             {"flat", &Material::flat},
                                                             {"two_sided", &Material::two_sided},
                                                             {"through_walls", &Material::through_walls}}) =
            true;
    }
    return material;
}

}  // namespace

// The reference points into the map, so filling it stores the material. If loading throws, the
// slot stays null and the next call tries again.
std::shared_ptr<Material> Material::shared(std::string_view name) {
    std::shared_ptr<Material>& material = engine().system<MaterialLibrary>().materials[std::string(name)];
    if (!material) material = read_material(load_document(format("{}.material", name))).copy();
    return material;
}

// The library keeps a reference too, so a material from shared counts at least 2 and is copied. A
// count of 1 is used as it is, and null gets a default material.
Material& Material::own(std::shared_ptr<Material>& held) {
    if (held.use_count() != 1) held = held ? held->copy() : std::make_shared<Material>();
    return *held;
}

// Empty text means no material. Checking that the asset exists first lets the error point at the
// value.
void read_value(const Value& value, std::shared_ptr<Material>& material) {
    if (!value.text().empty() && !asset_exists(format("{}.material", value.text())))
        value.fail("is not a material");
    material = value.text().empty() ? nullptr : Material::shared(value.text());
}

void read_value(const Value& value, Blend& blend) {
    blend = value.choice<Blend>(
        {{"opaque", Blend::opaque}, {"alpha", Blend::alpha}, {"additive", Blend::additive}});
}

}  // namespace ashfall
