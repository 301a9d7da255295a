/*
 * Turns a chosen place into one tab-separated line and back, and resolves it at a local date and
 * time into what a panel shows. ResolvePlace takes the zone state from the tz database, swaps in
 * local mean time from the longitude when asked, then derives the zone fields, coordinates,
 * summary line and note. ToText and FromText share the eight-field layout and the "LMT" mark, so a
 * change to one must go into the other.
 */
#include "atlas/PlaceChoice.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace atlas {

PlaceChoice PlaceChoice::FromPlace(const Place& place) {
    return {place.Name,   place.Admin,    place.Country,   place.CountryCode,
            place.ZoneId, place.Latitude, place.Longitude, false};
}

std::string PlaceChoice::Title() const {
    std::string title = Name;
    // The state is skipped when it is empty or equal to the name, so such a place is not named
    // twice.
    if (!Admin.empty() && Admin != Name) title += ", " + Admin;
    if (!Country.empty()) title += ", " + Country;
    return title;
}

namespace {

constexpr std::string_view LocalMeanTimeMark = "LMT";
constexpr std::size_t ChoiceFieldCount = 8;

// A tab or line break left in a name would add a field or end the line that FromText splits.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

std::optional<double> Degrees(std::string_view text, double limit) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be read: trailing text, NaN, infinity or a value past the limit (90 or
    // 180) gives no value.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

}  // namespace

std::string PlaceChoice::ToText() const {
    char coordinates[64];
    std::snprintf(coordinates, sizeof coordinates, "%.4f\t%.4f", Latitude, Longitude);
    return OneLine(Name) + '\t' + OneLine(Admin) + '\t' + OneLine(Country) + '\t' + OneLine(CountryCode) + '\t' +
           OneLine(ZoneId) + '\t' + coordinates + '\t' + (LocalMeanTime ? std::string(LocalMeanTimeMark) : "");
}

std::optional<PlaceChoice> PlaceChoice::FromText(std::string_view text) {
    std::vector<std::string_view> f;
    // Empty fields are kept, so "a\t\tb" gives three fields and the count check sees what ToText
    // wrote.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\t', start);
        f.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (f.size() != ChoiceFieldCount || f[4].empty() || (!f[7].empty() && f[7] != LocalMeanTimeMark))
        return std::nullopt;
    const auto latitude = Degrees(f[5], 90);
    const auto longitude = Degrees(f[6], 180);
    if (!latitude || !longitude) return std::nullopt;
    return PlaceChoice{std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3]),
                       std::string(f[4]), *latitude,         *longitude,        f[7] == LocalMeanTimeMark};
}

AngleFields ToAngleFields(double degrees) noexcept {
    // Minutes are rounded before the split, so 12.9999 gives 780 minutes, 13° 0', never 12° 60'.
    const long minutes = std::lround(std::abs(degrees) * 60.0);
    return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60), degrees < 0};
}

ZoneFields ToZoneFields(const ZoneState& state) {
    ZoneFields f;
    f.Dst = state.DaylightSaving;
    const int fieldsEast = state.OffsetMinutes() - (f.Dst ? 60 : 0);
    // The picker's convention: the amount to add to local time, minutes
    // with the sign of the hours.
    const int toUniversal = -fieldsEast;
    // Division truncates toward zero, so both parts keep the sign: -330 gives "-5" and "-30".
    f.HourText = std::to_string(toUniversal / 60);
    f.MinuteText = std::to_string(toUniversal % 60);
    return f;
}

std::optional<PlaceAtMoment> ResolvePlace(const PlaceChoice& place, const CivilMoment& local) {
    const auto listed = ZoneStateAt(place.ZoneId, local);
    if (!listed) return std::nullopt;
    PlaceAtMoment r;
    r.Zone = *listed;
    // That state has an empty zone id, so ZoneNote describes it as taken from the longitude.
    if (place.LocalMeanTime || listed->LocalMeanTime) r.Zone = LocalMeanTimeAt(place.Longitude);
    r.Fields = ToZoneFields(r.Zone);
    r.Latitude = ToAngleFields(place.Latitude);
    r.Longitude = ToAngleFields(place.Longitude);

    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", local.Year, local.Month, local.Day);
    r.Line = place.ZoneId + ", ";
    if (r.Zone.LocalMeanTime) {
        r.Line += "local mean time " + OffsetText(r.Zone.OffsetMinutes());
    } else {
        r.Line += OffsetText(r.Zone.OffsetMinutes());
        if (const std::string kind = r.Zone.SavingKind(local); !kind.empty()) r.Line += " (" + kind + ")";
    }
    r.Line += " on ";
    r.Line += date;
    r.Note = ZoneNote(r.Zone, local);
    return r;
}

}  // namespace atlas
