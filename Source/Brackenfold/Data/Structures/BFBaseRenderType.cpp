/*
 * Hashes the render group keys from the same fields their equality operators compare, so equal
 * keys hash alike.
 */
#include "Source/Brackenfold/Data/Structures/BFBaseRenderType.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Reflection/Registration.h"

uint32 GetTypeHash(const FBFBaseRenderType& Type)
{
	return HashCombineFast(HashCombineFast(HashCombineFast(0, Type.bTransparent), Type.bDrawOnTop), Type.bOutlined);
}

uint32 GetTypeHash(const FBFRenderProceduralKey& Key)
{
	// The cast picks the base overload; without it this function would call itself without end.
	return HashCombineFast(GetTypeHash(static_cast<const FBFBaseRenderType&>(Key)), Key.ProceduralType);
}

IMPLEMENT_STRUCT(FBFBaseRenderType, "/Script/Brackenfold")
{
}

IMPLEMENT_STRUCT(FBFRenderProceduralKey, "/Script/Brackenfold")
{
	Struct.Super<FBFBaseRenderType>();
}
