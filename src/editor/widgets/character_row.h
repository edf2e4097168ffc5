#pragma once

#include "platform/scene/component.h"

namespace ashfall {

class CharacterEditor;
class Text;

/// A row of an editor's list of characters: its name, and buttons to select it and to delete it.
class EditorCharacter : public Component {
public:
    static void describe(Schema& schema);

    void update_text();
    void select();
    void delete_();

    int uniqueID = 0;
    int idfromlist = 0;
    bool iszombie = false;

private:
    void on_start() override;
    CharacterEditor* editor() const;

    Ref<Text> texto;
    Ref<Object> zombie_mark, human_mark;
};

}  // namespace ashfall
