// FWeightedBlendables: the engine's weighted list of post-process materials, blended over the
// view in list order.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UObject;

struct FWeightedBlendable
{
	DECLARE_STRUCT(FWeightedBlendable)

	float Weight = -1.0f;
	TObjectPtr<UObject> Object;

	friend bool operator==(const FWeightedBlendable& A, const FWeightedBlendable& B) { return A.Weight == B.Weight && A.Object == B.Object; }
};

struct FWeightedBlendables
{
	DECLARE_STRUCT(FWeightedBlendables)

	std::vector<FWeightedBlendable> Array;

	friend bool operator==(const FWeightedBlendables& A, const FWeightedBlendables& B) { return A.Array == B.Array; }
};
