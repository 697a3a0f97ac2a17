// The concentric snap's debug drawing: its origin and the cursor point as two points joined by a
// line, in the global representation "ToolSnapOriginDebug", which each call replaces.
#pragma once

#include "Platform/Core/Math/Vector.h"

#include <string_view>

namespace BFSnapOriginDebugDrawing
{
	inline constexpr std::string_view RepresentationName = "ToolSnapOriginDebug";

	// Does nothing while no representation manager is installed.
	void Draw(const FVector& Origin, const FVector& Cursor);
}
