// The dash pattern of each line type: a positive value is a dash of that length, a negative value
// a gap and 0 a dot. KorvexalOverheadBeam has no pattern; NONE shares Solid's value.
#pragma once

#include "Source/Brackenfold/Enums/BFLineType.h"

#include <vector>

namespace BFLineDashPatterns
{
// Null for a line type without a pattern.
const std::vector<float>* Find(EBFLineType LineType);
// The pattern, or a solid line (one dash) for a line type without one.
const std::vector<float>& FindOrSolid(EBFLineType LineType);
}
