/*
 * Sorts the lines of a scenery document: field and weather lines are read here, and everything
 * else is handed on as a model. Looks are matched to weathers by name once the model is built.
 */
#include "source.h"

#include <algorithm>

#include "platform/render/model/model_reader.h"

namespace ashfall {

ScenerySource::ScenerySource(const Node& document) {
    Node shapes{.keyword = document.keyword, .file = document.file};
    for (const Node& line : document.children) {
        if (line.keyword == "field") {
            line.allow_only({"from", "to", "texels"});
            // Corners may come in any order, and further field lines enlarge the same box.
            field.include(line.require("from").as<Vec3>());
            field.include(line.require("to").as<Vec3>());
            ground_texels = line.get("texels", ground_texels);
        } else if (line.keyword == "weather") {
            const auto name = line.argument(0).as<std::string>();
            // A repeated name reads into the weather it already has, so only different names count
            // towards the limit.
            auto weather = std::ranges::find(weathers, name, &Weather::name);
            if (weather == weathers.end()) weather = weathers.insert(weather, {name});
            if (weathers.size() > most_weathers) line.fail("the scenery has too many weathers");
            weather->climate.read(line);
        } else {
            shapes.children.push_back(line);
        }
    }
    const Vec3 size = field.size();
    if (std::min({size.x, size.y, size.z}) < 1 || weathers.empty())
        document.fail("scenery needs a field and a weather");

    model = build_model(shapes);
    // A weather without a look of its own takes look 0.
    for (Weather& weather : weathers) weather.look = model.find_look(weather.name).value_or(0);
}

// Sums the cross products of a fan of triangles, so larger ones weigh more. The face needs some
// area, for a zero sum has no direction.
Vec3 flat_normal(std::span<const ModelData::Corner> corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum +=
            cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return normalize(sum);
}

Vec3 centre_of(std::span<const ModelData::Corner> corners) {
    Vec3 sum;
    for (const ModelData::Corner& corner : corners) sum += corner.position;
    return sum / static_cast<float>(corners.size());
}

}  // namespace ashfall
