#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ashfall {

class Json;

/// One item of the main menu's carousel.
struct News {
    /// What the first tap does to a key of the save store.
    struct Prize {
        std::string Key;
        int Value = 0;
        bool IsAccumulative = false;
    };

    std::string ID;  ///< Also the save key that marks it claimed.
    std::string Title;
    std::string Text;
    std::string URL;
    std::string Img;  ///< A sprite.
    std::vector<Prize> Prizes;
    bool ReloadScene = false;
    bool OneTime = true;
};

/// Reads the built-in news. A scene keeps only one.
class NewsLoader : public Component {
public:
    /// In the current language. A missing or bad text is logged and gives none.
    static std::vector<News> LoadFromDisk();
    /// Throws JsonError when the text is not JSON.
    static std::vector<News> parseBuiltinNews(std::string_view text);

private:
    void on_start() override;

    static std::vector<News::Prize> parsePrizes(const Json& prizes);
};

}  // namespace ashfall
