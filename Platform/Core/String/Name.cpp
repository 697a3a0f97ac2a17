/*
 * Interns name text in one process-wide table, so that an FName holds just two indices and a
 * number. Constructors split off a numeric suffix where asked, then Assign gets the indices from
 * the table; ToString goes the other way. The comparison index stands for the text ignoring case
 * and the display index for the exact spelling. Entries are appended and never removed, so an
 * index stays valid for the whole run.
 */
#include "Platform/Core/String/Name.h"

#include "Platform/Core/Hash/StringHash.h"
#include "Platform/Core/String/StringUtils.h"

#include <limits>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace
{
struct FNameEntry
{
	std::string Text;
	// Index of the first entry whose text is equal ignoring case; that first entry holds its own
	// index.
	uint32 ComparisonIndex = 0;
};

// Every spelling ever made gets one entry; spellings equal ignoring case share the comparison index of
// the first of them. Entry 0 is "None".
class FNameTable
{
public:
	static FNameTable& Get()
	{
		// Never destroyed: names may be made and read during static initialisation and destruction.
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	// Known spellings are found under the shared lock, so readers do not block each other. If
	// "Actor" is made first and gets entry 1, it yields comparison 1 and display 1; "ACTOR" made
	// next yields comparison 1 and display 2.
	void FindOrAdd(std::string_view Text, uint32& OutComparisonIndex, uint32& OutDisplayIndex)
	{
		{
			std::shared_lock Lock(Mutex);
			if (FindExact(Text, OutComparisonIndex, OutDisplayIndex))
			{
				return;
			}
		}
		std::unique_lock Lock(Mutex);
		// Looked up again because another thread may have added the spelling between the release
		// of the shared lock and this one. Without it the same text could get two entries.
		if (FindExact(Text, OutComparisonIndex, OutDisplayIndex))
		{
			return;
		}
		// Taken before the push_back, so it is the position the new entry will have.
		const uint32 DisplayIndex = static_cast<uint32>(Entries.size());
		const auto Folded = ByFoldedText.find(Text);
		const uint32 ComparisonIndex = Folded != ByFoldedText.end() ? Folded->second : DisplayIndex;
		Entries.push_back({std::string(Text), ComparisonIndex});
		ByExactText.emplace(std::string(Text), DisplayIndex);
		if (Folded == ByFoldedText.end())
		{
			ByFoldedText.emplace(std::string(Text), ComparisonIndex);
		}
		OutComparisonIndex = ComparisonIndex;
		OutDisplayIndex = DisplayIndex;
	}

	std::string GetText(uint32 DisplayIndex)
	{
		std::shared_lock Lock(Mutex);
		// Returns a copy, since a later push_back may move the entries once the lock is released.
		// DisplayIndex must have come from FindOrAdd.
		return Entries[DisplayIndex].Text;
	}

private:
	FNameTable()
	{
		uint32 ComparisonIndex = 0;
		uint32 DisplayIndex = 0;
		// Must be the first entry made: a default FName and Assign with empty text use index 0
		// without asking the table.
		FindOrAdd("None", ComparisonIndex, DisplayIndex);
	}

	// The caller must hold Mutex, shared or exclusive.
	bool FindExact(std::string_view Text, uint32& OutComparisonIndex, uint32& OutDisplayIndex) const
	{
		const auto Found = ByExactText.find(Text);
		if (Found == ByExactText.end())
		{
			return false;
		}
		OutDisplayIndex = Found->second;
		OutComparisonIndex = Entries[Found->second].ComparisonIndex;
		return true;
	}

	// The transparent hash lets the map be searched with a string_view, without building a
	// std::string for each lookup.
	struct FExactHash
	{
		using is_transparent = void;
		SIZE_T operator()(std::string_view Text) const { return std::hash<std::string_view>()(Text); }
	};

	std::shared_mutex Mutex;
	std::vector<FNameEntry> Entries;
	std::unordered_map<std::string, uint32, FExactHash, std::equal_to<>> ByExactText;
	std::unordered_map<std::string, uint32, FStringIgnoreCaseHash, FStringIgnoreCaseEqual> ByFoldedText;
};

bool IsDigit(char C)
{
	return C >= '0' && C <= '9';
}

bool IsUpper(char C)
{
	return C >= 'A' && C <= 'Z';
}

bool IsLower(char C)
{
	return C >= 'a' && C <= 'z';
}

// Splits "Name_12" into "Name" and the stored number 13; text without such a suffix keeps number 0.
void SplitNumber(std::string_view Text, std::string_view& OutPlain, int32& OutNumber)
{
	OutPlain = Text;
	OutNumber = NAME_NO_NUMBER_INTERNAL;
	const SIZE_T Underscore = Text.rfind('_');
	// A leading underscore is no separator: splitting "_5" would leave an empty plain name.
	if (Underscore == std::string_view::npos || Underscore == 0)
	{
		return;
	}
	const std::string_view Digits = Text.substr(Underscore + 1);
	// "Name_007" stays whole because the number 7 could not give the zeros back. The cap of 10
	// digits, enough for the largest int32, also keeps Value from overflowing.
	if (Digits.empty() || Digits.size() > 10 || (Digits.size() > 1 && Digits[0] == '0'))
	{
		return;
	}
	int64 Value = 0;
	for (const char C : Digits)
	{
		if (!IsDigit(C))
		{
			return;
		}
		Value = Value * 10 + (C - '0');
	}
	// The maximum itself is refused because one is added for storage; the largest suffix split off
	// is 2147483646.
	if (Value >= std::numeric_limits<int32>::max())
	{
		return;
	}
	OutPlain = Text.substr(0, Underscore);
	OutNumber = static_cast<int32>(Value + 1);
}
}

FName::FName(const char* Text)
	: FName(std::string_view(Text ? Text : ""))
{
}

FName::FName(const std::string& Text)
	: FName(std::string_view(Text))
{
}

FName::FName(std::string_view Text)
{
	std::string_view Plain;
	int32 SplitNumberValue = NAME_NO_NUMBER_INTERNAL;
	SplitNumber(Text, Plain, SplitNumberValue);
	Assign(Plain, SplitNumberValue);
}

FName::FName(std::string_view PlainName, int32 InNumber)
{
	Assign(PlainName, InNumber);
}

void FName::Assign(std::string_view PlainName, int32 InNumber)
{
	Number = InNumber;
	if (PlainName.empty())
	{
		ComparisonIndex = 0;
		DisplayIndex = 0;
		return;
	}
	FNameTable::Get().FindOrAdd(PlainName, ComparisonIndex, DisplayIndex);
}

std::string FName::GetPlainNameString() const
{
	return FNameTable::Get().GetText(DisplayIndex);
}

std::string FName::ToString() const
{
	std::string Text = GetPlainNameString();
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Text += '_';
		// Widened before subtracting, so that the lowest int32 set through SetNumber does not
		// overflow.
		Text += std::to_string(static_cast<int64>(Number) - 1);
	}
	return Text;
}

int32 FName::Compare(const FName& Other) const
{
	// Equal indices mean equal text ignoring case, so both table reads are skipped and the number
	// decides.
	if (ComparisonIndex != Other.ComparisonIndex)
	{
		const int32 Order = FStringUtils::Compare(GetPlainNameString(), Other.GetPlainNameString(), ESearchCase::IgnoreCase);
		if (Order != 0)
		{
			return Order;
		}
	}
	return Number < Other.Number ? -1 : (Number > Other.Number ? 1 : 0);
}

std::string FName::NameToDisplayString(std::string_view Name, bool bIsBool)
{
	if (bIsBool && Name.size() > 1 && Name[0] == 'b' && IsUpper(Name[1]))
	{
		Name.remove_prefix(1);
	}
	std::string Result;
	bool bStartOfWord = true;
	for (SIZE_T Index = 0; Index < Name.size(); ++Index)
	{
		const char C = Name[Index];
		// Separators only mark a new word; the space is written with the next character, so a run
		// of them gives one space and trailing ones give none.
		if (C == '_' || C == ' ')
		{
			bStartOfWord = true;
			continue;
		}
		const char Previous = Index > 0 ? Name[Index - 1] : '\0';
		const char Next = Index + 1 < Name.size() ? Name[Index + 1] : '\0';
		const bool bPreviousIsLetter = IsUpper(Previous) || IsLower(Previous);
		// In "HTMLPage" the 'P' follows a capital and precedes a lower-case letter, so it starts a
		// word. In "Points3D" the '3' starts one, but the 'D' has no lower-case letter after it
		// and stays with the digit.
		if ((IsUpper(C) && IsLower(Previous))
			|| (IsUpper(C) && (IsUpper(Previous) || IsDigit(Previous)) && IsLower(Next))
			|| (IsDigit(C) && bPreviousIsLetter))
		{
			bStartOfWord = true;
		}
		if (bStartOfWord && !Result.empty())
		{
			Result += ' ';
		}
		Result += bStartOfWord ? FStringUtils::ToUpper(C) : C;
		bStartOfWord = false;
	}
	return Result;
}
