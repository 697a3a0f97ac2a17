// FBFBaseRenderType: the three flags that pick a render group of the representation manager,
// packed in one byte. Hashes combine the flags, each 0 or 1, with HashCombineFast from 0.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFBaseRenderType
{
	DECLARE_STRUCT(FBFBaseRenderType)

	uint8 bFlag1 : 1 = 0;
	uint8 bFlag2 : 1 = 0;
	uint8 bFlag3 : 1 = 0;

	friend bool operator==(const FBFBaseRenderType& A, const FBFBaseRenderType& B)
	{
		return A.bFlag1 == B.bFlag1 && A.bFlag2 == B.bFlag2 && A.bFlag3 == B.bFlag3;
	}
	friend uint32 GetTypeHash(const FBFBaseRenderType& Type);
};

// A dynamic-mesh group: the base flags and one byte.
struct FBFRenderProceduralKey : public FBFBaseRenderType
{
	DECLARE_STRUCT(FBFRenderProceduralKey)

	uint8 Variant = 0;

	friend bool operator==(const FBFRenderProceduralKey& A, const FBFRenderProceduralKey& B)
	{
		return static_cast<const FBFBaseRenderType&>(A) == B && A.Variant == B.Variant;
	}
	friend uint32 GetTypeHash(const FBFRenderProceduralKey& Key);
};
