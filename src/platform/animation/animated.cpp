/*
 * Runs the animation step for Animated components. Each one registers itself on creation, and the
 * step calls it once a frame for as long as it exists.
 */
#include "platform/animation/animated.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace ashfall {

class AnimationStep : public System {
public:
    void add(Animated& component) { components_.emplace_back(component); }

    void animate() override {
        // Components destroyed since the last step leave null references, which have to go before
        // the loop dereferences them.
        std::erase_if(components_, [](const Ref<Animated>& component) { return !component; });
        const float seconds = delta_time();
        // By index: an animation event may create further animated components.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            // This refers to the component, not to the vector's slot, so it stays valid when an
            // event makes the vector grow.
            Animated& component = *components_[i];
            if (!component.is_live() || !component.has_started()) continue;
            guarded(component.type().name, [&] { component.animate(seconds); });
        }
    }

private:
    std::vector<Ref<Animated>> components_;
};

void Animated::on_create() {
    engine().system<AnimationStep>().add(*this);
}

}  // namespace ashfall
