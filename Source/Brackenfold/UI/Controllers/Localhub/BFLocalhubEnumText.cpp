/*
 * Converts between enumerator names and page texts by changing the case of the first letter only.
 */
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubEnumText.h"

namespace BF
{
std::string LocalhubEnumToString(const UEnum& Enum, uint8 Value)
{
	std::string Text = Enum.GetNameStringByValue(Value);
	// Tests plain A to Z, independent of locale; an unnamed value's empty text passes through
	// unchanged.
	if (!Text.empty() && Text[0] >= 'A' && Text[0] <= 'Z')
	{
		Text[0] = static_cast<char>(Text[0] - 'A' + 'a');
	}
	return Text;
}

uint8 LocalhubEnumFromString(const UEnum& Enum, std::string Text)
{
	if (!Text.empty() && Text[0] >= 'a' && Text[0] <= 'z')
	{
		Text[0] = static_cast<char>(Text[0] - 'a' + 'A');
	}
	const int64 Value = Enum.GetValueByNameString(Text);
	// Not found is -1, whose low byte is the 255 that names no enumerator.
	return static_cast<uint8>(Value & 0xFF);
}
}
