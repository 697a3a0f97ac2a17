// FName: an interned name, compared and hashed case-insensitively (ASCII) and shown as it was first
// written in that spelling. A trailing "_N" (no leading zero) is kept apart as a number, so "Actor_2"
// is the plain name "Actor" with number 3 (numbers are stored plus one; 0 means no number).
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>

inline constexpr int32 NAME_NO_NUMBER_INTERNAL = 0;

class FName
{
public:
	constexpr FName() = default;

	// Implicit, as names are written as literals wherever a name is wanted. Empty text gives the none name.
	FName(const char* Text);
	FName(std::string_view Text);
	FName(const std::string& Text);

	// PlainName is taken whole (no suffix split); Number is the stored number (suffix plus one, or 0).
	FName(std::string_view PlainName, int32 Number);

	// The plain name as first written in this spelling, then "_N" when the name has a number. "None" for the none name.
	std::string ToString() const;
	std::string GetPlainNameString() const;

	int32 GetNumber() const { return Number; }
	void SetNumber(int32 NewNumber) { Number = NewNumber; }

	// Equal names have equal comparison indices. Indices depend on the order names are first made,
	// so they are stable within a run only.
	uint32 GetComparisonIndex() const { return ComparisonIndex; }
	uint32 GetDisplayIndex() const { return DisplayIndex; }

	bool IsNone() const { return ComparisonIndex == 0 && Number == NAME_NO_NUMBER_INTERNAL; }

	bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number; }

	// Alphabetical, ignoring ASCII case, then by number.
	int32 Compare(const FName& Other) const;
	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }

	// A cheap total order by index; it differs from run to run.
	bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}

	// The display form of a member name: "LevelName" gives "Level Name". With bIsBool a leading 'b'
	// before an upper-case letter is dropped ("bIsVisible" gives "Is Visible"). Words start at a
	// capital after a lower-case letter; at a capital after a capital or digit when a lower-case letter
	// follows ("HTMLPage" gives "HTML Page"); at a digit after a letter ("Points3D" gives "Points 3D");
	// and after '_', which becomes a space. Each word starts upper-case.
	static std::string NameToDisplayString(std::string_view Name, bool bIsBool);

private:
	void Assign(std::string_view PlainName, int32 InNumber);

	uint32 ComparisonIndex = 0;
	uint32 DisplayIndex = 0;
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};

inline constexpr FName NAME_None;

// The comparison index plus the number, so equal names hash alike.
inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex() + static_cast<uint32>(Name.GetNumber());
}
