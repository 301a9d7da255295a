#pragma once
// One set of desktop service fakes, and the ui::Services made of them.

#include <functional>

#include "fakes/FakePlatform.hpp"
#include "ui/DesktopApp.hpp"

namespace fakes {

struct DesktopFakes {
    FakePrompt prompt;
    FakeFileChooser files;
    FakeGuard guard;
    FakeClock clock;
    FakeRandom random;
    FakeLauncher launcher;
    FakeSettings settings;

    ui::Services Services(std::function<void()> exit) {
        return {prompt, files, guard, clock, random, launcher, settings, std::move(exit)};
    }
};

}  // namespace fakes
