// FBFCosmeticHorizontalAssemblyCacheKey: the cosmetic roof of a level: the part of its outline that
// the level above does not cover, with its cap and the parapet band's measures.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshKeyFields.h"

class UBFBuildingData;
class UBFLevelData;

struct FBFCosmeticHorizontalAssemblyCacheKey
{
	// Unset for the top level.
	TWeakObjectPtr<UBFLevelData> LevelAbove;
	TWeakObjectPtr<UBFLevelData> Level;
	TWeakObjectPtr<UBFBuildingData> Building;
	float CapThickness = 0.0f;
	float BandHeight = 100.0f;
	float BandThickness = 0.0f;
	bool bBuildBand = true;

	// The level and the building are there and not being deleted.
	bool IsValid() const;

	friend bool operator==(const FBFCosmeticHorizontalAssemblyCacheKey& A, const FBFCosmeticHorizontalAssemblyCacheKey& B)
	{
		return A.LevelAbove == B.LevelAbove && A.Level == B.Level && A.Building == B.Building
			&& BFMeshKeyFields::NearlyEqual(A.CapThickness, B.CapThickness) && BFMeshKeyFields::NearlyEqual(A.BandHeight, B.BandHeight)
			&& BFMeshKeyFields::NearlyEqual(A.BandThickness, B.BandThickness) && A.bBuildBand == B.bBuildBand;
	}
	friend uint32 GetTypeHash(const FBFCosmeticHorizontalAssemblyCacheKey& Key) { return BFMeshKeyFields::HashOf(Key.Level); }
};
