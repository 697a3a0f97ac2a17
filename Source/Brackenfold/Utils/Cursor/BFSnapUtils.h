// BFSnapUtils: small steps of the tools manager's snapping search.
#pragma once

#include <optional>

struct FBFCursorContext;
struct FBFSnapQuery;

namespace BFSnapUtils
{
// The request's distance step, when it has one: written to OutStep (0 included), and true;
// otherwise false and OutStep untouched. The request and the context are not read.
bool TryGetDistanceStep(const FBFSnapQuery& Request, const std::optional<float>& Step, const FBFCursorContext& Context, float& OutStep);
}
