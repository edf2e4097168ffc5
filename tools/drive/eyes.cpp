#include "drive/eyes.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/scene/scene.h"
#include "platform/ui/picking.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

std::u32string comparable(std::string_view text) {
    std::u32string characters = from_utf8(text);
    for (char32_t& character : characters) character = character == '\n' ? ' ' : to_capital(character);
    return characters;
}

bool holds_words(const std::u32string& text, const std::u32string& words) {
    const auto is_letter = [&](std::size_t at) {
        return at < text.size() && text[at] < 128 && std::isalnum(text[at]);
    };
    for (auto at = text.find(words); at != std::u32string::npos; at = text.find(words, at + 1)) {
        if (!is_letter(at - 1) && !is_letter(at + words.size())) return true;
    }
    return false;
}

}  // namespace

std::vector<Ref<Object>> shown_objects(std::string_view path) {
    const std::string ending = format("/{}", path);
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : root_objects()) {
        root->visit([&](Object& object) {
            if (object.is_active() && ending.ends_with(object.name()) &&
                ("/" + object.path()).ends_with(ending)) {
                found.emplace_back(object);
            }
        });
    }
    return found;
}

Object& shown_object(std::string_view path) {
    const std::vector<Ref<Object>> found = shown_objects(path);
    if (found.empty()) throw std::runtime_error(format("{} is not shown", path));
    return *found.front();
}

std::vector<Ref<Text>> visible_texts() {
    std::vector<Ref<Text>> texts = find_components<Text>();
    std::erase_if(texts, [](const Ref<Text>& text) {
        return !text->is_live() || text->text().empty() || text->color.a <= 0 ||
               !screen_point(text->object(), text->ink_rect());
    });
    return texts;
}

std::vector<Ref<Text>> texts_saying(std::string_view words) {
    const std::u32string wanted = comparable(words);
    std::vector<Ref<Text>> texts = visible_texts();
    std::erase_if(texts,
                  [&](const Ref<Text>& text) { return !holds_words(comparable(text->text()), wanted); });
    std::stable_partition(texts.begin(), texts.end(),
                          [&](const Ref<Text>& text) { return comparable(text->text()) == wanted; });
    return texts;
}

std::string label_of(std::string_view path) {
    const Ref<Text> text = shown_object(path).component_in_children<Text>();
    if (!text) throw std::runtime_error(format("{} shows no text", path));
    return text->text();
}

}  // namespace ashfall
