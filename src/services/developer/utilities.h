#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// Writes every character of the Latin-script texts to a file, for whoever has to choose a font.
class CreateAlfabeto2TXT : public Component {
public:
    static void describe(Schema& schema);

    void loadLanguages(std::string_view code);
    /// A text that is missing is logged and passed over.
    void loadcharacters(std::string_view asset);
    void guardarAlfabeto() const;
    void checkpath();

private:
    void on_start() override;

    std::u32string alfabeto;  ///< In the order that they were first met.
    std::string alfabeto_filename = "alfabeto.txt";
    std::string filepath;
};

/// A label that shows whether a push message has arrived.
class push_sample : public Component {
public:
    static void describe(Schema& schema);
    void RecuperaMensaje();

private:
    void on_start() override;

    Ref<Text> mytext;
    Ref<Object> obj;
};

}  // namespace ashfall
