// FBFRepresentationStyle: what a drawn entry is (role, levels, design option, instance, a few
// flags), never how to draw it. Every part is optional; records are equal when their set parts are.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Enums/BFProductDisplayMaterial.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"

#include <optional>
#include <vector>

struct FBFProductStructuralFlags
{
	bool bIsGravityStructure = false;
	bool bIsLateralStructure = false;
	bool bIsProgramPartition = false;
	bool bIsFacadeWall = false;

	friend bool operator==(const FBFProductStructuralFlags&, const FBFProductStructuralFlags&) = default;
};

struct FBFRepresentationStyle
{
	std::optional<FBFProductStructuralFlags> StructuralFlags;
	std::optional<EBFStructuralRole> Role;
	std::optional<int32> LevelIndex;
	// The owning level first, then the instance's additional levels.
	std::vector<FGuid> LevelIds;
	std::optional<EBFProductDisplayMaterial> DisplayMaterial;
	std::optional<FGuid> DesignOptionId;
	std::optional<FBFProductInstanceKey> ProductInstanceKey;
	std::optional<bool> bIsNotched;

	friend bool operator==(const FBFRepresentationStyle&, const FBFRepresentationStyle&) = default;
};

[[nodiscard]] uint32 GetTypeHash(const FBFProductStructuralFlags& Flags);
// Only the set parts count; a record with nothing set hashes to 0.
[[nodiscard]] uint32 GetTypeHash(const FBFRepresentationStyle& Style);
