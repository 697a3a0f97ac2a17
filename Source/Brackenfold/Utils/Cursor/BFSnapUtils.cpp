#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"

namespace BFSnapUtils
{
bool TryGetDistanceStep(const FBFSnapQuery& /*Request*/, const std::optional<float>& Step, const FBFCursorContext& /*Context*/, float& OutStep)
{
	if (!Step.has_value())
	{
		return false;
	}
	OutStep = *Step;
	return true;
}
}
