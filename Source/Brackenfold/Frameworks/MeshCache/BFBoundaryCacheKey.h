// FBFBoundaryCacheKey: the wall band along a level's boundary polyline, at the level's height and
// the band's thickness.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshKeyFields.h"

class UBFPolyLineData;

struct FBFBoundaryCacheKey
{
	TWeakObjectPtr<UBFPolyLineData> Polyline;
	float LevelHeight = 0.0f;
	float Thickness = 0.0f;

	// The polyline is there and not being deleted.
	bool IsValid() const;

	friend bool operator==(const FBFBoundaryCacheKey& A, const FBFBoundaryCacheKey& B)
	{
		return A.Polyline == B.Polyline && BFMeshKeyFields::NearlyEqual(A.LevelHeight, B.LevelHeight)
			&& BFMeshKeyFields::NearlyEqual(A.Thickness, B.Thickness);
	}
	friend uint32 GetTypeHash(const FBFBoundaryCacheKey& Key) { return BFMeshKeyFields::HashOf(Key.Polyline); }
};
