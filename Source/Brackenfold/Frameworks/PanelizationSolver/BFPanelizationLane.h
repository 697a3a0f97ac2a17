// FBFPanelizationLane: one strip of a deck region, one panel blank wide, in the region's lane frame
// (the panel direction along +Y). Panels are laid along +Y from cut line to cut line; a cut line is
// a polyline across the whole lane that follows the stations it meets.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationPanel.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationStation.h"

#include <random>
#include <set>
#include <vector>

class FBFPolygon2D;
struct FBFProductVariant;

class FBFPanelizationLane
{
public:
	using FPolyline = std::vector<FVector2D>;

	// Every lane draws its random length choices from its own generator.
	static constexpr uint32 GeneratorSeed = 314159265u;
	static constexpr int32 MaxLanes = 4096;
	static constexpr int32 MaxPanelsPerLane = 4096;
	static constexpr int32 AttemptsBeforeReport = 128;

	// Orders and completes the stations found around the lane: blocks the lane when a continuous
	// station runs along it, keeps the crossing stations that meet it, adds its two end edges and
	// sorts everything along +Y.
	void Prepare(const std::vector<FBFPanelizationStation>& FoundStations);
	// Lays the lane's panels with the variant's blank and edge gap; a lane of width 1 or less, or
	// one without end edges, stays empty.
	void PanelizeWithRetries(const FBFProductVariant& Variant);
	// One step; true while the lane wants another.
	bool AttemptPanelize(const FBFProductVariant& Variant);
	// The cut line through the station; every station the line uses joins InOutUsed.
	FPolyline BuildCutLine(int32 StationIndex, std::set<int32>& InOutUsed) const;
	// The outer rings of the areas between two cut lines.
	std::vector<FPolyline> GetPanelAreas(const FPolyline& Current, const FPolyline& Next) const;
	// Fills the stretch from the current cut line up to Next with unsupported panels of at most
	// Length each.
	void FillToCutLine(const FPolyline& Next, float Length);
	void AddPanel(const std::vector<FVector2D>& OuterRing, float Inset, std::vector<const FBFProductInstance*> Supports, bool bSupported);

	// The strip along X.
	float Start = 0.0f;
	float End = 0.0f;
	// The region's piece inside the strip: the outline, then its holes.
	std::vector<std::vector<FVector2D>> Loops;
	bool bBlocked = false;
	int32 LaneIndex = 0;
	std::vector<FBFPanelizationPanel> Panels;
	// The lines between consecutive panels of the lane.
	std::vector<FPolyline> JointLines;
	bool bStarted = false;
	bool bPrepared = false;
	// Sorted along the lane; the first and the last are lane ends.
	std::vector<FBFPanelizationStation> Cuts;
	int32 StartCutIndex = -1;
	// Where the next panel starts; empty before the first step.
	FPolyline CurrentChain;
	int32 CurrentCutIndex = -1;
	// The stations that make up the current cut line.
	std::set<int32> UsedCuts;
	std::mt19937 Generator{GeneratorSeed};

private:
	FBFPolygon2D MakeLanePolygon() const;
	float ChooseLength(const FBFProductVariant& Variant);
};
