#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class ModeEditor;
class Text;

/// A mission file in the list of the developers' editor.
class EditorFilename : public Component {
public:
    static void describe(Schema& schema);

    void updatetext();
    void OpenFile();

    Ref<ModeEditor> modeeditor;
    std::string filename;

private:
    Ref<Text> texto;
};

}  // namespace ashfall
