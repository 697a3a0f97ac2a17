/*
 * Registers the core value types with the reflection system, one IMPLEMENT_EXTERNAL_STRUCT block
 * per type, giving each member's name and a pointer to it. FDateTime, FTimespan and
 * FSoftObjectPath register no members, only a text form: a writer that appends to Out and a parser
 * that returns whether it understood the text. FGuid registers both. The two longer parsers come
 * first and assign Out only on success, so a caller's value survives bad input.
 */
#include "Platform/Object/CoreStructs.h"

#include "Platform/Object/Reflection/Registration.h"

#include <charconv>
#include <cstdio>

namespace
{
	// "yyyy.mm.dd-hh.mm.ss", the engine's default date text, or ISO 8601.
	bool ParseDateTime(std::string_view Text, FDateTime& Out)
	{
		int Year = 0;
		int Month = 0;
		int Day = 0;
		int Hour = 0;
		int Minute = 0;
		int Second = 0;
		char Tail = 0;
		// sscanf needs a terminating null, which a string_view does not promise.
		const std::string Copy(Text);
		// Tail detects leftovers: "2024.01.31-12.00.00" fills six fields, while one more character
		// fills Tail and makes the count seven. Validate runs before the constructor, so a date
		// such as 2024.02.30 never reaches it.
		if (std::sscanf(Copy.c_str(), "%4d.%2d.%2d-%2d.%2d.%2d%c", &Year, &Month, &Day, &Hour, &Minute, &Second, &Tail) == 6
			&& FDateTime::Validate(Year, Month, Day, Hour, Minute, Second, 0))
		{
			Out = FDateTime(Year, Month, Day, Hour, Minute, Second);
			return true;
		}
		// Also reached when all six fields were read but failed validation.
		if (const std::optional<FDateTime> Parsed = FDateTime::ParseIso8601(Text))
		{
			Out = *Parsed;
			return true;
		}
		return false;
	}

	// "[-][d.]hh:mm:ss[.fff]".
	bool ParseTimespan(std::string_view Text, FTimespan& Out)
	{
		// The sign is taken off here and applied to the finished sum, so it covers the days and
		// the time alike: "-1.02:00:00" is minus 26 hours, not minus one day plus two hours.
		bool bNegative = false;
		if (!Text.empty() && Text.front() == '-')
		{
			bNegative = true;
			Text.remove_prefix(1);
		}
		int64 Days = 0;
		// A dot separates days only when it stands before the first colon. In "1.02:03:04.500" the
		// dot at 1 precedes the colon at 4, so Days becomes 1 and "02:03:04.500" remains; in
		// "02:03:04.500" the dot at 8 follows the colon at 2 and belongs to the fraction.
		if (const std::size_t Dot = Text.find('.'); Dot != std::string_view::npos && Dot < Text.find(':'))
		{
			// The number must end exactly at the dot, so "1x.02:03:04" is refused.
			if (std::from_chars(Text.data(), Text.data() + Dot, Days).ptr != Text.data() + Dot)
			{
				return false;
			}
			Text.remove_prefix(Dot + 1);
		}
		int Hours = 0;
		int Minutes = 0;
		int Seconds = 0;
		int Millis = 0;
		char Tail = 0;
		const std::string Copy(Text);
		// Three fields mean no fraction was read, four include milliseconds. Five mean that text
		// follows the fraction's three digits, as in "02:03:04.5000", which is refused.
		const int Read = std::sscanf(Copy.c_str(), "%2d:%2d:%2d.%3d%c", &Hours, &Minutes, &Seconds, &Millis, &Tail);
		if (Read != 3 && Read != 4)
		{
			return false;
		}
		const int64 Ticks = Days * ETimespan::TicksPerDay + Hours * ETimespan::TicksPerHour + Minutes * ETimespan::TicksPerMinute
			+ Seconds * ETimespan::TicksPerSecond + Millis * ETimespan::TicksPerMillisecond;
		Out = FTimespan(bNegative ? -Ticks : Ticks);
		return true;
	}
}

IMPLEMENT_EXTERNAL_STRUCT(FGuid, "/Script/CoreUObject")
{
	Struct.Property("A", &FGuid::A);
	Struct.Property("B", &FGuid::B);
	Struct.Property("C", &FGuid::C);
	Struct.Property("D", &FGuid::D);
	Struct.TextForm([](const FGuid& Value, std::string& Out) { Out += Value.ToString(EGuidFormats::Digits); },
		[](std::string_view Text, FGuid& Value) { return FGuid::Parse(Text, Value); });
}

IMPLEMENT_EXTERNAL_STRUCT(FVector, "/Script/CoreUObject")
{
	Struct.Property("X", &FVector::X);
	Struct.Property("Y", &FVector::Y);
	Struct.Property("Z", &FVector::Z);
}

IMPLEMENT_EXTERNAL_STRUCT(FVector3f, "/Script/CoreUObject")
{
	Struct.Property("X", &FVector3f::X);
	Struct.Property("Y", &FVector3f::Y);
	Struct.Property("Z", &FVector3f::Z);
}

IMPLEMENT_EXTERNAL_STRUCT(FVector2D, "/Script/CoreUObject")
{
	Struct.Property("X", &FVector2D::X);
	Struct.Property("Y", &FVector2D::Y);
}

IMPLEMENT_EXTERNAL_STRUCT(FVector2f, "/Script/CoreUObject")
{
	Struct.Property("X", &FVector2f::X);
	Struct.Property("Y", &FVector2f::Y);
}

IMPLEMENT_EXTERNAL_STRUCT(FVector4, "/Script/CoreUObject")
{
	Struct.Property("X", &FVector4::X);
	Struct.Property("Y", &FVector4::Y);
	Struct.Property("Z", &FVector4::Z);
	Struct.Property("W", &FVector4::W);
}

IMPLEMENT_EXTERNAL_STRUCT(FQuat, "/Script/CoreUObject")
{
	Struct.Property("X", &FQuat::X);
	Struct.Property("Y", &FQuat::Y);
	Struct.Property("Z", &FQuat::Z);
	Struct.Property("W", &FQuat::W);
}

IMPLEMENT_EXTERNAL_STRUCT(FRotator, "/Script/CoreUObject")
{
	Struct.Property("Pitch", &FRotator::Pitch);
	Struct.Property("Yaw", &FRotator::Yaw);
	Struct.Property("Roll", &FRotator::Roll);
}

IMPLEMENT_EXTERNAL_STRUCT(FTransform, "/Script/CoreUObject")
{
	Struct.Property("Rotation", &FTransform::Rotation);
	Struct.Property("Translation", &FTransform::Translation);
	Struct.Property("Scale3D", &FTransform::Scale3D);
}

IMPLEMENT_EXTERNAL_STRUCT(FPlane, "/Script/CoreUObject")
{
	// X, Y and Z come from FVector's registration, so only W is added here.
	Struct.Super<FVector>();
	Struct.Property("W", &FPlane::W);
}

IMPLEMENT_EXTERNAL_STRUCT(FBox, "/Script/CoreUObject")
{
	Struct.Property("Min", &FBox::Min);
	Struct.Property("Max", &FBox::Max);
	// Spelled IsValid here but bIsValid in FBox2D, so a lookup by name cannot share one string for
	// both.
	Struct.Property("IsValid", &FBox::IsValid);
}

IMPLEMENT_EXTERNAL_STRUCT(FBox2D, "/Script/CoreUObject")
{
	Struct.Property("Min", &FBox2D::Min);
	Struct.Property("Max", &FBox2D::Max);
	Struct.Property("bIsValid", &FBox2D::bIsValid);
}

IMPLEMENT_EXTERNAL_STRUCT(FIntPoint, "/Script/CoreUObject")
{
	Struct.Property("X", &FIntPoint::X);
	Struct.Property("Y", &FIntPoint::Y);
}

// Registered in B, G, R, A order, unlike FLinearColor's R, G, B, A; do not pair the two structs'
// members by position.
IMPLEMENT_EXTERNAL_STRUCT(FColor, "/Script/CoreUObject")
{
	Struct.Property("B", &FColor::B);
	Struct.Property("G", &FColor::G);
	Struct.Property("R", &FColor::R);
	Struct.Property("A", &FColor::A);
}

IMPLEMENT_EXTERNAL_STRUCT(FLinearColor, "/Script/CoreUObject")
{
	Struct.Property("R", &FLinearColor::R);
	Struct.Property("G", &FLinearColor::G);
	Struct.Property("B", &FLinearColor::B);
	Struct.Property("A", &FLinearColor::A);
}

IMPLEMENT_EXTERNAL_STRUCT(FDateTime, "/Script/CoreUObject")
{
	Struct.TextForm([](const FDateTime& Value, std::string& Out) { Out += Value.ToString(); }, &ParseDateTime);
}

IMPLEMENT_EXTERNAL_STRUCT(FTimespan, "/Script/CoreUObject")
{
	Struct.TextForm([](const FTimespan& Value, std::string& Out) { Out += Value.ToString(); }, &ParseTimespan);
}

IMPLEMENT_EXTERNAL_STRUCT(FSoftObjectPath, "/Script/CoreUObject")
{
	Struct.TextForm([](const FSoftObjectPath& Value, std::string& Out) { Out += Value.ToString(); },
		[](std::string_view Text, FSoftObjectPath& Value) {
			// Exactly "None" becomes a path built from an empty string. Other text goes to the
			// constructor unchecked, and the parser reports success in either case.
			Value = FSoftObjectPath(Text == "None" ? std::string() : std::string(Text));
			return true;
		});
}
