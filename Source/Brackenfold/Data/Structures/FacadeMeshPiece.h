// FacadeMeshPiece: one mesh that a facade may place along a wall or at a corner, with how it is
// chosen among its set. Its hash combines the mesh path (case ignored), the length's bits and the
// placement limit.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Transform.h"
#include "Platform/Framework/Engine/RuntimeFloatCurve.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/SoftObjectPath.h"
#include "Source/Brackenfold/Enums/FacadePlacementType.h"

struct FacadeMeshPiece
{
	DECLARE_STRUCT(FacadeMeshPiece)

	FacadeMeshPiece();

	friend bool operator==(const FacadeMeshPiece& A, const FacadeMeshPiece& B);
	friend uint32 GetTypeHash(const FacadeMeshPiece& Piece);

	TSoftObjectPtr<UStaticMesh> Mesh;
	FTransform RelativeTransform = FTransform::Identity;
	float Length = 50.0f;
	int32 PlacementLimit = 0;
	int32 PriorityIndex = 0;
	EFacadePlacementType PlacementType = EFacadePlacementType::WeightedRandom;
	float WeighedSpawnChance = 1.0f;
	FRuntimeFloatCurve DistributionCurve;
};
