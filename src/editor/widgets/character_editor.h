#pragma once

namespace ashfall {

/// What the rows of an editor's list of characters ask of the editor that made them.
class CharacterEditor {
public:
    virtual ~CharacterEditor() = default;
    virtual void select_character(int unique_idlist, bool iszombielist) = 0;
    virtual void delete_character(int unique_idlist) = 0;
    /// Where both editors are loaded, the rows call the players'.
    virtual bool is_players_editor() const { return false; }
};

}  // namespace ashfall
