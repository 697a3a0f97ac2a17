// The canvas item type the page names: the text with its first character upper-cased (in place,
// as the caller's text), looked up among the type's value names. A name of no value, and an empty
// text, give 255 (the table's "no entry" in eight bits).
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>

namespace BFCanvasItemTypeText
{
inline constexpr uint8 NoCanvasItemType = 255;

[[nodiscard]] uint8 FromText(std::string& Text);
}
