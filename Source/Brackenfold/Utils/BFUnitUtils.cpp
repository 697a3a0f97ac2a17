#include "Source/Brackenfold/Utils/BFUnitUtils.h"

#include "Platform/Core/String/StringUtils.h"

#include <cinttypes>
#include <cmath>
#include <limits>
#include <numeric>

namespace
{
constexpr float CentimetresPerInch = 2.54f;
constexpr int64 EighthsPerInch = 8;
constexpr int64 EighthsPerFoot = 12 * EighthsPerInch;

// Eighths of an inch, rounded to the nearest with halves upwards: the doubled value plus a half,
// rounded to even and halved by a shift. A float of 2^23 or more is a whole number already; counts
// beyond the 64-bit range saturate.
int64 RoundEighths(float Eighths)
{
	constexpr float WholeFrom = 8388608.0f;
	constexpr float Limit = 9223372036854775807.0f;
	if (std::fabs(Eighths) < WholeFrom)
	{
		return std::llrint(Eighths + Eighths + 0.5f) >> 1;
	}
	if (std::fabs(Eighths) >= Limit)
	{
		return Eighths < 0.0f ? -std::numeric_limits<int64>::max() : std::numeric_limits<int64>::max();
	}
	return static_cast<int64>(Eighths);
}
}

namespace BFUnitUtils
{
FText FormatFeetAndInches(float Length)
{
	if (!std::isfinite(Length))
	{
		return FText::FromString("NaN");
	}
	const float Inches = static_cast<float>(static_cast<double>(Length) * (1.0 / static_cast<double>(CentimetresPerInch)));
	const int64 Eighths = RoundEighths(Inches * static_cast<float>(EighthsPerInch));
	const int64 Magnitude = Eighths < 0 ? -Eighths : Eighths;
	const int64 Feet = Magnitude / EighthsPerFoot;
	const int64 Rest = Magnitude % EighthsPerFoot;
	const int64 Fraction = Rest % EighthsPerInch;

	std::string Text = Inches < 0.0f ? "-" : "";
	Text += FStringUtils::Printf("%" PRId64 "' %" PRId64, Feet, Rest / EighthsPerInch);
	if (Fraction != 0)
	{
		const int64 Divisor = std::gcd(Fraction, EighthsPerInch);
		Text += FStringUtils::Printf(" %d/%d", static_cast<int>(Fraction / Divisor), static_cast<int>(EighthsPerInch / Divisor));
	}
	Text += '"';
	return FText::FromString(std::move(Text));
}
}
