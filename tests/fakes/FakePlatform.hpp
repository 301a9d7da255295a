/*
 * Fakes of the desktop services: each implements one app platform interface, answers from public
 * fields a test fills beforehand, and records its calls in public fields the test checks
 * afterwards. Prompts and file choosers take queued answers front first and fall back to No or a
 * cancellation once the queue is empty, so no call ever waits on a user. The settings fake keeps
 * text under a section and key pair and can be told to refuse writes while still counting them.
 */
#pragma once
// Desktop services for tests: scripted answers, recorded calls, no blocking.

#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/Platform.hpp"

namespace fakes {

struct ShownMessage {
    std::string Text;
    app::MessageIcon Icon;
    bool operator==(const ShownMessage&) const = default;
};

// A message in a failure's text: its words and its icon.
inline void PrintTo(const ShownMessage& m, std::ostream* out) {
    // The names are picked by the icon's integer value, so their order must follow the
    // enumerators' order.
    constexpr const char* Icons[] = {"Error", "Information", "Question"};
    *out << '"' << m.Text << "\" (" << Icons[static_cast<int>(m.Icon)] << ')';
}

class FakePrompt : public app::UserPrompt {
public:
    std::vector<ShownMessage> Messages;
    std::deque<bool> Answers;  // for questions; No when empty
    void ShowMessage(std::string_view text, app::MessageIcon icon) override {
        Messages.push_back({std::string(text), icon});
    }
    bool AskYesNo(std::string_view text, app::MessageIcon icon) override {
        // A question is recorded among the messages, so a test counts questions and plain messages
        // in one list.
        Messages.push_back({std::string(text), icon});
        if (Answers.empty()) return false;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

class FakeFileChooser : public app::FileChooser {
public:
    std::deque<std::optional<std::string>> Paths;  // an empty optional is a cancellation
    std::vector<app::FileDialogSpec> Shown;
    std::optional<std::string> ChooseSaveFile(const app::FileDialogSpec& spec) override { return Next(spec); }
    std::optional<std::string> ChooseOpenFile(const app::FileDialogSpec& spec) override { return Next(spec); }

private:
    // Save and open dialogs draw from one shared queue, in call order.
    std::optional<std::string> Next(const app::FileDialogSpec& spec) {
        // Recorded before the queue check, so even a cancelled choice shows which dialog was asked
        // for.
        Shown.push_back(spec);
        if (Paths.empty()) return std::nullopt;
        auto path = Paths.front();
        Paths.pop_front();
        return path;
    }
};

class FakeGuard : public app::InstanceGuard {
public:
    bool Running = false;
    bool AnotherInstanceRunning() override { return Running; }
};

class FakeClock : public app::Clock {
public:
    app::UtcMoment Now{2011, 2, 22, 0, 0};
    app::CivilDate Today{2026, 12, 12};
    // 10:00 in India.
    app::LocalMoment Local{2026, 12, 12, 10, 0, 330, false};
    app::UtcMoment NowUtc() override { return Now; }
    app::LocalMoment NowLocal() override { return Local; }
    app::CivilDate TodayLocal() override { return Today; }
};

class FakeSettings : public app::SettingsStore {
public:
    std::map<std::pair<std::string, std::string>, std::string> Values;
    bool FailWrites = false;
    int Writes = 0;
    std::string ReadText(std::string_view section, std::string_view key) override {
        const auto it = Values.find({std::string(section), std::string(key)});
        // A key never written reads as an empty string, the same as a stored empty value.
        return it == Values.end() ? std::string() : it->second;
    }
    bool WriteText(std::string_view section, std::string_view key, std::string_view value) override {
        // Counted before the failure check, so refused writes are counted too.
        ++Writes;
        if (FailWrites) return false;
        Values[{std::string(section), std::string(key)}] = std::string(value);
        return true;
    }
};

class FakeRandom : public app::RandomSource {
public:
    float Value = 0.5f;
    int Seeded = 0;
    // Only counts the calls; Next returns Value whether or not seeding happened.
    void SeedFromTimer() override { ++Seeded; }
    float Next() override { return Value; }
};

class FakeLauncher : public app::UrlLauncher {
public:
    std::vector<std::string> Opened;
    void OpenUrl(const std::string& address) override { Opened.push_back(address); }
};

}  // namespace fakes
