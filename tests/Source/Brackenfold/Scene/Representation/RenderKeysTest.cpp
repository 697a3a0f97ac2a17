/*
 * Checks the key that tells groups of streamed instances apart: how its fields enter equality and
 * hash, and how its style flags pack into a number. The expected hash is rebuilt here step by
 * step, so a change in the order of combination fails the test.
 */
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFInstancedRenderStreamableAssetType.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The combination written out here, apart from the code under test.
uint32 Fast(uint32 A, uint32 B)
{
	// Not symmetric, so order counts. Fast(0, 0) is 0x9e3779b9, so even a clear flag alters the
	// running value. Unsigned overflow wraps.
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

uint32 ExpectedHash(const FBFInstancedRenderStreamableAssetType& Key)
{
	const uint32 Base = Fast(Fast(Fast(0, Key.bTransparent), Key.bDrawOnTop), Key.bOutlined);
	// The asset id and descriptor type are combined on their own and enter the chain as one value.
	const uint32 Asset = Fast(GetTypeHash(Key.AssetGuid), Key.MeshDescriptorType);
	return Fast(Fast(Base, Asset), Key.bOldProceduralTextureHack ? 1u : 0u);
}

FBFInstancedRenderStreamableAssetType BaseKey()
{
	FBFInstancedRenderStreamableAssetType Key;
	// Four different words, so mixing them up would change the hash.
	Key.AssetGuid = FGuid(0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u);
	return Key;
}
}

TEST(RenderKeys, EveryFieldTakesPartInEqualityAndTheHashChain)
{
	struct FCase
	{
		const char* Name;
		std::function<void(FBFInstancedRenderStreamableAssetType&)> Change;
	};
	// Each row changes one field, or one bit of one GUID word; a field added to the key needs a
	// row here and a step in ExpectedHash.
	const std::vector<FCase> Cases = {
		{"transparent", [](auto& Key) { Key.bTransparent = 1; }},
		{"draw on top", [](auto& Key) { Key.bDrawOnTop = 1; }},
		{"outlined", [](auto& Key) { Key.bOutlined = 1; }},
		{"GUID word A", [](auto& Key) { Key.AssetGuid.A ^= 1u; }},
		{"GUID word B", [](auto& Key) { Key.AssetGuid.B ^= 1u; }},
		{"GUID word C", [](auto& Key) { Key.AssetGuid.C ^= 1u; }},
		{"GUID word D", [](auto& Key) { Key.AssetGuid.D ^= 1u; }},
		{"procedural descriptor", [](auto& Key) { Key.MeshDescriptorType = 1; }},
		{"old procedural texture hack", [](auto& Key) { Key.bOldProceduralTextureHack = true; }},
	};
	const FBFInstancedRenderStreamableAssetType Base = BaseKey();
	EXPECT_EQ(GetTypeHash(Base), ExpectedHash(Base));
	EXPECT_EQ(Base, BaseKey());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FBFInstancedRenderStreamableAssetType Changed = BaseKey();
		Case.Change(Changed);
		EXPECT_NE(Changed, Base);
		EXPECT_EQ(GetTypeHash(Changed), ExpectedHash(Changed));
		// Unequal keys may collide in general; this holds for the fixed values used here.
		EXPECT_NE(GetTypeHash(Changed), GetTypeHash(Base));
		FBFInstancedRenderStreamableAssetType Copy = Changed;
		EXPECT_EQ(Copy, Changed);
		EXPECT_EQ(GetTypeHash(Copy), GetTypeHash(Changed));
	}
}

TEST(RenderKeys, DefaultKeysAreClearAndTheFlagsNameTheirMaterial)
{
	const FBFInstancedRenderStreamableAssetType Key;
	EXPECT_FALSE(Key.AssetGuid.IsValid());
	EXPECT_EQ(Key.GetMaterialStyleFlags(), 0);
	FBFBaseRenderType Flags;
	Flags.bTransparent = 1;
	Flags.bOutlined = 1;
	// 5 is binary 101: one bit for each flag set, while draw on top stays 0.
	EXPECT_EQ(Flags.GetMaterialStyleFlags(), 5);
}
