#pragma once

#include <string_view>

namespace ashfall {

/// Opens the web address that a setting holds. False when this build has none.
bool open_link(std::string_view setting_name);

inline void open_store_page() {
    open_link("store_page_url");
}

/// Opens a mail to the support address, with the facts that support will ask for.
void write_to_support();

}  // namespace ashfall
