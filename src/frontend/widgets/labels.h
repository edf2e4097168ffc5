#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace ashfall {

/// Fills the text on its object with the translation of a key. A long one is squeezed to the width it
/// was designed with, unless the text has a box and so fits by itself.
class SetLanguageText : public Component {
public:
    static void describe(Schema& schema);
    void verify() const override;

    void updatetext();

    std::string textKey;

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override { updatetext(); }

    Ref<Text> tk2dtext;
    float maxCharacters = 70;
    bool repeatontime = false;
    float mybound = 0;  ///< The designed width, scale included.
};

/// Marks words, on its object and below, that stay as they are in every language: those of the
/// developers' own tools.
class Untranslated : public Component {
public:
    static void describe(Schema&) {}
};

/// Shows the game's version.
class infoversion : public Component {
public:
    static void describe(Schema& schema) { schema.field("infoversiontext", &infoversion::infoversiontext); }

private:
    void on_start() override;

    Ref<Text> infoversiontext;
};

/// Makes way for a long text, by a unit for each character too many.
class textoffsetinfunction : public Component {
public:
    static void describe(Schema& schema);

private:
    void on_start() override;

    Ref<Text> texto;
    int maxlength = 0;
};

}  // namespace ashfall
