// FDateTime: a point in time in 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, up to 9999-12-31 23:59:59.9999999. The value carries no time zone: Now() is
// local time, UtcNow() is UTC.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Time/Timespan.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

enum class EDayOfWeek : uint8
{
	Monday,
	Tuesday,
	Wednesday,
	Thursday,
	Friday,
	Saturday,
	Sunday,
};

enum class EMonthOfYear : uint8
{
	January = 1,
	February,
	March,
	April,
	May,
	June,
	July,
	August,
	September,
	October,
	November,
	December,
};

class FDateTime
{
public:
	static constexpr int64 UnixEpochTicks = 621355968000000000;
	static constexpr int64 MaxTicks = 3155378975999999999;

	constexpr FDateTime() = default;
	constexpr explicit FDateTime(int64 InTicks)
		: Ticks(InTicks)
	{
	}
	// The parts must form a valid date and time (see Validate): anything else is a programming error.
	FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	static FDateTime Now();
	static FDateTime UtcNow();
	static FDateTime Today();
	static constexpr FDateTime MinValue() { return FDateTime(0); }
	static constexpr FDateTime MaxValue() { return FDateTime(MaxTicks); }

	static FDateTime FromUnixTimestamp(int64 UnixSeconds) { return FDateTime(UnixEpochTicks + UnixSeconds * ETimespan::TicksPerSecond); }
	// Whole seconds since 1970-01-01 00:00:00, truncated towards zero.
	int64 ToUnixTimestamp() const { return (Ticks - UnixEpochTicks) / ETimespan::TicksPerSecond; }

	static bool IsLeapYear(int32 Year);
	static int32 DaysInYear(int32 Year) { return IsLeapYear(Year) ? 366 : 365; }
	// 0 for a month outside 1..12.
	static int32 DaysInMonth(int32 Year, int32 Month);
	static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);

	constexpr int64 GetTicks() const { return Ticks; }
	FDateTime GetDate() const { return FDateTime(Ticks - Ticks % ETimespan::TicksPerDay); }
	FTimespan GetTimeOfDay() const { return FTimespan(Ticks % ETimespan::TicksPerDay); }
	void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;
	int32 GetYear() const;
	int32 GetMonth() const;
	EMonthOfYear GetMonthOfYear() const { return static_cast<EMonthOfYear>(GetMonth()); }
	int32 GetDay() const;
	EDayOfWeek GetDayOfWeek() const { return static_cast<EDayOfWeek>((Ticks / ETimespan::TicksPerDay) % 7); }
	// 1 for the first of January.
	int32 GetDayOfYear() const;
	int32 GetHour() const { return static_cast<int32>((Ticks / ETimespan::TicksPerHour) % 24); }
	// 12 for midnight and noon.
	int32 GetHour12() const;
	int32 GetMinute() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMinute) % 60); }
	int32 GetSecond() const { return static_cast<int32>((Ticks / ETimespan::TicksPerSecond) % 60); }
	int32 GetMillisecond() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMillisecond) % 1000); }
	bool IsMorning() const { return GetHour() < 12; }
	bool IsAfternoon() const { return GetHour() >= 12; }

	// "YYYY-MM-DDTHH:MM:SS.mmmZ": the value written as UTC.
	std::string ToIso8601() const;
	// "YYYY.MM.DD-HH.MM.SS".
	std::string ToString() const { return ToString("%Y.%m.%d-%H.%M.%S"); }
	// %Y four-digit year, %y two-digit year, %m month, %d day, %D day of the year (three digits),
	// %H hour 00-23, %h hour 01-12, %M minute, %S second, %s millisecond (three digits), %a "am"/"pm",
	// %A "AM"/"PM", %% a percent sign; any other character is copied.
	std::string ToString(std::string_view Format) const;

	// "YYYY-MM-DD", optionally followed by "THH:MM", ":SS", a fraction of any length (digits beyond the
	// seventh are ignored) and a zone "Z", "+HH:MM" or "-HH:MM"; a zone is folded into the value, which
	// is then UTC. Anything else gives no value.
	static std::optional<FDateTime> ParseIso8601(std::string_view Text);

	FDateTime operator+(const FTimespan& Span) const { return FDateTime(Ticks + Span.GetTicks()); }
	FDateTime operator-(const FTimespan& Span) const { return FDateTime(Ticks - Span.GetTicks()); }
	FTimespan operator-(const FDateTime& Other) const { return FTimespan(Ticks - Other.Ticks); }
	FDateTime& operator+=(const FTimespan& Span)
	{
		Ticks += Span.GetTicks();
		return *this;
	}
	FDateTime& operator-=(const FTimespan& Span)
	{
		Ticks -= Span.GetTicks();
		return *this;
	}
	constexpr auto operator<=>(const FDateTime&) const = default;

private:
	int64 Ticks = 0;
};
