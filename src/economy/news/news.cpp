/*
 * Turns the JSON text of the current language into the list of News that the carousel shows.
 * LoadFromDisk finds the text and absorbs failures, parseBuiltinNews builds the items with a
 * default for most absent entries, and image_of settles each picture.
 */
#include "economy/news/news.h"

#include "core/text/language.h"
#include "core/text/text_asset.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "platform/storage/json.h"
#include "platform/ui/sprite_image.h"

namespace ashfall {
namespace {

constexpr const char* fallback_image = "news/imgs/not-available";

bool flag_or(const Json& value, bool absent) {
    return value.is_null() ? absent : value.boolean();
}

std::string image_of(const Json& item) {
    const std::string name = item["imgurl"].text_or("");
    if (name.empty()) return fallback_image;
    const std::string folder = flag_or(item["localized_img"], false) ? load_language().language + "/" : "";
    // Caught here so that a bad picture costs one item its image; further up, the exception would
    // empty the whole list.
    try {
        return SpriteImage::named(format("news/imgs/{}{}", folder, name)).name();
    } catch (const std::exception& error) {
        log_error("news: {}", error.what());
        return fallback_image;
    }
}

}  // namespace

void NewsLoader::on_start() {
    // Of several loaders in a scene, those that the search does not return remove themselves.
    if (find_component<NewsLoader>().get() != this) remove();
}

std::vector<News> NewsLoader::LoadFromDisk() {
    try {
        return parseBuiltinNews(text_asset(format("news/{}/news_local", load_language().language)));
    } catch (const std::exception& error) {
        log_error("going on without news: {}", error.what());
        return {};
    }
}

std::vector<News> NewsLoader::parseBuiltinNews(std::string_view text) {
    const std::optional<Json> document = Json::parse(text);
    if (!document) throw JsonError("the text is not JSON");
    std::vector<News> news;
    for (const Json& item : (*document)["newsblock"].items()) {
        // The general link wins over the Android one. An item without an id takes its link as ID,
        // so changing that link makes a claimed item claimable again.
        const std::string link = item["url"].text_or(item["url_android"].text_or(""));
        news.push_back({.ID = item["id"].text_or(link),
                        .Title = item["title"].text_or(""),
                        .Text = item["text"].text_or(""),
                        .URL = link,
                        .Img = image_of(item),
                        .Prizes = parsePrizes(item["prizes"]),
                        .ReloadScene = flag_or(item["refresh"], false),
                        .OneTime = flag_or(item["onetime"], true)});
    }
    return news;
}

std::vector<News::Prize> NewsLoader::parsePrizes(const Json& prizes) {
    std::vector<News::Prize> list;
    // An item may leave out its prizes. In a prize, an absent value counts as 0 and an absent
    // accumulative flag as false.
    if (prizes.is_null()) return list;
    for (const Json& prize : prizes.items())
        list.push_back(
            {prize["id"].text(), prize["value"].integer_or(0), flag_or(prize["accumulative"], false)});
    return list;
}

}  // namespace ashfall
