#pragma once
// The start-up object: runs the start-up sequence and is never seen.

#include <QWidget>
#include <cstdint>

namespace app {
class RandomSource;
}

namespace ui {

class DesktopApp;

class frmNagScreen : public QWidget {
    Q_OBJECT
public:
    frmNagScreen(DesktopApp& app, app::RandomSource& random);

    // Draws 1..7 and brings one of the input window's adverts to the front:
    // the full-brand offer for 2, 4, 6; the co-brand offer for 1, 3, 5;
    // nothing changes for 7.
    void CoBrand_Randomize();
    std::int16_t intCoBrandRandomNumber = 0;

private:
    DesktopApp& app_;
    app::RandomSource& random_;
};

// 6 r + 1 rounded to the nearest integer, halves to even.
std::int16_t CoBrandNumber(float r);

}  // namespace ui
