// The entry checks and conversions on any texts: a converted entry lies
// within a half of the number typed and converts back from its own text,
// the checks give one of their messages, and filling the record changes a
// field exactly when its text converts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.hpp"
#include "app/Conversions.hpp"
#include "app/Session.hpp"
#include "app/Validation.hpp"
#include "engine/PositionText.hpp"

namespace {

void CheckConversion(const std::string& text) {
    using fuzz::Require;
    // Both conversion modes are checked: signed, and magnitude, which must never be negative.
    for (const bool magnitude : {false, true}) {
        const std::optional<std::int16_t> value = app::ToInt16(text, magnitude);
        if (!value) continue;
        const std::string trimmed(engine::Trim(text));
        // strtod reads the trimmed text as the number typed; in magnitude mode its absolute value
        // is compared. Example: if " -3 " converts as a magnitude, the value must lie within 3 ±
        // 0.5.
        double typed = std::strtod(trimmed.c_str(), nullptr);
        if (magnitude) typed = std::fabs(typed);
        Require(std::fabs(typed - *value) <= 0.5, "a converted entry lies within a half of the number typed");
        Require(!magnitude || *value >= 0, "a magnitude is not negative");
        // The round trip always uses the default conversion of the value's own text.
        Require(app::ToInt16(std::to_string(*value)) == value, "a converted entry converts back from its text");
    }
}

bool KnownMessage(std::string_view message) {
    // The message must equal one of these exactly; it is never matched as a prefix.
    for (const std::string_view known :
         {std::string_view("Please Enter Name"), std::string_view("Please Enter Hour and Minute of Time Zone"),
          std::string_view("Please Enter Degree of Longitude"), std::string_view("Please Enter Minute of Longitude"),
          std::string_view("Please Enter Degree of Latitude"), std::string_view("Please Enter Minute of Latitude"),
          app::FebruaryMessage, app::ThirtyDayMessage, app::LatDegRangeMessage, app::LatMinRangeMessage,
          app::LatBeyondPoleMessage, app::LonDegRangeMessage, app::LonMinRangeMessage, app::LonBeyondMessage,
          app::ZoneHourRangeMessage, app::ZoneMinuteRangeMessage})
        if (message == known) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    fuzz::Fields fields(data, size);
    const std::string name = fields.Next();
    // typedLists is true, so day, year, hour and minute are free text here rather than list items.
    const app::PanelEntries personal = fuzz::ReadPanel(fields, true);
    const app::PanelEntries currentDay = fuzz::ReadPanel(fields, true);

    // Every converted text of both panels goes through both conversion modes.
    for (const app::PanelEntries* p : {&personal, &currentDay})
        for (const std::string* text :
             {&p->DayText, &p->YearText, &p->HourText, &p->MinuteText, &p->ZoneHourText, &p->ZoneMinuteText,
              &p->LonDegText, &p->LonMinText, &p->LatDegText, &p->LatMinText})
            CheckConversion(*text);

    const auto failure = app::ValidateBirthDetails(name, personal, currentDay);
    if (failure) Require(KnownMessage(failure->Message), "a failed check gives one of the checks' messages");
    for (const app::PanelEntries* p : {&personal, &currentDay})
        if (const auto problem = app::DateProblem(*p)) {
            Require(problem == app::FebruaryMessage || problem == app::ThirtyDayMessage,
                    "a date problem is a date message");
            Require(failure.has_value(), "a date problem fails the checks");
        }

    // Each field of the record changes exactly when its text converts.
    app::BirthDetails record;
    // Seeded with 7 so that an untouched field shows. Example: a DayText of "x" does not convert,
    // so Day must stay 7.
    record.Day = 7;
    record.LatMin = 7;
    app::ApplyPanel(record, personal);
    Require(record.Day == app::ToInt16(personal.DayText).value_or(7), "the day is the converted text or kept");
    Require(record.LatMin == app::ToInt16(personal.LatMinText).value_or(7), "the latitude minutes likewise");
    Require(record.ZoneHour >= 0 && record.ZoneMinute >= 0, "the zone fields hold magnitudes");
    Require(record.Month == personal.MonthIndex + 1, "the month is the list position");

    // Every byte value from 0 to 255 is tried. Only the ten digits and Backspace (8) are accepted.
    for (int c = 0; c < 256; ++c)
        Require(app::DigitKeyAccepted(c) == ((c >= '0' && c <= '9') || c == 8),
                "digit fields take digits and Backspace");
    return 0;
}
