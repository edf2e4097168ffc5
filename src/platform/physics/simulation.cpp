/*
 * Advances the bodies in Bullet's world by fixed steps and keeps their joints attached. Each step
 * takes in the game's changes, places the obstacles, runs the substeps and collects new contacts.
 * A body stays listed from construction to destruction but leaves Bullet's world during a rebuild,
 * which drops its constraints; refresh_bodies makes them again, so step, push and show call it
 * before they touch a body.
 */
#include "platform/physics/simulation.h"

#include <algorithm>

#include "platform/physics/joint.h"

namespace ashfall {
namespace {

constexpr int substeps = 2;
constexpr float substep_seconds = fixed_step_seconds / substeps;
constexpr int solver_iterations = 16;
/// The part of a blow that stays in the limb it struck. All of it would tear the limb from its joints.
constexpr float local_share = 0.3f;

int depth_of(const Object& object) {
    const Ref<Object> parent = object.parent();
    return parent ? depth_of(*parent) + 1 : 0;
}

bool involves(const btTypedConstraint& constraint, const btRigidBody& body) {
    return &constraint.getRigidBodyA() == &body || &constraint.getRigidBodyB() == &body;
}

}  // namespace

Simulation::Simulation(ColliderIndex& colliders, const LayerRules& rules)
    : colliders_(colliders), rules_(rules) {
    // Bullet then updates the bounding boxes of active objects only, so whoever moves a sleeping
    // obstacle must update its box.
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    world_.getSolverInfo().m_numIterations = solver_iterations;
}

void Simulation::remove(SimulatedBody& body) {
    withdraw(body);
    std::erase(bodies_, &body);
}

void Simulation::withdraw(SimulatedBody& body) {
    if (!body.isInWorld()) return;
    // Constraints refer to their bodies, so they go first. The links stay, with an empty
    // constraint that marks them for remaking.
    for (Link& link : links_) {
        if (link.constraint && involves(*link.constraint, body)) release(link);
    }
    world_.removeRigidBody(&body);
}

void Simulation::insert(SimulatedBody& body) {
    world_.addRigidBody(&body, static_cast<int>(LayerMask::of(body.layer()).bits),
                        static_cast<int>(rules_.collides_with[body.layer()].bits));
}

void Simulation::remove(Joint& joint) {
    const auto link = std::ranges::find(links_, &joint, &Link::joint);
    if (link == links_.end()) return;
    release(*link);
    links_.erase(link);
}

void Simulation::release(Link& link) {
    if (!link.constraint) return;
    // Both ends wake, since a sleeper would otherwise hang where the joint had held it.
    link.constraint->getRigidBodyA().activate();
    link.constraint->getRigidBodyB().activate();
    world_.removeConstraint(link.constraint.get());
    link.constraint.reset();
}

void Simulation::refresh_bodies() {
    // All bodies come first, because a rebuild releases the constraints of its body. A joint that
    // yields no constraint is tried again at the next refresh.
    for (SimulatedBody* body : bodies_) body->refresh();
    for (Link& link : links_) {
        if (link.constraint) continue;
        link.constraint = link.joint->make_constraint();
        if (link.constraint) world_.addConstraint(link.constraint.get(), true);
    }
}

std::vector<SimulatedBody*> Simulation::joined_with(SimulatedBody& body) const {
    std::vector<SimulatedBody*> whole{&body};
    // The list grows while it is read, hence the index. Ends already listed are skipped, so a ring
    // of joints ends too.
    for (std::size_t reached = 0; reached < whole.size(); ++reached) {
        for (const Link& link : links_) {
            if (!link.constraint || !involves(*link.constraint, *whole[reached])) continue;
            for (btRigidBody* end : {&link.constraint->getRigidBodyA(), &link.constraint->getRigidBodyB()}) {
                if (std::ranges::count(whole, end) == 0) whole.push_back(static_cast<SimulatedBody*>(end));
            }
        }
    }
    return whole;
}

void Simulation::push(SimulatedBody& body, Vec3 impulse, Vec3 point) {
    refresh_bodies();
    const std::vector<SimulatedBody*> whole = joined_with(body);
    // For an impulse of 10 on a limb of mass 2 in a whole of 20, 3 acts at the point and 7 is
    // spread by mass, 0.7 of it to that limb. A lone body keeps everything.
    const float kept = whole.size() == 1 ? 1 : local_share;
    body.applyImpulse(to_bullet(impulse * kept), to_bullet(point) - body.getCenterOfMassPosition());

    float mass = 0;
    for (const SimulatedBody* part : whole) mass += part->getMass();
    for (SimulatedBody* part : whole) {
        part->applyCentralImpulse(to_bullet(impulse * ((1 - kept) * part->getMass() / mass)));
        part->activate(true);
    }
}

std::vector<CollisionEntry> Simulation::step() {
    std::vector<CollisionEntry> entries;
    refresh_bodies();
    // Asked after the refresh, which may wake bodies. Returning here leaves contacts_ as it was,
    // so a sleeper's old contacts are not reported again when it wakes.
    if (std::ranges::none_of(bodies_, &SimulatedBody::isActive)) return entries;

    refresh_obstacles();
    for (SimulatedBody* body : bodies_) body->begin_step();
    for (int substep = 0; substep < substeps; ++substep) {
        for (SimulatedBody* body : bodies_) body->before_substep(substep_seconds);
        // With 0 as the most substeps, Bullet advances by exactly this time instead of saving up
        // remainders.
        world_.stepSimulation(substep_seconds, 0);
        for (SimulatedBody* body : bodies_) body->after_substep();
        note_contacts(entries);
    }
    return entries;
}

void Simulation::show(float share) {
    if (std::ranges::none_of(bodies_, &SimulatedBody::needs_showing)) return;
    // Takes in poses the game has set since the last showing, which would otherwise be overwritten
    // below.
    refresh_bodies();
    // Parents first, and sleepers too: posing an object drags along everything below it.
    std::vector<std::pair<int, SimulatedBody*>> order;
    for (SimulatedBody* body : bodies_) order.emplace_back(depth_of(body->owner().object()), body);
    std::ranges::stable_sort(order, {}, &std::pair<int, SimulatedBody*>::first);
    for (const auto& entry : order) entry.second->show(share);
}

}  // namespace ashfall
