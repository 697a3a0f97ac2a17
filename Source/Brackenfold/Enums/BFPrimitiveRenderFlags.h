// EBFPrimitiveRenderFlags: how the render passes draw a queued line or point. Records keep the
// flags as one byte; only the passes interpret them.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"

enum class EBFPrimitiveRenderFlags : uint8
{
	DrawBaseNonDepthTested = 0,
	UnusedOne = 1,
	UnusedTwo = 2,
	DrawWithDepthTest = 4,
	DrawOnTopWithDepth = 8,
	DrawDepthTestedOnMatchedSelectionIds = 16,
	DrawOnTop = 32,
	DrawBehind = 64,
	DrawAddLittleDepthBias = 128,
	HasAnyDepthDependenceMask = 28,
};
// Registered by the render module.
DECLARE_ENUM(EBFPrimitiveRenderFlags)

// The flags byte holds the flag.
[[nodiscard]] constexpr bool HasRenderFlag(uint8 Flags, EBFPrimitiveRenderFlags Flag)
{
	return (Flags & static_cast<uint8>(Flag)) != 0;
}
