#include "editor/widgets/path_marker.h"

#include <algorithm>

#include "platform/ui/text.h"

namespace ashfall {
namespace {

// Inline colour codes of the text: a hexadecimal digit for each of red, green, blue and alpha. Bright and
// opaque, as the boxes of a path being drawn are, over the dark outline of the marker's text: dark red and
// green were lost on asphalt, and only an outline holds on snow and sand as well.
constexpr std::string_view zombie_ink = "^cf64f";
constexpr std::string_view human_ink = "^c9f8f";

}  // namespace

void puntointermedio::describe(Schema& schema) {
    schema.field("mytext", &puntointermedio::mytext);
}

void puntointermedio::addtexto(const std::string& nuevotexto, bool zombie) {
    if (textototal.empty()) {
        mistextos.clear();
        mistextos_iszombie.clear();
    }
    if (std::ranges::find(mistextos, nuevotexto) != mistextos.end()) return;
    mistextos.push_back(nuevotexto);
    mistextos_iszombie.push_back(zombie);
    update_text();
}

void puntointermedio::deletetexto(const std::string& textoborrar, bool /*zombie*/) {
    const auto found = std::ranges::find(mistextos, textoborrar);
    if (found == mistextos.end()) return;
    mistextos_iszombie.erase(mistextos_iszombie.begin() + (found - mistextos.begin()));
    mistextos.erase(found);
    update_text();
}

void puntointermedio::update_text() {
    textototal.clear();
    for (std::size_t i = 0; i < mistextos.size(); ++i) {
        textototal += mistextos_iszombie[i] ? zombie_ink : human_ink;
        textototal += mistextos[i] + " ";
    }
    if (mytext) mytext->set_text(textototal);
}

}  // namespace ashfall
