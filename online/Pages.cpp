#include "online/Pages.hpp"

namespace online {

std::string PageAddress(Page page, const Hosts& h) {
    std::string_view host, path;
    switch (page) {
        case Page::Help:
            host = h.Product;
            path = "/qz-free-sade-sati-help.html";
            break;
        case Page::Download:
            host = h.Product;
            path = "/download-qz-free-sade-sati.html";
            break;
        case Page::Home: host = h.BareSite; break;  // no trailing "/"
        case Page::FullBrand:
            host = h.Help;
            path = "/fully-branded.html";
            break;
        case Page::CoBrand:
            host = h.Help;
            path = "/co-brand.html";
            break;
        case Page::Donate:
            host = h.Help;
            path = "/donate.html";
            break;
        case Page::Softwares:
            host = h.Site;
            path = "/velquorsoftwares";
            break;
    }
    return "http://" + std::string(host) + std::string(path);
}

}  // namespace online
