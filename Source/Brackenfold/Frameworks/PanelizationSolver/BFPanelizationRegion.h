// FBFPanelizationRegion: one deck region being panelized: its outline turned into the lane frame
// (the panel direction along +Y), its lanes, the precursors it lays and its own copy of the
// support index. Its results come back in plan coordinates.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationLane.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationSupportIndex.h"

#include <optional>
#include <vector>

struct FBFProductVariant;

class FBFPanelizationRegion
{
public:
	using FPolyline = std::vector<FVector2D>;

	// A strip of the lane frame and how it came to its width.
	struct FStrip
	{
		// 0 full, 1 half, 2 the remainder, 3 the remainder and a half.
		int32 Kind = 0;
		float Start = 0.0f;
		float End = 0.0f;
	};

	// Strips one lane wide over the turned bounds; a narrow remainder is shared over two strips.
	static std::vector<FStrip> MakeStrips(const FBox2D& Bounds, float LaneWidth);

	// Turns the region into the lane frame, cuts its lanes and lays them (in parallel unless
	// bf.Debug.RunParallelForInSequence is set). A region under 1e-4 in area gets no lanes.
	void PanelizeLaneTask();
	// Cuts the turned region into lanes, one per piece of every strip.
	void BuildLaneStrips();
	// The pieces of the region inside the strip, each as outline then holes.
	std::vector<std::vector<std::vector<FVector2D>>> ClipRegionToStrip(float X0, float X1) const;

	// Results in plan coordinates, lane by lane.
	std::vector<FBFPanelizationPanel> GetPanels() const;
	// The lanes' joint lines, without their stretches inside holes.
	std::vector<FPolyline> GetCutLines() const;
	std::vector<FPolyline> GetLaneSeamLines() const;

	// Outline, then holes.
	std::vector<std::vector<FVector2D>> Loops;
	const FBFProductVariant* Variant = nullptr;
	FGuid RegionId;
	int32 PanelPrecursorIndex = -1;
	FVector2D PanelizationDirection = FVector2D(0.0, 1.0);
	std::vector<FBFPanelizationLane> Lanes;
	std::optional<FBFStructuralProductPrecursor> PanelPrecursor;
	std::optional<FBFProductAssembly> Assembly;
	FBFPanelizationSupportIndex Supports;
	std::optional<FBFStructuralProductPrecursor> MajorConnector;
	std::optional<FBFStructuralProductPrecursor> MinorConnector;
	// Lines between neighbouring lanes, where the major connectors go.
	std::vector<FPolyline> LaneBoundaryLines;
	bool bRotated = false;
	float RotationDegrees = 0.0f;
	bool bBoundsValid = false;
	FBox2D Bounds;
};
