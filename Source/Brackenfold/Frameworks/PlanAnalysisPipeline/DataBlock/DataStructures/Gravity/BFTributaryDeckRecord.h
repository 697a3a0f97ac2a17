// FTributaryDeckRecord: a deck region of a level as the tributary pieces read it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include <vector>

namespace BF::BuildingAnalysis
{
struct FTributaryDeckRecord
{
	// Only a deck that is not flagged and has an assembly with products takes tributary pieces.
	[[nodiscard]] bool IsEligible() const { return Flags == 0 && Assembly.AssemblyId != FGuid() && !Assembly.Products.empty(); }

	// The deck region's id; floor toppings name it as their OwnerId.
	FGuid Id;
	// The outer ring first, then the holes.
	std::vector<std::vector<FVector2D>> Rings;
	FBFProductAssembly Assembly;
	uint8 Flags = 0;
};
}
