/*
 * Builds spans from whole parts or from floating-point tick counts, and turns them into text. The
 * constructors that take parts meet in FromParts, which treats an out-of-range total as a
 * programming error. The floating-point factories and the scaling operators in the header meet in
 * FromTicks, which saturates instead.
 */
#include "Platform/Core/Time/Timespan.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/String/StringUtils.h"

#include <cmath>
#include <limits>

namespace
{
FTimespan FromParts(int64 Days, int64 Hours, int64 Minutes, int64 Seconds, int64 FractionNano)
{
	// The sum needs 128 bits: 2^31 days alone are about 1.9e21 ticks, while int64 ends near
	// 9.2e18. Nanoseconds that do not fill a tick are dropped, so 250 ns adds 2 ticks.
	const __int128 Total = static_cast<__int128>(Days) * ETimespan::TicksPerDay
		+ static_cast<__int128>(Hours) * ETimespan::TicksPerHour + static_cast<__int128>(Minutes) * ETimespan::TicksPerMinute
		+ static_cast<__int128>(Seconds) * ETimespan::TicksPerSecond + FractionNano / ETimespan::NanosecondsPerTick;
	checkf(Total >= std::numeric_limits<int64>::min() && Total <= std::numeric_limits<int64>::max(),
		"Timespan of %lld days, %lld hours, %lld minutes and %lld seconds is out of range",
		static_cast<long long>(Days), static_cast<long long>(Hours), static_cast<long long>(Minutes),
		static_cast<long long>(Seconds));
	return FTimespan(static_cast<int64>(Total));
}
}

FTimespan::FTimespan(int32 Hours, int32 Minutes, int32 Seconds)
	: FTimespan(FromParts(0, Hours, Minutes, Seconds, 0))
{
}

FTimespan::FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano)
	: FTimespan(FromParts(Days, Hours, Minutes, Seconds, FractionNano))
{
}

FTimespan FTimespan::MaxValue()
{
	return FTimespan(std::numeric_limits<int64>::max());
}

FTimespan FTimespan::MinValue()
{
	return FTimespan(std::numeric_limits<int64>::min());
}

FTimespan FTimespan::GetDuration() const
{
	// The lowest int64 has no positive counterpart, so it becomes the maximum, one tick short of
	// its true size.
	return FTimespan(Ticks >= 0 ? Ticks : (Ticks == std::numeric_limits<int64>::min() ? std::numeric_limits<int64>::max() : -Ticks));
}

FTimespan FTimespan::FromTicks(double InTicks)
{
	if (std::isnan(InTicks))
	{
		return Zero();
	}
	// Halves go upwards: 2.5 becomes 3, but -2.5 becomes -2.
	const double Rounded = std::floor(InTicks + 0.5);
	// 2^63 is exactly representable; anything at or beyond it saturates.
	if (Rounded >= 9223372036854775808.0)
	{
		return MaxValue();
	}
	if (Rounded < -9223372036854775808.0)
	{
		return MinValue();
	}
	return FTimespan(static_cast<int64>(Rounded));
}

std::string FTimespan::ToString() const
{
	// The sign is written once, so the parts must come from the absolute value: -90 minutes gives
	// "-01:30:00.000".
	const FTimespan Duration = GetDuration();
	std::string Text = Ticks < 0 ? "-" : "";
	if (Duration.GetDays() != 0)
	{
		Text += std::to_string(Duration.GetDays()) + ".";
	}
	return Text + FStringUtils::Printf("%02d:%02d:%02d.%03d", Duration.GetHours(), Duration.GetMinutes(), Duration.GetSeconds(),
		Duration.GetFractionMilli());
}
