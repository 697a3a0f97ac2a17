// FBFBuildingEdgeStructuralProductCalculator: the products along the edges of one key-plan level
// group's plan: beams (single or doubled), bracing pieces by pattern and the layers of walls. Each
// edge of the simplified plan is won by the drawn segment of the highest priority that offers a
// beam, bracing or gravity walls there; the edges a segment won are joined into runs, and each run
// gets its products on every level of the group, decided on the group's first level. Walls that
// carry no gravity are placed along their edges as well. One call per group, on one thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFAssemblyFlags.h"

#include <vector>

class FBFStructuralProductsPipelineData;
struct FBFKeyPlanDataBlock;
struct FBFPlanSegment;

class FBFBuildingEdgeStructuralProductCalculator
{
public:
	// Which results the edges come from.
	enum EMode : uint8
	{
		Frames = 0,
		Walls = 1,
	};

	FBFBuildingEdgeStructuralProductCalculator(FBFStructuralProductsPipelineData& InData, uint8 InMode)
		: Data(InData)
		, Mode(InMode)
	{
	}

	void Calculate(std::vector<int32> LevelGroup);

	// The layers of one wall run from Start to End, side by side across it and centred on it, on
	// every level of the group, with one wall record per level.
	void PlaceWallLayers(const std::vector<int32>& LevelGroup, const std::vector<FBFStructuralProductPrecursor>& Precursors,
		const FVector2D& Start, const FVector2D& End, const FGuid& StartNode, const FGuid& EndNode, const FBFAssemblyFlags& Flags);

	// A plan edge as a run is built from: its nodes and points, maybe turned round.
	struct FPlanEdgeItem
	{
		FGuid Nodes[2];
		FVector2D Points[2];
		bool bReversed = false;

		void Reverse();
		// The direction the edge had before it was turned.
		[[nodiscard]] FVector2D StoredDirection() const;
	};

private:
	void PlaceBeams(const std::vector<int32>& LevelGroup, const FBFStructuralProductPrecursor& Precursor, const FVector2D& S, const FVector2D& T);
	void PlaceBracing(const std::vector<int32>& LevelGroup, const FBFStructuralProductPrecursor& Precursor, const FVector2D& S, const FVector2D& T);

	FBFStructuralProductsPipelineData& Data;
	uint8 Mode;
};
