/*
 * Scales one random draw to a small whole number and, by its parity, has the main window bring one
 * advert forward; 7 leaves the order as it is.
 */
#include "ui/frmNagScreen.hpp"

#include <cmath>

#include "app/Platform.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/SharedBlocks.hpp"
#include "ui/frmMain.hpp"

namespace ui {

std::int16_t CoBrandNumber(float r) {
    // With default rounding, r = 0.25 gives 2.5, which rounds to 2; for r in [0, 1) the end values
    // 1 and 7 each get half the others' width.
    return static_cast<std::int16_t>(std::nearbyint(6.0 * static_cast<double>(r) + 1.0));
}

frmNagScreen::frmNagScreen(DesktopApp& app, app::RandomSource& random) : app_(app), random_(random) {
    setObjectName(QStringLiteral("frmNagScreen"));
    AddQuitKey(this, app_);
}

void frmNagScreen::CoBrand_Randomize() {
    intCoBrandRandomNumber = CoBrandNumber(random_.Next());
    frmMain* main = app_.MainWindow();
    if (!main) return;
    switch (intCoBrandRandomNumber) {
        case 2:
        case 4:
        case 6: main->BringAdvertToFront(true); break;
        case 1:
        case 3:
        case 5: main->BringAdvertToFront(false); break;
        default: break;  // 7: the design's order stands
    }
}

}  // namespace ui
