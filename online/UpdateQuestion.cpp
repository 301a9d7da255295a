/*
 * Offers an update at most once per window. The last-check date sits in the settings store as a
 * scrambled yyyy-MM-dd text under a scrambled key, and its whole-day distance from today's local
 * date decides whether to prompt. A prompt, or a missing or unreadable date, writes today back.
 */
#include "online/UpdateQuestion.hpp"

#include <chrono>
#include <cstdio>

#include "app/SavedReading.hpp"

namespace online {
namespace {

std::chrono::sys_days Days(const app::CivilDate& d) {
    using namespace std::chrono;
    return sys_days{year{d.Year} / month{static_cast<unsigned>(d.Month)} / day{static_cast<unsigned>(d.Day)}};
}

}  // namespace

std::string DateText(const app::CivilDate& d) {
    char text[16];
    // A four-digit year gives the ten-character form that ParseDateText accepts, e.g. 2011-02-22.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

std::optional<app::CivilDate> ParseDateText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < lengths[i]; ++k) {
            const char c = text[starts[i] + k];
            if (c < '0' || c > '9') return std::nullopt;
            parts[i] = parts[i] * 10 + (c - '0');
        }
    using namespace std::chrono;
    const year_month_day ymd{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                             day{static_cast<unsigned>(parts[2])}};
    // Any digits pass the loop, so ok() is what rejects impossible dates such as 2011-02-30 or
    // month 00.
    if (!ymd.ok()) return std::nullopt;
    return app::CivilDate{parts[0], parts[1], parts[2]};
}

long DaysBetween(const app::CivilDate& from, const app::CivilDate& to) {
    return static_cast<long>((Days(to) - Days(from)).count());
}

std::string LastUpdateCheckKey() { return app::Scramble(app::LastUpdateCheckKey.Name); }

void AskForUpdate(app::SettingsStore& store, app::Clock& clock, app::UserPrompt& prompt, Pages& pages) {
    const std::string key = LastUpdateCheckKey();
    const std::string stored = app::Unscramble(store.ReadText(app::LastUpdateCheckKey.Section, key));
    const app::CivilDate today = clock.TodayLocal();
    const std::string todayValue = app::Scramble(DateText(today));
    // Nothing stored, or a value that is no date: today is recorded, as on
    // the first start, so that the question comes back in two weeks.
    const std::optional<app::CivilDate> last = ParseDateText(stored);
    if (!last) {
        store.WriteText(app::LastUpdateCheckKey.Section, key, todayValue);
        return;
    }
    // This is the stored date minus today. A last check on 2011-02-01 seen on 2011-02-22 gives
    // -21, which lies outside ±14, so the question is asked; a stored date in the future counts
    // the same way.
    const long difference = DaysBetween(today, *last);
    if (difference >= -UpdateWindowDays && difference <= UpdateWindowDays) return;
    const bool yes = prompt.AskYesNo(UpdateQuestionText, app::MessageIcon::Information);
    // Today is written only after the answer. A failed write returns before the download page
    // opens, even on Yes.
    if (!store.WriteText(app::LastUpdateCheckKey.Section, key, todayValue)) return;
    if (yes) pages.OpenDownloadPage();
}

}  // namespace online
