#pragma once
// The product's web pages and the one launcher they go through.

#include <string>
#include <string_view>

#include "app/Platform.hpp"

namespace online {

// The four hosts, by role. Plain http, as the pages are addressed.
struct Hosts {
    std::string_view Site = "www.velquorboard.example";          // the discussion-board site
    std::string_view BareSite = "velquorboard.example";          // the same, without "www"
    std::string_view Help = "help.velquorboard.example";         // help and information pages
    std::string_view Product = "sadesati.velquorboard.example";  // this product's own pages
};
inline constexpr Hosts DefaultHosts{};

enum class Page { Help, Download, Home, FullBrand, CoBrand, Donate, Softwares };

// The address of a page: "http://" + its host + its path.
std::string PageAddress(Page page, const Hosts& hosts = DefaultHosts);

// The seven page operations: each hands its fixed address to the launcher.
class Pages {
public:
    explicit Pages(app::UrlLauncher& launcher, const Hosts& hosts = DefaultHosts)
        : launcher_(launcher), hosts_(hosts) {}
    void OpenHelpPage() { Open(Page::Help); }
    void OpenDownloadPage() { Open(Page::Download); }
    void OpenHomePage() { Open(Page::Home); }
    void OpenFullBrandPage() { Open(Page::FullBrand); }
    void OpenCoBrandPage() { Open(Page::CoBrand); }
    void OpenDonatePage() { Open(Page::Donate); }
    void OpenSoftwaresPage() { Open(Page::Softwares); }
    const Hosts& HostValues() const { return hosts_; }

private:
    void Open(Page page) { launcher_.OpenUrl(PageAddress(page, hosts_)); }
    app::UrlLauncher& launcher_;
    Hosts hosts_;
};

}  // namespace online
