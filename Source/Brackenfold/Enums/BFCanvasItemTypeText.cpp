/*
 * Looks up a page's type name in the reflected enum after upper-casing its first letter, and folds
 * both kinds of failure into one eight-bit value.
 */
#include "Source/Brackenfold/Enums/BFCanvasItemTypeText.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Enum.h"
#include "Source/Brackenfold/Enums/BFCanvasItemType.h"

namespace BFCanvasItemTypeText
{
uint8 FromText(std::string& Text)
{
	if (Text.empty())
	{
		return NoCanvasItemType;
	}
	Text[0] = FStringUtils::ToUpper(Text[0]);
	const int64 Value = StaticEnum<EBFCanvasItemType>()->GetValueByNameString(Text);
	return Value == INDEX_NONE ? NoCanvasItemType : static_cast<uint8>(Value);
}
}
