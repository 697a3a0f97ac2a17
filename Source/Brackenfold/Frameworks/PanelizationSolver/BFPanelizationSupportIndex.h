// FBFPanelizationSupportIndex: the structure below the decks of one key plan, as the panelizer
// reads it: beams and walls as line stations, columns as point supports, and per region the lines
// between close columns and the stations turned into the region's lane frame. Copies share the
// stations and trees; a region replaces its own line-station tree, station tree and further
// stations and never changes a shared station.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationPointSupport.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationStation.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"

#include <memory>
#include <vector>

struct FBFProductInstancePool;

class FBFPanelizationSupportIndex
{
public:
	static constexpr float MinimumNodeSize = 100.0f;
	using FLineStationTree = FBFQuadtreeNode<std::shared_ptr<const FBFPanelizationStation>, 4>;
	using FStationTree = FBFQuadtreeNode<FBFPanelizationStation, 4>;
	using FPointTree = FBFQuadtreeNode<FBFPanelizationPointSupport, 4>;

	// Takes the columns, beams and the walls that carry or stop panels from the pool, in the
	// order of its ordered ids. The pool's instances must outlive every copy of the index.
	void Build(FBFProductInstancePool& Pool);
	// The line stations that cross the direction, for the column lines of one region.
	void BuildLineStationTree(const FVector2D& Direction);
	// Replaces the further stations by the lines between columns closer than the lane width that
	// run across the direction and are not already covered by a beam or wall.
	void BuildColumnLines(float LaneWidth, const FVector2D& Direction, const std::vector<FVector2D>& OuterLoop);
	// Every station turned counter-clockwise by the region's angle, in a tree of the lane frame.
	void BuildStationTree(float AngleDegrees);
	// The turned stations whose grown boxes overlap the box; none before BuildStationTree.
	std::vector<FBFPanelizationStation> QueryStations(const FBox2D& Box) const;

	FBox2D Bounds;
	bool bBuilt = false;
	bool bStationTreeBuilt = false;
	// Beams and walls.
	std::vector<std::shared_ptr<const FBFPanelizationStation>> LineStations;
	// Lines between close columns, made per region.
	std::vector<std::shared_ptr<const FBFPanelizationStation>> FurtherStations;
	std::vector<FBFPanelizationPointSupport> PointSupports;
	std::shared_ptr<FLineStationTree> LineStationTree;
	std::shared_ptr<FStationTree> StationTree;
	std::shared_ptr<FPointTree> PointTree;
};
