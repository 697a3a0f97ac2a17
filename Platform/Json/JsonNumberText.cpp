#include "Platform/Json/JsonNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <system_error>

namespace
{
constexpr double TwoToThe63 = 9223372036854775808.0;

// Folds to_chars' exponent ("e+21", "e-07") into JSON's shortest form ("e21", "e-7").
void AppendWithBareExponent(std::string& Out, const char* Begin, const char* End)
{
	const char* Exponent = static_cast<const char*>(std::memchr(Begin, 'e', static_cast<SIZE_T>(End - Begin)));
	if (Exponent == nullptr)
	{
		Out.append(Begin, End);
		return;
	}
	Out.append(Begin, Exponent + 1);
	const char* Digits = Exponent + 1;
	if (*Digits == '-')
	{
		Out += '-';
		++Digits;
	}
	else if (*Digits == '+')
	{
		++Digits;
	}
	while (Digits + 1 < End && *Digits == '0')
	{
		++Digits;
	}
	Out.append(Digits, End);
}

// strtod reads the decimal point of the current locale; the JSON text always uses '.'.
double StrtodInCLocale(const std::string& Text)
{
	static locale_t CLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
	return strtod_l(Text.c_str(), nullptr, CLocale);
}
} // namespace

bool FJsonNumberText::Append(std::string& Out, double Value)
{
	if (!std::isfinite(Value))
	{
		return false;
	}
	char Buffer[64];
	if (Value >= -TwoToThe63 && Value < TwoToThe63)
	{
		const int64 Integer = static_cast<int64>(Value);
		if (static_cast<double>(Integer) == Value)
		{
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Integer);
			Out.append(Buffer, Result.ptr);
			return true;
		}
	}
	const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
	AppendWithBareExponent(Out, Buffer, Result.ptr);
	return true;
}

std::string FJsonNumberText::ToString(double Value)
{
	std::string Text;
	if (!Append(Text, Value))
	{
		Text = std::isnan(Value) ? "nan" : (Value > 0 ? "inf" : "-inf");
	}
	return Text;
}

bool FJsonNumberText::TryParseNumeric(std::string_view Text, double& OutValue)
{
	SIZE_T Index = 0;
	const SIZE_T Size = Text.size();
	const auto IsDigit = [&](SIZE_T At) { return At < Size && Text[At] >= '0' && Text[At] <= '9'; };
	if (Index < Size && (Text[Index] == '+' || Text[Index] == '-'))
	{
		++Index;
	}
	bool bHasDigits = false;
	while (IsDigit(Index))
	{
		++Index;
		bHasDigits = true;
	}
	if (Index < Size && Text[Index] == '.')
	{
		++Index;
		while (IsDigit(Index))
		{
			++Index;
			bHasDigits = true;
		}
	}
	if (!bHasDigits)
	{
		return false;
	}
	if (Index < Size && (Text[Index] == 'e' || Text[Index] == 'E'))
	{
		++Index;
		if (Index < Size && (Text[Index] == '+' || Text[Index] == '-'))
		{
			++Index;
		}
		if (!IsDigit(Index))
		{
			return false;
		}
		while (IsDigit(Index))
		{
			++Index;
		}
	}
	if (Index != Size)
	{
		return false;
	}
	// from_chars takes neither a leading '+' nor a mantissa that starts or ends with '.', so
	// the checked text is handed to strtod, which reads every form above.
	const double Value = StrtodInCLocale(std::string(Text));
	if (!std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool FJsonNumberText::TryConvertJsonLiteral(std::string_view Literal, double& OutValue)
{
	double Value = 0.0;
	const std::from_chars_result Result = std::from_chars(Literal.data(), Literal.data() + Literal.size(), Value);
	if (Result.ec == std::errc())
	{
		OutValue = Value;
		return true;
	}
	if (Result.ec != std::errc::result_out_of_range)
	{
		return false;
	}
	// Out of range either way: strtod tells overflow (infinity) from underflow (zero or a
	// subnormal).
	Value = StrtodInCLocale(std::string(Literal));
	if (!std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}
