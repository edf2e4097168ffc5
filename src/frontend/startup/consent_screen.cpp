/*
 * Asks for agreement to the terms before the game goes on to the scene "intro0". If an agreement
 * is stored the question is skipped; otherwise the panel is filled with wording picked by the
 * device's language. The two links open a web page, or a bundled text when no page can be opened.
 * Accepting stores the agreement and takes the same way out as the skipped question.
 */
#include "frontend/startup/consent_screen.h"

#include <optional>
#include <string>

#include "core/text/text_asset.h"
#include "frontend/links.h"
#include "platform/base/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace ashfall {
namespace {

// Its presence alone counts as agreement; on_start does not look at the value.
constexpr std::string_view approved_key = "privacy_approved";

// The order of the fields in a line of the wording table, separated by semicolons. A new column
// must take the same place here as in the table.
enum Column { language, body, accept, privacy_link, terms_link };

/// The table's first line serves every language that has none of its own.
std::string wording(Column column) {
    // The table is read and split again for each text asked for, which is cheap enough for the
    // four texts of one panel.
    const std::vector<std::string> lines = split_lines(text_asset("consent/wording"));
    for (const std::string& line : lines) {
        const std::vector<std::string> texts = split(line, ';');
        // A line with too few fields makes at() throw instead of yielding an empty text.
        if (texts.at(language) == host().device().language) return texts.at(column);
    }
    // Reached when no line names the device's language. An empty table would throw here.
    return split(lines.at(0), ';').at(column);
}

}  // namespace

void introPrivacy::describe(Schema& schema) {
    schema.field("loading_obj", &introPrivacy::loading_obj);
    schema.field("privacy_obj", &introPrivacy::privacy_obj);
    schema.field("privacy_content", &introPrivacy::privacy_content);
    schema.field("privacy_agree", &introPrivacy::privacy_agree);
    schema.field("privacy_title_privacypolicy", &introPrivacy::privacy_title_privacypolicy);
    schema.field("privacy_title_termsofservice", &introPrivacy::privacy_title_termsofservice);
    schema.field("document", &introPrivacy::document);
    schema.field("document_title", &introPrivacy::document_title);
    schema.field("document_text", &introPrivacy::document_text);
    schema.message("AcceptPrivacy", &introPrivacy::AcceptPrivacy);
    schema.message("OpenPrivacy", &introPrivacy::OpenPrivacy);
    schema.message("OpenTermsofService", &introPrivacy::OpenTermsofService);
    schema.message("close_document", &introPrivacy::close_document);
}

std::string introPrivacy::string_privacy_content() {
    return wording(body);
}

std::string introPrivacy::string_privacy_agree() {
    return wording(accept);
}

std::string introPrivacy::string_privacy_title_privacypolicy() {
    return wording(privacy_link);
}

std::string introPrivacy::string_privacy_title_termsofservice() {
    return wording(terms_link);
}

void introPrivacy::on_start() {
    // GoIntro also swaps the panels, so a returning player sees the loading picture too.
    if (preferences().has(approved_key)) return GoIntro();
    privacy_obj->set_active(true);
    loading_obj->set_active(false);
    privacy_content->set_text(string_privacy_content());
    privacy_agree->set_text(string_privacy_agree());
    privacy_title_privacypolicy->set_text(string_privacy_title_privacypolicy());
    privacy_title_termsofservice->set_text(string_privacy_title_termsofservice());
}

void introPrivacy::AcceptPrivacy() {
    preferences().set_int(approved_key, 1);
    GoIntro();
}

void introPrivacy::GoIntro() {
    // The panels change before the load begins, because the scene stays on screen while the next
    // one loads in the background.
    privacy_obj->set_active(false);
    loading_obj->set_active(true);
    load_scene_async("intro0");
}

void introPrivacy::OpenPrivacy() {
    // open_link reports whether it could open the address stored under this name; on false the
    // bundled text takes its place.
    if (!open_link("privacy_policy_url"))
        show_document(string_privacy_title_privacypolicy(), "consent/privacy_policy");
}

void introPrivacy::OpenTermsofService() {
    if (!open_link("terms_url")) show_document(string_privacy_title_termsofservice(), "consent/terms");
}

void introPrivacy::show_document(const std::string& title, std::string_view name) {
    // In the language of the link that opened it, or else in English.
    const std::optional<std::string> translated =
        find_text_asset(format("{}_{}", name, host().device().language));
    // The title comes from the wording table and the body from its own asset, so their languages
    // can differ. For "consent/terms" and a language "fr", the body is sought as
    // "consent/terms_fr" and then as "consent/terms".
    document_title->set_text(title);
    document_text->set_text(trim(translated ? *translated : text_asset(name)));
    document->set_active(true);
}

}  // namespace ashfall
