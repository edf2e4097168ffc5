#include "frontend/widgets/notice.h"

#include "core/text/language.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace ashfall {

void Notice::describe(Schema& schema) {
    schema.field("message_text", &Notice::message_text);
    schema.message("dismiss", &Notice::dismiss);
}

void Notice::show(const std::string& message) {
    LoadLanguage::check_language();
    const Ref<Object> notice = instantiate("Prefabs/notice");
    notice->keep_across_scenes();
    notice->component<Notice>()->message_text->set_text(message);
}

}  // namespace ashfall
