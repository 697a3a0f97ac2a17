// FTimespan: a signed duration in 100-nanosecond ticks.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <compare>
#include <string>

namespace ETimespan
{
inline constexpr int64 NanosecondsPerTick = 100;
inline constexpr int64 TicksPerMicrosecond = 10;
inline constexpr int64 TicksPerMillisecond = 10000;
inline constexpr int64 TicksPerSecond = 10000000;
inline constexpr int64 TicksPerMinute = 600000000;
inline constexpr int64 TicksPerHour = 36000000000;
// 24 * 36000000000. A day here is always 24 hours.
inline constexpr int64 TicksPerDay = 864000000000;
inline constexpr int64 TicksPerWeek = 6048000000000;
}

class FTimespan
{
public:
	constexpr FTimespan() = default;
	// Explicit, so that a bare integer is not silently taken as a number of ticks.
	constexpr explicit FTimespan(int64 InTicks)
		: Ticks(InTicks)
	{
	}
	// The parts add up (they may have mixed signs); a total beyond the range of ticks is a programming error.
	FTimespan(int32 Hours, int32 Minutes, int32 Seconds);
	// Four or five arguments start with days, three start with hours: (1, 2, 3) is 01:02:03, but
	// (1, 2, 3, 4) is one day and 02:03:04. FractionNano counts nanoseconds, not ticks.
	FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano = 0);

	// Rounded to the nearest tick. NaN gives zero and values beyond the range saturate, so a bad number
	// never stops the program.
	static FTimespan FromDays(double Days) { return FromTicks(Days * ETimespan::TicksPerDay); }
	static FTimespan FromHours(double Hours) { return FromTicks(Hours * ETimespan::TicksPerHour); }
	static FTimespan FromMinutes(double Minutes) { return FromTicks(Minutes * ETimespan::TicksPerMinute); }
	static FTimespan FromSeconds(double Seconds) { return FromTicks(Seconds * ETimespan::TicksPerSecond); }
	static FTimespan FromMilliseconds(double Milliseconds) { return FromTicks(Milliseconds * ETimespan::TicksPerMillisecond); }
	static FTimespan FromMicroseconds(double Microseconds) { return FromTicks(Microseconds * ETimespan::TicksPerMicrosecond); }

	static constexpr FTimespan Zero() { return FTimespan(0); }
	static FTimespan MaxValue();
	static FTimespan MinValue();

	constexpr int64 GetTicks() const { return Ticks; }
	constexpr bool IsZero() const { return Ticks == 0; }
	// The absolute value. MinValue gives MaxValue, so the result is never negative.
	FTimespan GetDuration() const;

	// Components carry the sign of the span: -90 minutes has hours -1 and minutes -30.
	int32 GetDays() const { return static_cast<int32>(Ticks / ETimespan::TicksPerDay); }
	// The division counts whole hours and the remainder removes full days: 30 hours gives 6 here
	// and 1 from GetDays.
	int32 GetHours() const { return static_cast<int32>((Ticks / ETimespan::TicksPerHour) % 24); }
	int32 GetMinutes() const { return static_cast<int32>((Ticks / ETimespan::TicksPerMinute) % 60); }
	int32 GetSeconds() const { return static_cast<int32>((Ticks / ETimespan::TicksPerSecond) % 60); }
	// The fraction getters express the same part below one second in different units, not
	// successive groups of digits. For 1.2345678 s they give 234 milliseconds, 234567
	// microseconds, 234567800 nanoseconds and 2345678 ticks.
	int32 GetFractionMilli() const { return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMillisecond); }
	int32 GetFractionMicro() const { return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMicrosecond); }
	int32 GetFractionNano() const { return static_cast<int32>((Ticks % ETimespan::TicksPerSecond) * ETimespan::NanosecondsPerTick); }
	int32 GetFractionTicks() const { return static_cast<int32>(Ticks % ETimespan::TicksPerSecond); }

	// The totals give the whole span in one unit: 90 minutes is 1.5 total hours, where GetHours
	// gives 1. Beyond 2^53 ticks, about 28.5 years, a double no longer holds every single tick.
	double GetTotalDays() const { return static_cast<double>(Ticks) / ETimespan::TicksPerDay; }
	double GetTotalHours() const { return static_cast<double>(Ticks) / ETimespan::TicksPerHour; }
	double GetTotalMinutes() const { return static_cast<double>(Ticks) / ETimespan::TicksPerMinute; }
	double GetTotalSeconds() const { return static_cast<double>(Ticks) / ETimespan::TicksPerSecond; }
	double GetTotalMilliseconds() const { return static_cast<double>(Ticks) / ETimespan::TicksPerMillisecond; }
	double GetTotalMicroseconds() const { return static_cast<double>(Ticks) / ETimespan::TicksPerMicrosecond; }

	// "[-][d.]hh:mm:ss.fff": days only when there are any, "-" only when negative.
	std::string ToString() const;

	// Sums and differences are plain int64 arithmetic without the saturation of FromTicks, so the
	// result must fit the range of ticks.
	constexpr FTimespan operator+(const FTimespan& Other) const { return FTimespan(Ticks + Other.Ticks); }
	constexpr FTimespan operator-(const FTimespan& Other) const { return FTimespan(Ticks - Other.Ticks); }
	constexpr FTimespan operator-() const { return FTimespan(-Ticks); }
	// Scaling goes through double and FromTicks, so it rounds to the nearest tick and saturates. A
	// non-zero span divided by zero ends at MaxValue or MinValue, and a zero span divided by zero
	// gives zero.
	FTimespan operator*(double Scalar) const { return FromTicks(static_cast<double>(Ticks) * Scalar); }
	FTimespan operator/(double Scalar) const { return FromTicks(static_cast<double>(Ticks) / Scalar); }
	// Other must not be zero. The result takes the sign of the left side: -90 minutes % 60 minutes
	// is -30 minutes.
	constexpr FTimespan operator%(const FTimespan& Other) const { return FTimespan(Ticks % Other.Ticks); }
	FTimespan& operator+=(const FTimespan& Other)
	{
		Ticks += Other.Ticks;
		return *this;
	}
	FTimespan& operator-=(const FTimespan& Other)
	{
		Ticks -= Other.Ticks;
		return *this;
	}
	// Compares signed ticks, so -2 hours sorts before 1 hour. The defaulted operator also provides
	// ==.
	constexpr auto operator<=>(const FTimespan&) const = default;

private:
	static FTimespan FromTicks(double Ticks);

	int64 Ticks = 0;
};
