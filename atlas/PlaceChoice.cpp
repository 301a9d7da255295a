#include "atlas/PlaceChoice.hpp"

#include <cmath>
#include <cstdio>

namespace atlas {

PlaceChoice PlaceChoice::FromPlace(const Place& place) {
    return {place.Name, place.Admin, place.Country, place.CountryCode, place.ZoneId, place.Latitude, place.Longitude,
            false};
}

std::string PlaceChoice::Title() const {
    std::string title = Name;
    if (!Admin.empty() && Admin != Name) title += ", " + Admin;
    if (!Country.empty()) title += ", " + Country;
    return title;
}

AngleFields ToAngleFields(double degrees) noexcept {
    const long minutes = std::lround(std::abs(degrees) * 60.0);
    return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60), degrees < 0};
}

ZoneFields ToZoneFields(const ZoneState& state, double longitude) {
    ZoneFields f;
    f.Dst = state.DaylightSaving;
    const int fieldsEast = state.OffsetMinutes() - (f.Dst ? 60 : 0);
    // The picker's convention: the amount to add to local time, minutes
    // with the sign of the hours.
    const int toUniversal = -fieldsEast;
    f.HourText = std::to_string(toUniversal / 60);
    f.MinuteText = std::to_string(toUniversal % 60);
    // The calculation: East of Greenwich (longitude above 0) the offset is
    // |fields| + DST; West of it, -(|fields| - DST).
    const int magnitude = std::abs(toUniversal);
    const int reached = longitude > 0 ? magnitude + (f.Dst ? 60 : 0) : (f.Dst ? 60 : 0) - magnitude;
    f.Reachable = reached == state.OffsetMinutes();
    return f;
}

std::optional<PlaceAtMoment> ResolvePlace(const PlaceChoice& place, const CivilMoment& local) {
    const auto listed = ZoneStateAt(place.ZoneId, local);
    if (!listed) return std::nullopt;
    PlaceAtMoment r;
    r.Zone = *listed;
    if (place.LocalMeanTime || listed->LocalMeanTime) r.Zone = LocalMeanTimeAt(place.Longitude);
    r.Fields = ToZoneFields(r.Zone, place.Longitude);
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
    if (!r.Fields.Reachable) {
        if (!r.Note.empty()) r.Note += ' ';
        r.Note += "The calculation takes the zone on the longitude's side of Greenwich and cannot reach " +
                  OffsetText(r.Zone.OffsetMinutes()) + " here.";
    }
    return r;
}

}  // namespace atlas
