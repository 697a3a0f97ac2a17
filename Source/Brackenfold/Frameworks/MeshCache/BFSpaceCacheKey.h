// FBFSpaceCacheKey: the flat slab of a space on its key plan. Keys compare by their references and
// values only, whether or not the objects still live, so a key always equals itself; keys whose
// objects are gone fail IsValid and are dropped when their result comes back.
#pragma once

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshKeyFields.h"

class UBFKeyPlanData;
class UBFSpaceData;

struct FBFSpaceCacheKey
{
	TWeakObjectPtr<UBFSpaceData> Space;
	TWeakObjectPtr<UBFKeyPlanData> KeyPlan;
	float FloorThickness = 0.0f;
	float BoundaryThickness = 0.0f;
	// Compared exactly.
	float SlabThickness = 0.0f;

	// The space and the key plan are there and not being deleted.
	bool IsValid() const;

	friend bool operator==(const FBFSpaceCacheKey& A, const FBFSpaceCacheKey& B)
	{
		return A.Space == B.Space && A.KeyPlan == B.KeyPlan && BFMeshKeyFields::NearlyEqual(A.FloorThickness, B.FloorThickness)
			&& BFMeshKeyFields::NearlyEqual(A.BoundaryThickness, B.BoundaryThickness) && A.SlabThickness == B.SlabThickness;
	}
	friend uint32 GetTypeHash(const FBFSpaceCacheKey& Key)
	{
		return HashCombine(BFMeshKeyFields::HashOf(Key.Space), BFMeshKeyFields::HashOf(Key.KeyPlan));
	}
};
