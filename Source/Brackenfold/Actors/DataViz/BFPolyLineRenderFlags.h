// The render flags that the polyline actors give their components per selection state.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"

class UBFPolyLineRenderComponent;

namespace BFPolyLineRenderFlags
{
	constexpr uint8 ToByte(EBFPrimitiveRenderFlags Flags) { return static_cast<uint8>(Flags); }

	// Replaces the component's per-state flags: depth-tested while unselected, on top when hovered
	// or selected.
	void DepthTestedUnselectedOnTopOtherwise(UBFPolyLineRenderComponent& Component);
}
