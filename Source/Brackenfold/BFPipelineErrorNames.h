// The texts that stand for pipeline error codes and error sources where errors are written into
// the shared document.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string_view>

namespace BFPipelineErrorNames
{
// Codes 0 to 17 have their own identifier; every other code, read as unsigned, is "undefinedError".
std::string_view GetErrorIdentifier(uint32 Code);
// "productCalculator" for 2, "takedownCalculator" for 3, "invalid" for every other source.
std::string_view GetErrorSourceName(uint8 Source);
}
