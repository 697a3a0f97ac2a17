// FBFAssemblyFlags: the four flags of a product assembly that the product stages carry per plan
// node and per segment.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

struct FBFAssemblyFlags
{
	bool bIsGravityStructure = false;
	bool bIsLateralStructure = false;
	bool bIsProgramPartition = false;
	bool bIsFacade = false;

	[[nodiscard]] static FBFAssemblyFlags Of(const FBFProductAssembly& Assembly)
	{
		return {Assembly.bIsGravityStructure, Assembly.bIsLateralStructure, Assembly.bIsProgramPartition, Assembly.bIsFacade};
	}

	friend bool operator==(const FBFAssemblyFlags&, const FBFAssemblyFlags&) = default;
};
