#pragma once

#include <memory>

#include "core/state/constants.h"
#include "core/utility/checked_list.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace ashfall {

class Animator;
class Text;

/// The gallery of superzombies: one at a time, alive, with its name.
class ZombieScene : public Component {
public:
    static void describe(Schema& schema);

    void button_nextzombie();
    void button_previouszombie();
    void button_back();

private:
    static constexpr int first_superzombie = last_ordinary_body + 1;

    void on_start() override;
    void show(int id);
    void down_zombie();
    void up_zombie();

    int numberid = first_superzombie;
    CheckedList<int> superzombies_permitted;  // The others are shown as black shapes.
    Ref<Object> myzombie;
    Ref<Animator> anim;

    Ref<Object> zombie_ref, ui_description, ui_blocked;
    Ref<Text> zombiename;
    std::shared_ptr<Material> BlackMaterial;
};

}  // namespace ashfall
