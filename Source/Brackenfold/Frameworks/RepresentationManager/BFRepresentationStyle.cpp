/*
 * Hashes a style from its set parts alone, so that equal records get equal hashes and
 * FBFRepresentationUpdate's lookup can find a stored style by content. The parts are folded in one
 * after another by Combine, whose result depends on the order of its arguments. Reordered LevelIds
 * therefore generally hash differently, just as they compare unequal.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

namespace
{
	constexpr uint32 Combine(uint32 Hash, uint32 Value)
	{
		return Hash ^ (Value + 0x9E3779B9u + (Hash << 6) + (Hash >> 2));
	}
}

uint32 GetTypeHash(const FBFProductStructuralFlags& Flags)
{
	return Combine(Combine(Flags.bIsGravityStructure, Flags.bIsLateralStructure), Combine(Flags.bIsProgramPartition, Flags.bIsFacadeWall));
}

uint32 GetTypeHash(const FBFRepresentationStyle& Style)
{
	uint32 Hash = 0;
	if (Style.Role.has_value())
	{
		// A set part with the value 0 still counts: Combine(0, 0) is 0x9E3779B9, while an unset
		// role leaves Hash at 0.
		Hash = Combine(Hash, static_cast<uint32>(*Style.Role));
	}
	if (!Style.LevelIds.empty())
	{
		uint32 Levels = 0;
		for (const FGuid& Level : Style.LevelIds)
		{
			Levels = Combine(Levels, GetTypeHash(Level));
		}
		Hash = Combine(Hash, Levels);
	}
	if (Style.DisplayMaterial.has_value())
	{
		Hash = Combine(Hash, static_cast<uint32>(*Style.DisplayMaterial));
	}
	if (Style.LevelIndex.has_value())
	{
		Hash = Combine(Hash, static_cast<uint32>(*Style.LevelIndex));
	}
	if (Style.StructuralFlags.has_value())
	{
		Hash = Combine(Hash, GetTypeHash(*Style.StructuralFlags));
	}
	if (Style.DesignOptionId.has_value())
	{
		Hash = Combine(Hash, GetTypeHash(*Style.DesignOptionId));
	}
	if (Style.ProductInstanceKey.has_value())
	{
		Hash = Combine(Hash, GetTypeHash(*Style.ProductInstanceKey));
	}
	if (Style.bIsNotched.has_value())
	{
		Hash = Combine(Hash, static_cast<uint32>(*Style.bIsNotched));
	}
	return Hash;
}
