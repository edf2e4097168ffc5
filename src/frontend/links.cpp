/*
 * Hands web addresses and a prefilled support mail to the device, taking the targets from the
 * settings.
 */
#include "frontend/links.h"

#include <cctype>

#include "core/text/language.h"
#include "platform/base/text.h"
#include "platform/scene/engine.h"
#include "platform/storage/settings.h"

namespace ashfall {
namespace {

std::string escaped_for_url(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // std::isalnum is undefined for negative values, which a plain char can hold. Working byte
        // by byte, a space becomes %20 and a two-byte UTF-8 letter becomes two such groups.
        const auto byte = static_cast<unsigned char>(letter);
        escaped += std::isalnum(byte) != 0 ? std::string(1, letter) : format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

bool open_link(std::string_view setting_name) {
    // An empty setting opens nothing and is reported as false.
    const std::string url = setting(setting_name);
    if (!url.empty()) host().open_url(url);
    return !url.empty();
}

void write_to_support() {
    const std::string body = format("<p>Device:{}</p><p>Version:{}</p><p>Language: {}</p>",
                                    host().device().model, application_version(), load_language().language);
    host().open_url(format("mailto:{}?subject={}&body={}", setting("support_address"),
                           escaped_for_url("Ashfall Support"), escaped_for_url(body)));
}

}  // namespace ashfall
