// FBFDeckProductInstanceCalculator: a panel the deck panelizer reports becomes a planar instance on
// one level of the group, joined to the counterparts of its supports on that level, with
// floor-to-wall connectors where it rests on a structural wall.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class FBFDeckPanelProductsStage;
struct FBFKeyPlanDataBlock;
struct FBFProductAssembly;
struct FBFProductInstance;
struct FBFStructuralProductPrecursor;

class FBFDeckProductInstanceCalculator
{
public:
	// Most point connectors one piece of a wall gets; more are cut off with a report.
	static constexpr int64 MaxPointConnectorsPerPiece = 10000;

	// The first ring of PhysicalRings is the outline, the others its holes.
	static void CreatePanelInstance(FBFDeckPanelProductsStage& Stage, int32 LevelIndex, FBFKeyPlanDataBlock& Block,
		const std::vector<FVector2D>& LogicalOutline, const std::vector<std::vector<FVector2D>>& PhysicalRings,
		const std::vector<const FBFProductInstance*>& Supports, const FBFProductAssembly& Assembly, bool bValid,
		const FBFStructuralProductPrecursor& Topping, const FGuid& RegionId, int32 Slot, const FVector2D* Direction);

	static void PlaceFloorToWallConnectors(FBFDeckPanelProductsStage& Stage, int32 LevelIndex, const FBFStructuralProductPrecursor& Connector,
		FBFProductInstance& Panel, FBFProductInstance& Wall, const std::vector<std::vector<FVector2D>>& PhysicalRings);

	static void CreateFloorToWallConnector(FBFDeckPanelProductsStage& Stage, const FBFProductInstance& Template, int32 LevelIndex,
		const FBFStructuralProductPrecursor& Connector, FBFProductInstance& Panel, FBFProductInstance& Wall,
		const std::vector<FVector2D>& Piece, const std::vector<FVector2D>& Placement, int32 PieceNumber);
};
