// FBFBaseRenderType: the three material style flags that pick a render group of the representation
// manager actor (Transparent 1, DrawOnTop 2, Outlined 4, as FBFMaterialStyleFlags numbers them).
// Hashes combine the flags, each 0 or 1, with HashCombineFast from 0.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFBaseRenderType
{
	DECLARE_STRUCT(FBFBaseRenderType)

	uint8 bTransparent : 1 = 0;
	uint8 bDrawOnTop : 1 = 0;
	uint8 bOutlined : 1 = 0;

	// The flags as FBFMaterialStyleFlags bits.
	[[nodiscard]] uint8 GetMaterialStyleFlags() const
	{
		return static_cast<uint8>(bTransparent | (bDrawOnTop << 1) | (bOutlined << 2));
	}

	friend bool operator==(const FBFBaseRenderType& A, const FBFBaseRenderType& B)
	{
		return A.bTransparent == B.bTransparent && A.bDrawOnTop == B.bDrawOnTop && A.bOutlined == B.bOutlined;
	}
	friend uint32 GetTypeHash(const FBFBaseRenderType& Type);
};

// A dynamic-mesh group: the base flags and one byte.
struct FBFRenderProceduralKey : public FBFBaseRenderType
{
	DECLARE_STRUCT(FBFRenderProceduralKey)

	uint8 ProceduralType = 0;

	friend bool operator==(const FBFRenderProceduralKey& A, const FBFRenderProceduralKey& B)
	{
		return static_cast<const FBFBaseRenderType&>(A) == B && A.ProceduralType == B.ProceduralType;
	}
	friend uint32 GetTypeHash(const FBFRenderProceduralKey& Key);
};
