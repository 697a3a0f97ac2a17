// FBFBuildingStructuralInstanceVerticalOffsetCalculator: the eight phases of the vertical offsets,
// each over every level: role groups, deck layers, beams, platform walls, bracing, column
// connectors, beam connectors and columns. Writes each level's TopOffsets and BottomOffsets.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Tasks/CriticalSection.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class FBFInstanceConnectionIndex;
class FBFStructuralProductsPipelineData;
struct FBFProductInstance;

class FBFBuildingStructuralInstanceVerticalOffsetCalculator
{
public:
	static constexpr int32 NumRoleGroups = 7;
	using FRoleGroups = std::array<std::vector<FBFProductInstance*>, NumRoleGroups>;

	explicit FBFBuildingStructuralInstanceVerticalOffsetCalculator(FBFStructuralProductsPipelineData& InData) : Data(InData) {}

	void Run();

	// The depth of the deepest deck region on the level whose outline meets the points; the first
	// of equally deep regions wins and a region of depth 0 never counts.
	[[nodiscard]] std::optional<float> DeepestCoveringTopping(int32 LevelIndex, const std::vector<FVector2D>& Points) const;
	// The instances within 1 unit of the point, in the index's order.
	[[nodiscard]] static std::vector<FBFProductInstance*> FindInstancesAtPoint(const FBFInstanceConnectionIndex& Index, const FVector2D& Point);
	// The group of a role, -1 for none.
	[[nodiscard]] static int32 RoleGroupOf(uint8 Role);

	std::vector<FRoleGroups> RoleGroupInstances;
	std::vector<TMap<FGuid, float>> ToppingDepthsByRegion;

private:
	void GroupByRole(int32 Level);
	void StackDeckLayers(int32 Level);
	void HangBeams(int32 Level);
	void HangPlatformWalls(int32 Level);
	void HangBracing(int32 Level);
	void PlaceColumnConnectors(int32 Level);
	void PlaceBeamConnectors(int32 Level);
	void TopColumns(int32 Level);

	// Sets the offset under the lock of the level's map.
	void SetTopOffset(int32 Level, const FGuid& Id, double Value);
	void SetBottomOffset(int32 Level, const FGuid& Id, double Value);

	FBFStructuralProductsPipelineData& Data;
	// One lock per level for each offset map; the column-to-beam connectors of one level write the
	// next level's bottom offsets while that level's task writes them too.
	std::vector<std::unique_ptr<FCriticalSection>> TopLocks;
	std::vector<std::unique_ptr<FCriticalSection>> BottomLocks;
};
