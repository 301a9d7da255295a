#pragma once
// Splitting a column of blocks into pages. A block is never cut; a block
// that keeps with the next one goes to the next page with it, so a heading
// never ends a page and a paragraph's first and last lines are not left
// alone. Space before a block is dropped at the top of a page; a block that
// starts a page may need room above it for a repeated heading (a table's
// column headings).

#include <vector>

namespace report {

struct BlockSize {
    double Height = 0;
    double SpaceBefore = 0;
    bool KeepWithNext = false;
    double RepeatHeight = 0;  // drawn above the block when it starts a page
};

// The page (0, 1, ...) of each block, for pages `pageHeight` high. A run of
// blocks kept together that is taller than a page is split where it must be.
std::vector<int> Paginate(const std::vector<BlockSize>& blocks, double pageHeight);

}  // namespace report
