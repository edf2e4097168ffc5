#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ashfall {

class Text;

/// The first scene. It asks once for agreement to the terms, in the device's language: the game's own
/// tables are not loaded yet, and cover fewer languages.
class introPrivacy : public Component {
public:
    static void describe(Schema& schema);

    void AcceptPrivacy();
    void OpenPrivacy();
    void OpenTermsofService();
    void GoIntro();

    static std::string string_privacy_content();
    static std::string string_privacy_agree();
    static std::string string_privacy_title_privacypolicy();
    static std::string string_privacy_title_termsofservice();

private:
    void on_start() override;
    void show_document(const std::string& title, std::string_view name);
    void close_document() { document->set_active(false); }

    Ref<Object> loading_obj, privacy_obj;
    Ref<Text> privacy_content, privacy_agree, privacy_title_privacypolicy, privacy_title_termsofservice;

    Ref<Object> document;  ///< Shows a bundled text, for a build that has no address to open.
    Ref<Text> document_title, document_text;
};

}  // namespace ashfall
