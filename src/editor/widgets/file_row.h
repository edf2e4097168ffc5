#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// What the rows of the developers' list of mission files ask of the editor that made them.
class MissionFileEditor {
public:
    virtual ~MissionFileEditor() = default;
    virtual void select_mission_file(const std::string& filename, Object& row) = 0;
};

/// A row of the developers' list of mission files.
class EditorFilename : public Component {
public:
    static void describe(Schema& schema);

    void updatetext();
    void OpenFile();

    std::string filename;

private:
    Ref<Text> texto;
};

/// Marks an object for the authoring tools, which draw it in the scene; the running game ignores it.
class drawgizmo : public Component {};
/// The same for a car's path.
class drawgizmocar : public Component {};

}  // namespace ashfall
