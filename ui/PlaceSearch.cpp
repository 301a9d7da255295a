/*
 * Opens a web search for a place query in the user's browser.
 */
#include "ui/PlaceSearch.hpp"

#include <QUrl>

#include "ui/Text.hpp"

namespace ui {

// Spaces are encoded, so "New York" becomes "New%20York".
std::string PlaceSearch::SearchAddress(const std::string& query) {
    return "https://duckduckgo.com/?q=" + QUrl::toPercentEncoding(Q(query)).toStdString();
}

void PlaceSearch::Search(const std::string& query, const std::string& /*siteAddress*/, int* /*result*/) {
    launcher_.OpenUrl(SearchAddress(query));
}

}  // namespace ui
