/*
 * Pins down what other code relies on in the product records: their defaults, the names they are
 * reflected under and the hash of the structural configuration. The hash is compared with a CRC-32
 * worked out here bit by bit, over the default values laid out as bytes.
 */
#include "Source/Brackenfold/Data/Structures/BFLegacyStructuralConfiguration.h"
#include "Source/Brackenfold/Data/Structures/BFProduct.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"

#include "Platform/Object/Reflection/ScriptStruct.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// The CRC-32 of its definition: reflected polynomial 0xEDB88320, bit by bit, inverted before and after.
uint32 Crc32(const std::vector<unsigned char>& Bytes)
{
	uint32 Crc = 0xFFFFFFFFu;
	for (unsigned char Byte : Bytes)
	{
		Crc ^= Byte;
		for (int Bit = 0; Bit < 8; ++Bit)
		{
			// Subtracting the low bit from zero gives all ones when it is set and zero otherwise,
			// so the polynomial is applied just for a set bit, without a branch. Unsigned
			// wraparound makes this well defined.
			Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
		}
	}
	return ~Crc;
}
}

TEST(ProductRecords, DefaultsOfProductsVariantsAndAssemblies)
{
	EXPECT_EQ(FBFProduct().Dimensionality.Value, 1u);
	const FBFProductVariant Variant;
	EXPECT_EQ(Variant.NotchedProperties.NotchDepth, -1.0f);
	EXPECT_EQ(Variant.DisplayMaterial, EBFProductDisplayMaterial::Undefined);
	const FBFProductAssembly First;
	EXPECT_TRUE(First.InstanceId.IsValid());
	EXPECT_NE(First.InstanceId, FBFProductAssembly().InstanceId);
	EXPECT_EQ(First.AssemblyType.Value, 0u);
	EXPECT_EQ(First.FramingType, EBFFramingType::Undefined);
}

TEST(ProductRecords, TheStructuralConfigurationHashesItsSixValues)
{
	const FBFLegacyStructuralConfiguration Defaults;
	const float Thicknesses[] = {30.48f, 30.48f, 20.32f, 15.24f, 30.48f};
	const double Core[] = {370.0, 650.0};
	// The values are packed without gaps: five floats take 20 bytes and the two doubles follow at
	// once, 36 in all. A struct of the same values could have padding before the doubles, which
	// would change the hash.
	std::vector<unsigned char> Bytes(sizeof(Thicknesses) + sizeof(Core));
	std::memcpy(Bytes.data(), Thicknesses, sizeof(Thicknesses));
	std::memcpy(Bytes.data() + sizeof(Thicknesses), Core, sizeof(Core));
	EXPECT_EQ(GetTypeHash(Defaults), Crc32(Bytes));
	FBFLegacyStructuralConfiguration Changed;
	// Changing the last value hashed shows that the final bytes take part as well.
	Changed.LegacyDefaultCoreDimensions.Y = 651.0;
	EXPECT_NE(GetTypeHash(Changed), GetTypeHash(Defaults));
}

TEST(ProductRecords, RecordsAreReflectedUnderTheirNames)
{
	struct FCase
	{
		UScriptStruct* Struct;
		const char* Name;
		const char* Member;
	};
	const FCase Cases[] = {
		{FBFProductInstance::StaticStruct(), "BFProductInstance", "ConnectedInstanceIds"},
		{FBFProductAssembly::StaticStruct(), "BFProductAssembly", "AssemblyType"},
		{FBFProductInstancePool::StaticStruct(), "BFProductInstancePool", "ExternalProductInstanceReferences"},
		{FBFStructuralProductPrecursor::StaticStruct(), "BFStructuralProductPrecursor", "Properties"},
	};
	for (const FCase& Case : Cases)
	{
		ASSERT_NE(Case.Struct, nullptr) << Case.Name;
		// The reflected name drops the leading F of the C++ type, and the path puts the module in
		// front of it.
		EXPECT_EQ(Case.Struct->GetName(), Case.Name);
		EXPECT_EQ(Case.Struct->GetPathName(), std::string("/Script/Brackenfold.") + Case.Name);
		EXPECT_NE(Case.Struct->FindPropertyByName(Case.Member), nullptr) << Case.Member;
	}
}
