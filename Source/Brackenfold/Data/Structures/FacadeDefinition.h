// FacadeDefinition: the pieces of one facade by kind (wall, inner and outer corner) and how they
// are scaled. By default each kind has one piece; the corner pieces are placed as fallbacks,
// rolled by -90 and 180 degrees.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/FacadeMeshPieceSet.h"
#include "Source/Brackenfold/Enums/FacadeMeshType.h"

struct FacadeDefinition
{
	DECLARE_STRUCT(FacadeDefinition)

	FacadeDefinition();

	TMap<EFacadeMeshType, FacadeMeshPieceSet> MeshPieces;
	float LengthScale = 1.0f;
	FVector Scale = FVector(1.0, 1.0, 1.0);
	float CornerThreshold = 0.5f;
};
