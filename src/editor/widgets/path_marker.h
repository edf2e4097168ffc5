#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// The tag over a spawn point that paths pass: which characters go there, and at which of their
/// points ("3B" is the second point of character 3), red for zombies and green for humans.
class puntointermedio : public Component {
public:
    static void describe(Schema& schema);

    /// A label that it already shows is not added again.
    void addtexto(const std::string& nuevotexto, bool zombie);
    void deletetexto(const std::string& textoborrar, bool zombie);
    void update_text();

    const std::string& shown() const { return textototal; }

private:
    Ref<Text> mytext;
    std::string textototal;
    std::vector<std::string> mistextos;
    std::vector<bool> mistextos_iszombie;
};

}  // namespace ashfall
