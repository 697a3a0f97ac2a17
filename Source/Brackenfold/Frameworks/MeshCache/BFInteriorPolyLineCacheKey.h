// FBFInteriorPolyLineCacheKey: the walls along an interior polyline. Keys are equal by polyline
// alone; a later request for the same polyline with another container, height or thickness
// brings its values to a waiting entry (DiffersInBuildInputs), so the newest values are built.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshKeyFields.h"

class UBFKeyPlanData;
class UBFPolyLineData;

struct FBFInteriorPolyLineCacheKey
{
	TWeakObjectPtr<UBFPolyLineData> Polyline;
	// The key plan whose walls this wall may run into.
	TWeakObjectPtr<UBFKeyPlanData> Container;
	float Height = 0.0f;
	float Thickness = 0.0f;

	// The polyline is there and not being deleted.
	bool IsValid() const;
	bool DiffersInBuildInputs(const FBFInteriorPolyLineCacheKey& Other) const
	{
		return !(Container == Other.Container) || Height != Other.Height || Thickness != Other.Thickness;
	}

	friend bool operator==(const FBFInteriorPolyLineCacheKey& A, const FBFInteriorPolyLineCacheKey& B) { return A.Polyline == B.Polyline; }
	friend uint32 GetTypeHash(const FBFInteriorPolyLineCacheKey& Key) { return BFMeshKeyFields::HashOf(Key.Polyline); }
};
