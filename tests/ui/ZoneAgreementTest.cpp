// The atlas's zone arithmetic (the date library on the system's tz database)
// against Qt's own reading of the same database, on the table of places and
// moments of the atlas tests.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "atlas/ZoneCases.hpp"
#include "support/RowName.hpp"

namespace {

using zonecases::ZoneCase;

class AgreesWithQTimeZone : public testing::TestWithParam<ZoneCase> {};
TEST_P(AgreesWithQTimeZone, OnOffsetAndDaylightSaving) {
    const ZoneCase& c = GetParam();
    const QTimeZone zone(QByteArray(c.ZoneId));
    ASSERT_TRUE(zone.isValid()) << c.ZoneId;
    const QDateTime local(QDate(c.Local.Year, c.Local.Month, c.Local.Day), QTime(c.Local.Hour, c.Local.Minute), zone);
    const auto ours = atlas::ZoneStateAt(c.ZoneId, c.Local);
    ASSERT_TRUE(ours);
    EXPECT_EQ(ours->OffsetSeconds, local.offsetFromUtc())
        << c.Name << ": date library " << ours->OffsetSeconds << " s, QTimeZone " << local.offsetFromUtc() << " s";
    // Ireland's winter is "negative" daylight saving in the tz database;
    // both take only a saving that moves the clock forward as DST.
    EXPECT_EQ(ours->DaylightSaving, zone.isDaylightTime(local) && zone.daylightTimeOffset(local) > 0) << c.Name;
    if (ours->DaylightSaving) {
        EXPECT_EQ(ours->SavingMinutes * 60, zone.daylightTimeOffset(local)) << c.Name;
    }
}
INSTANTIATE_TEST_SUITE_P(Tz, AgreesWithQTimeZone, testing::ValuesIn(zonecases::ZoneCases), testsupport::RowName{});

}  // namespace
