/*
 * Builds each listed scene and template and calls verify() on the components of its objects, so
 * that a file naming something that does not exist is found under its own name.
 */
#include "platform/data/assets.h"
#include "platform/scene/object_builder.h"
#include "support/engine_test.h"

namespace ashfall {
namespace {

using Content = EngineTest;

void verify_all(Object& root) {
    root.visit([](Object& object) {
        for (const auto& component : object.components()) {
            // The label joins the object's path with the component's type, to point at one
            // component.
            guarded(object.path() + " " + component->type().name, [&] { component->verify(); });
        }
    });
}

TEST_F(Content, EverySceneNamesOnlyWhatExists) {
    for (const std::string& name : list_assets("scenes", ".scene")) {
        guarded(name, [&] {
            for (const auto& root : ObjectBuilder::build_scene(name)) verify_all(*root);
        });
    }
}

TEST_F(Content, EveryTemplateNamesOnlyWhatExists) {
    for (const std::string& path : list_assets("templates", ".template")) {
        guarded(path, [&] { verify_all(*ObjectBuilder::build_template(path)); });
    }
}

}  // namespace
}  // namespace ashfall
