#include "report/Pagination.hpp"

#include <cstddef>

namespace report {

std::vector<int> Paginate(const std::vector<BlockSize>& blocks, double pageHeight) {
    std::vector<int> pages(blocks.size(), 0);
    int page = 0;
    double used = 0;  // on the current page
    const auto newPage = [&](const BlockSize& first) {
        ++page;
        used = first.RepeatHeight;
    };
    std::size_t i = 0;
    while (i < blocks.size()) {
        // The run that must stay together: kept blocks and the one they keep with.
        std::size_t end = i;
        while (end + 1 < blocks.size() && blocks[end].KeepWithNext) ++end;
        double run = blocks[i].Height;
        for (std::size_t k = i + 1; k <= end; ++k) run += blocks[k].SpaceBefore + blocks[k].Height;
        const double before = used > 0 ? blocks[i].SpaceBefore : 0;
        if (used > 0 && used + before + run > pageHeight && blocks[i].RepeatHeight + run <= pageHeight)
            newPage(blocks[i]);
        // Place the run; one taller than a page breaks between its blocks.
        for (std::size_t k = i; k <= end; ++k) {
            double space = used > 0 ? blocks[k].SpaceBefore : 0;
            if (used > 0 && used + space + blocks[k].Height > pageHeight) {
                newPage(blocks[k]);
                space = 0;
            }
            pages[k] = page;
            used += space + blocks[k].Height;
        }
        i = end + 1;
    }
    return pages;
}

}  // namespace report
