#pragma once
// Shows the user a web search for a place's coordinates, in the default
// browser. The query is percent-encoded into the search address.

#include <string>

#include "app/Platform.hpp"

namespace ui {

class PlaceSearch {
public:
    explicit PlaceSearch(app::UrlLauncher& launcher) : launcher_(launcher) {}
    // The site address is the caller's; the result slot is not looked at.
    void Search(const std::string& query, const std::string& siteAddress, int* result = nullptr);
    static std::string SearchAddress(const std::string& query);

private:
    app::UrlLauncher& launcher_;
};

}  // namespace ui
