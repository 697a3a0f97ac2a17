// FBFMeshBuilderVertexRef: a corner as the shape builder's quad operations take it: an existing
// vertex id, or a position that may weld onto a vertex already there unless marked no-weld.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"

#include <optional>

struct FBFMeshBuilderVertexRef
{
	std::optional<int32> Id;
	FVector Position;
	bool bNoWeld = false;

	static FBFMeshBuilderVertexRef ById(int32 InId) { return FBFMeshBuilderVertexRef{InId, FVector(), false}; }
	static FBFMeshBuilderVertexRef At(const FVector& InPosition, bool bInNoWeld = false)
	{
		return FBFMeshBuilderVertexRef{std::nullopt, InPosition, bInNoWeld};
	}
};
