/*
 * Creates a notice from its prefab, keeps it across scenes and fills in the message, of which just
 * the first line is translated.
 */
#include "frontend/widgets/notice.h"

#include <algorithm>

#include "core/text/language.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {

void Notice::describe(Schema& schema) {
    schema.field("message_text", &Notice::message_text);
    schema.message("dismiss", &Notice::dismiss);
}

void Notice::show(const std::string& message) {
    load_language().check_language();
    const Ref<Object> notice = instantiate("Prefabs/notice");
    notice->keep_across_scenes();
    // Without a line break find returns npos, which min turns into the message's size, so the
    // whole message is the key. "A\nB" looks up "A" and appends "\nB" unchanged.
    const std::size_t sentence_end = std::min(message.find('\n'), message.size());
    notice->component<Notice>()->message_text->set_text(
        load_language().gettext(std::string_view(message).substr(0, sentence_end)) +
        message.substr(sentence_end));
}

}  // namespace ashfall
