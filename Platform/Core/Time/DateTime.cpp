/*
 * Converts between calendar dates, text and a single tick count that starts at 0001-01-01 00:00.
 * Dates pass through a day number relative to 1970-01-01, which the two civil-date helpers compute
 * in each direction, and DaysBeforeUnixEpoch shifts that number to the tick origin. A value does
 * not record its time zone, so callers must know whether it holds UTC or local time. Parsing
 * applies any zone offset and yields UTC.
 */
#include "Platform/Core/Time/DateTime.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/String/StringUtils.h"

#include <chrono>
#include <ctime>

namespace
{
// Days from 0001-01-01 to 1970-01-01.
constexpr int64 DaysBeforeUnixEpoch = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64 DaysFromCivil(int64 Year, int64 Month, int64 Day)
{
	// Years run from March here, so January and February belong to the year before and a leap day
	// comes last, where it cannot shift other months.
	Year -= Month <= 2 ? 1 : 0;
	// Division truncates toward zero, so negative years are moved down first to get the floor:
	// year -1 belongs to era -1.
	const int64 Era = (Year >= 0 ? Year : Year - 399) / 400;
	const int64 YearOfEra = Year - Era * 400;
	// The 153 formula gives the days before a month counted from March: April is month 1, and (153
	// + 2) / 5 is 31.
	const int64 DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
	const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
	// An era of 400 years has 146097 days, and 719468 is the distance from 0000-03-01 to
	// 1970-01-01. For 1970-01-01, era 4 gives 584388 and the day of era is 135080, so the result
	// is 0.
	return Era * 146097 + DayOfEra - 719468;
}

// The inverse of DaysFromCivil (civil_from_days).
void CivilFromDays(int64 Days, int32& OutYear, int32& OutMonth, int32& OutDay)
{
	Days += 719468;
	const int64 Era = (Days >= 0 ? Days : Days - 146096) / 146097;
	const int64 DayOfEra = Days - Era * 146097;
	// Taking out the leap days first keeps the last day of a cycle in its own year: day 146096
	// becomes 145999, and dividing by 365 gives 399, not 400.
	const int64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
	const int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
	// Inverts the month formula: day 30 gives 152 / 153 = 0, still March, while day 31 gives 157 /
	// 153 = 1, April.
	const int64 MonthIndex = (5 * DayOfYear + 2) / 153;
	OutDay = static_cast<int32>(DayOfYear - (153 * MonthIndex + 2) / 5 + 1);
	OutMonth = static_cast<int32>(MonthIndex < 10 ? MonthIndex + 3 : MonthIndex - 9);
	OutYear = static_cast<int32>(YearOfEra + Era * 400 + (OutMonth <= 2 ? 1 : 0));
}

int64 UtcNowTicks()
{
	const auto SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
	// Converting to nanoseconds first makes the division independent of the clock's own period.
	return FDateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(SinceEpoch).count() / ETimespan::NanosecondsPerTick;
}

// Reads exactly Count digits at Index; false when they are not all there.
bool ReadDigits(std::string_view Text, SIZE_T& Index, int32 Count, int32& OutValue)
{
	if (Index + static_cast<SIZE_T>(Count) > Text.size())
	{
		return false;
	}
	int32 Value = 0;
	for (int32 Digit = 0; Digit < Count; ++Digit)
	{
		const char C = Text[Index + static_cast<SIZE_T>(Digit)];
		if (C < '0' || C > '9')
		{
			return false;
		}
		Value = Value * 10 + (C - '0');
	}
	// Index and OutValue change only after every digit has been accepted, so a failed read leaves
	// both as they were.
	Index += static_cast<SIZE_T>(Count);
	OutValue = Value;
	return true;
}

bool ReadChar(std::string_view Text, SIZE_T& Index, char Expected)
{
	if (Index < Text.size() && Text[Index] == Expected)
	{
		++Index;
		return true;
	}
	return false;
}
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	checkf(Validate(Year, Month, Day, Hour, Minute, Second, Millisecond), "Invalid date %04d-%02d-%02d %02d:%02d:%02d.%03d",
		Year, Month, Day, Hour, Minute, Second, Millisecond);
	// The epoch shift makes 0001-01-01 day 0, so midnight on that date is tick 0.
	Ticks = (DaysBeforeUnixEpoch + DaysFromCivil(Year, Month, Day)) * ETimespan::TicksPerDay + Hour * ETimespan::TicksPerHour
		+ Minute * ETimespan::TicksPerMinute + Second * ETimespan::TicksPerSecond + Millisecond * ETimespan::TicksPerMillisecond;
}

FDateTime FDateTime::UtcNow()
{
	return FDateTime(UtcNowTicks());
}

FDateTime FDateTime::Now()
{
	const int64 Utc = UtcNowTicks();
	// The zone lookup needs whole seconds, but the fraction survives because the offset is added
	// to the full tick count.
	const std::time_t Seconds = static_cast<std::time_t>((Utc - UnixEpochTicks) / ETimespan::TicksPerSecond);
	std::tm Local{};
	localtime_r(&Seconds, &Local);
	// tm_gmtoff is the number of seconds east of UTC at this instant, daylight saving included:
	// 7200 at UTC+2 moves the clock two hours ahead.
	return FDateTime(Utc + static_cast<int64>(Local.tm_gmtoff) * ETimespan::TicksPerSecond);
}

FDateTime FDateTime::Today()
{
	return Now().GetDate();
}

bool FDateTime::IsLeapYear(int32 Year)
{
	// Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
	return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	static constexpr int32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	if (Month < 1 || Month > 12)
	{
		return 0;
	}
	return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// A leap second written as 60 is refused.
	return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) && Hour >= 0
		&& Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59 && Millisecond >= 0 && Millisecond <= 999;
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	CivilFromDays(Ticks / ETimespan::TicksPerDay - DaysBeforeUnixEpoch, OutYear, OutMonth, OutDay);
}

int32 FDateTime::GetYear() const
{
	int32 Year = 0;
	int32 Month = 0;
	int32 Day = 0;
	GetDate(Year, Month, Day);
	return Year;
}

int32 FDateTime::GetMonth() const
{
	int32 Year = 0;
	int32 Month = 0;
	int32 Day = 0;
	GetDate(Year, Month, Day);
	return Month;
}

int32 FDateTime::GetDay() const
{
	int32 Year = 0;
	int32 Month = 0;
	int32 Day = 0;
	GetDate(Year, Month, Day);
	return Day;
}

int32 FDateTime::GetDayOfYear() const
{
	const int32 Year = GetYear();
	// Both terms count days from 0001-01-01, and the added 1 makes January 1 day 1: February 1 is
	// 31 + 1 = 32.
	return static_cast<int32>(Ticks / ETimespan::TicksPerDay - (DaysBeforeUnixEpoch + DaysFromCivil(Year, 1, 1))) + 1;
}

int32 FDateTime::GetHour12() const
{
	const int32 Hour = GetHour() % 12;
	return Hour == 0 ? 12 : Hour;
}

std::string FDateTime::ToIso8601() const
{
	// The Z is literal and nothing is converted, so the value must already hold UTC.
	return ToString("%Y-%m-%dT%H:%M:%S.%sZ");
}

std::string FDateTime::ToString(std::string_view Format) const
{
	int32 Year = 0;
	int32 Month = 0;
	int32 Day = 0;
	GetDate(Year, Month, Day);
	std::string Result;
	for (SIZE_T Index = 0; Index < Format.size(); ++Index)
	{
		// A lone "%" at the end has no specifier after it and is copied as it is.
		if (Format[Index] != '%' || Index + 1 == Format.size())
		{
			Result += Format[Index];
			continue;
		}
		const char Specifier = Format[++Index];
		switch (Specifier)
		{
		case 'Y': Result += FStringUtils::Printf("%04d", Year); break;
		case 'y': Result += FStringUtils::Printf("%02d", Year % 100); break;
		case 'm': Result += FStringUtils::Printf("%02d", Month); break;
		case 'd': Result += FStringUtils::Printf("%02d", Day); break;
		case 'D': Result += FStringUtils::Printf("%03d", GetDayOfYear()); break;
		case 'H': Result += FStringUtils::Printf("%02d", GetHour()); break;
		case 'h': Result += FStringUtils::Printf("%02d", GetHour12()); break;
		case 'M': Result += FStringUtils::Printf("%02d", GetMinute()); break;
		case 'S': Result += FStringUtils::Printf("%02d", GetSecond()); break;
		case 's': Result += FStringUtils::Printf("%03d", GetMillisecond()); break;
		case 'a': Result += IsMorning() ? "am" : "pm"; break;
		case 'A': Result += IsMorning() ? "AM" : "PM"; break;
		case '%': Result += '%'; break;
		default:
			// Unknown specifiers stay visible in the output: "%q" prints as "%q".
			Result += '%';
			Result += Specifier;
			break;
		}
	}
	return Result;
}

std::optional<FDateTime> FDateTime::ParseIso8601(std::string_view Text)
{
	SIZE_T Index = 0;
	int32 Year = 0;
	int32 Month = 0;
	int32 Day = 0;
	if (!ReadDigits(Text, Index, 4, Year) || !ReadChar(Text, Index, '-') || !ReadDigits(Text, Index, 2, Month)
		|| !ReadChar(Text, Index, '-') || !ReadDigits(Text, Index, 2, Day))
	{
		return std::nullopt;
	}
	int32 Hour = 0;
	int32 Minute = 0;
	int32 Second = 0;
	int64 FractionTicks = 0;
	int64 ZoneTicks = 0;
	// The time is optional, and a date alone means midnight. Seconds may be left out too, but
	// hours and minutes come together.
	if (ReadChar(Text, Index, 'T'))
	{
		if (!ReadDigits(Text, Index, 2, Hour) || !ReadChar(Text, Index, ':') || !ReadDigits(Text, Index, 2, Minute))
		{
			return std::nullopt;
		}
		if (ReadChar(Text, Index, ':'))
		{
			if (!ReadDigits(Text, Index, 2, Second))
			{
				return std::nullopt;
			}
			if (ReadChar(Text, Index, '.'))
			{
				int64 Scale = ETimespan::TicksPerSecond;
				const SIZE_T FirstDigit = Index;
				for (; Index < Text.size() && Text[Index] >= '0' && Text[Index] <= '9'; ++Index)
				{
					// Each digit is worth a tenth of the one before, so ".5" adds half a second.
					// Once Scale reaches 0, further digits are still consumed but add nothing,
					// which truncates instead of rounding.
					Scale /= 10;
					FractionTicks += (Text[Index] - '0') * Scale;
				}
				if (Index == FirstDigit)
				{
					return std::nullopt;
				}
			}
		}
		// Consuming the Z lets the end-of-text check below pass. ZoneTicks stays 0, so a time
		// without a zone is also read as UTC.
		if (ReadChar(Text, Index, 'Z'))
		{
		}
		else if (Index < Text.size() && (Text[Index] == '+' || Text[Index] == '-'))
		{
			const bool bAhead = Text[Index++] == '+';
			int32 ZoneHours = 0;
			int32 ZoneMinutes = 0;
			// The zone limits are checked here because Validate sees only the date and time
			// fields.
			if (!ReadDigits(Text, Index, 2, ZoneHours) || !ReadChar(Text, Index, ':') || !ReadDigits(Text, Index, 2, ZoneMinutes)
				|| ZoneHours > 23 || ZoneMinutes > 59)
			{
				return std::nullopt;
			}
			ZoneTicks = (ZoneHours * ETimespan::TicksPerHour + ZoneMinutes * ETimespan::TicksPerMinute) * (bAhead ? 1 : -1);
		}
	}
	// Trailing characters are refused. Validate has to pass before the constructor below runs,
	// because the constructor checks the same ranges with checkf, while bad text should just give
	// an empty result.
	if (Index != Text.size() || !Validate(Year, Month, Day, Hour, Minute, Second, 0))
	{
		return std::nullopt;
	}
	// An offset ahead of UTC is subtracted: 12:00+02:00 becomes 10:00 UTC.
	const int64 Ticks = FDateTime(Year, Month, Day, Hour, Minute, Second).GetTicks() + FractionTicks - ZoneTicks;
	// The zone shift can push a valid date out of range: 0001-01-01T00:00+01:00 falls an hour
	// before tick 0.
	if (Ticks < 0 || Ticks > MaxTicks)
	{
		return std::nullopt;
	}
	return FDateTime(Ticks);
}
