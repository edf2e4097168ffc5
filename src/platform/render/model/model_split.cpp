#include "platform/render/model/model_split.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/base/process_state.h"

namespace ashfall {
namespace {

using Corner = ModelData::Corner;
using Face = ModelData::Face;

constexpr ModelData::LookSet every_look = ~0u;

/// An edge on the rim of the cut, running the way it does round its face on the piece.
struct Edge {
    Corner from;
    Corner to;
};

/// Faces share no corners, so their edges are matched by place.
std::array<float, 6> place_of(const Corner& from, const Corner& to) {
    return {from.position.x, from.position.y, from.position.z, to.position.x, to.position.y, to.position.z};
}

class Splitter {
public:
    Splitter(const ModelData& whole, int joint) : whole_(whole), joint_(joint) {
        for (const ModelData::Bone& bone : whole.bones) {
            const auto index = static_cast<int>(comes_off_.size());
            comes_off_.push_back(index == joint || (index > joint && comes_off_[bone.parent]));
        }
        find_rim();
    }

    std::shared_ptr<const ModelData> half(bool is_piece, Color infill) const {
        ModelData half{.looks = whole_.looks,
                       .bones = whole_.bones,
                       .surfaces = whole_.surfaces,
                       .has_glass = whole_.has_glass};
        for (ModelData::Bone& bone : half.bones) bone.bounds = {};
        for (const Face& face : whole_.faces) {
            if (comes_off(face) == is_piece) add_face(half, is_piece, face, whole_.corners_of(face));
        }
        add_cap(half, is_piece, infill);
        return std::make_shared<const ModelData>(std::move(half));
    }

private:
    bool comes_off(const Face& face) const {
        float pull = 0;
        for (const Corner& corner : whole_.corners_of(face)) {
            if (comes_off_[corner.skin.bone]) pull += 1 - corner.skin.share;
            if (comes_off_[corner.skin.other]) pull += corner.skin.share;
        }
        return 2 * pull > static_cast<float>(face.count);
    }

    template <class Visitor>
    void visit_edges(bool of_piece, Visitor visitor) const {
        for (const Face& face : whole_.faces) {
            if (comes_off(face) != of_piece || whole_.surfaces[face.surface].looks != every_look) continue;
            const auto corners = whole_.corners_of(face);
            for (std::size_t i = 0; i < corners.size(); ++i)
                visitor(corners[i], corners[(i + 1) % corners.size()]);
        }
    }

    void find_rim() {
        std::map<std::array<float, 6>, Edge> of_piece;
        visit_edges(true, [&](const Corner& from, const Corner& to) {
            of_piece.emplace(place_of(from, to), Edge{from, to});
        });
        visit_edges(false, [&](const Corner& from, const Corner& to) {
            if (const auto twin = of_piece.find(place_of(to, from)); twin != of_piece.end())
                rim_.push_back(twin->second);
        });
    }

    /// A bone of the other half is replaced by this half's bone at the cut.
    std::uint8_t own_bone(std::uint8_t bone, bool is_piece) const {
        if (comes_off_[bone] == is_piece) return bone;
        return static_cast<std::uint8_t>(is_piece ? joint_ : whole_.bones[joint_].parent);
    }

    void add_face(ModelData& half, bool is_piece, Face face, std::span<const Corner> corners) const {
        face.first = static_cast<std::uint32_t>(half.corners.size());
        half.faces.push_back(face);
        for (Corner corner : corners) {
            corner.skin.bone = own_bone(corner.skin.bone, is_piece);
            corner.skin.other = own_bone(corner.skin.other, is_piece);
            half.corners.push_back(corner);
            half.bounds.include(corner.position);
            half.bones[corner.skin.bone].bounds.include(corner.position);
            half.bones[corner.skin.other].bounds.include(corner.position);
        }
    }

    /// A fan from the rim to its middle, where the colour pales to bone.
    void add_cap(ModelData& half, bool is_piece, Color infill) const {
        const Paint flesh{.color = infill, .sheen = 0.3f, .vary = 0.2f};
        const Paint marrow{.color = blend(infill, Color(), 0.35f)};
        const auto surface = static_cast<std::uint32_t>(half.surfaces.size());
        half.surfaces.push_back(
            {std::vector(half.looks.size(), flesh), std::vector(half.looks.size(), marrow), every_look});

        const auto joint = static_cast<std::uint8_t>(joint_);
        Corner middle{.skin = {joint, joint, 0}, .fade = 1};
        for (const Edge& edge : rim_) middle.position += edge.from.position / static_cast<float>(rim_.size());

        float chance = 1;
        for (const Edge& edge : rim_) {
            std::array fan{edge.from, edge.to, middle};
            if (is_piece) std::swap(fan[0], fan[1]);
            fan[0].fade = fan[1].fade = 0;
            const Vec3 normal =
                normalized(cross(fan[1].position - fan[0].position, fan[2].position - fan[0].position));
            for (Corner& corner : fan) corner.normal = normal;
            add_face(half, is_piece, {.count = 3, .surface = surface, .chance = chance = -chance}, fan);
        }
    }

    const ModelData& whole_;
    int joint_;
    std::vector<bool> comes_off_;  // For each bone.
    std::vector<Edge> rim_;
};

/// Persons are cut where the shots land, so the cuts of a long session have no end. Those in use stay, as
/// do the latest few of the rest, in case the same cut comes again soon.
constexpr std::size_t unused_cuts_kept = 16;

/// Whether nothing but the cache holds its halves, and no other cut was made of one of them.
bool is_unused(const SplitModel& split) {
    return split.stump.use_count() == 1 && split.piece.use_count() == 1;
}

template <class Cuts, class Cut>
void forget_unused_cuts(Cuts& cuts, const Cut& keep) {
    // Forgetting a cut may leave the cut that its stump came from unused in turn.
    for (bool forgot = true; forgot;) {
        std::vector<typename Cuts::iterator> unused;
        for (auto cut = cuts.begin(); cut != cuts.end(); ++cut) {
            if (cut->first != keep && is_unused(cut->second.split)) unused.push_back(cut);
        }
        forgot = unused.size() > unused_cuts_kept;
        if (!forgot) return;
        std::ranges::sort(unused, {}, [](const auto& cut) { return cut->second.used_at; });
        unused.resize(unused.size() - unused_cuts_kept);
        for (const auto& cut : unused) cuts.erase(cut);
    }
}

}  // namespace

const SplitModel& split_model(const std::shared_ptr<const ModelData>& whole, int joint, Color infill) {
    using Cut = std::tuple<std::shared_ptr<const ModelData>, int, float, float, float>;
    struct Kept {
        SplitModel split;
        std::uint64_t used_at = 0;
    };
    struct Made {
        std::map<Cut, Kept> cuts;
        std::uint64_t uses = 0;
    };
    Made& made = process_wide<Made>();
    const auto [place, is_new] = made.cuts.try_emplace({whole, joint, infill.r, infill.g, infill.b});
    place->second.used_at = ++made.uses;
    if (!is_new) return place->second.split;

    const Splitter splitter(*whole, joint);
    place->second.split = {splitter.half(false, infill), splitter.half(true, infill)};
    forget_unused_cuts(made.cuts, place->first);
    return place->second.split;
}

}  // namespace ashfall
