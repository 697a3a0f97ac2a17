// BFUnitUtils: lengths as the user reads them.
#pragma once

#include "Platform/Core/String/Text.h"

namespace BFUnitUtils
{
// A length in world units (centimetres) as feet, inches and a reduced fraction of eighths with the
// inch mark: 161.29 gives 5' 3 1/2". A negative length keeps its minus even when it rounds to
// zero; a length that is not finite gives "NaN". Counts beyond 2^63 eighths saturate.
[[nodiscard]] FText FormatFeetAndInches(float Length);
}
