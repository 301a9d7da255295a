#pragma once
// The numbers a chart is computed from, taken from the birth-details record:
// the observer's moment and place, and the universal moment of the planets.

#include "app/BirthDetails.hpp"
#include "engine/VedicEngine.hpp"

namespace app {

// The record's date, clock time, zone and place. The zone's direction is
// the record's ZoneEast when the panel knew it; otherwise it comes from the
// longitude (East of Greenwich adds, West subtracts), not from any sign
// typed. Daylight saving moves the zone one hour further East. East at 0
// degrees counts as West.
engine::ObserverValues DeriveObserverValues(const BirthDetails& record) noexcept;

// The minutes to add to the record's local time to obtain universal time,
// as DeriveObserverValues forms the zone; `longitude` is its West-positive
// longitude.
long ZoneOffsetMinutes(const BirthDetails& record, double longitude) noexcept;

// The moment the planet table is computed for: the record's date and clock
// time turned into universal time exactly as DeriveObserverValues does it,
// the date rolled over on the Gregorian calendar.
engine::UniversalMoment PlanetTableMoment(const BirthDetails& record);

// The Julian day (UT) of a record's moment, as DeriveObserverValues forms it.
double ObserverJulianDay(const BirthDetails& record);

// The minutes to add to local time to obtain universal time at the record's
// moment, as DeriveObserverValues forms the zone.
long ZoneMinutes(const BirthDetails& record);

}  // namespace app
