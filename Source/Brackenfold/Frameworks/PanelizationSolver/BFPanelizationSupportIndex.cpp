/*
 * Collects the columns, beams and walls of a pool and derives the stations that a region's lanes
 * query. Build comes first, then BuildLineStationTree and BuildColumnLines for the region's
 * direction, then BuildStationTree, which gathers beams, walls and column lines into one turned
 * tree for QueryStations. Each step reads what earlier ones stored: without a line-station tree no
 * column line is rejected, and column lines made after BuildStationTree are absent from its tree.
 */
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationSupportIndex.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationGeometry.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <set>
#include <tuple>

using BFPanelizationGeometry::GrownBounds;

namespace
{
bool IsSupportRole(EBFStructuralRole Role)
{
	return Role == EBFStructuralRole::Column || Role == EBFStructuralRole::PrimaryBeam || Role == EBFStructuralRole::SecondaryBeam
		|| Role == EBFStructuralRole::StructuralWall;
}

bool WithinOne(const FVector2D& A, const FVector2D& B)
{
	// The squared distance can be compared directly, since 1 squared is still 1.
	return (A - B).SizeSquared() <= 1.0;
}

using FColumnKey = std::tuple<const FBFProductInstance*, double, double>;

FColumnKey KeyOf(const FBFPanelizationPointSupport& Support)
{
	return {Support.Instance, Support.Position.X, Support.Position.Y};
}

// Whether a bearing line already joins the candidate's ends, or a line crosses it inside the deck.
bool IsCandidateRejected(const FVector2D& From, const FVector2D& To, const std::vector<std::shared_ptr<const FBFPanelizationStation>>& Lines, const std::vector<FVector2D>& OuterLoop)
{
	for (const std::shared_ptr<const FBFPanelizationStation>& Line : Lines)
	{
		const std::vector<FVector2D>& Points = Line->Points;
		if (Points.size() < 2)
		{
			continue;
		}
		FVector2D Crossing;
		if (BFUtils2D::IntersectSegments(From, To, Points[0], Points[1], Crossing, 0.0f))
		{
			return !BFUtils2D::IsPointNearLoop(Crossing, OuterLoop, 1.0f);
		}
		// For a two-point line this falls back to the first point, so the second test below
		// compares the line in reverse. For a longer line it compares the second segment instead.
		const FVector2D& Third = Points.size() > 2 ? Points[2] : Points[0];
		if (Line->bBearing && ((WithinOne(Points[0], From) && WithinOne(Points[1], To)) || (WithinOne(Points[1], From) && WithinOne(Third, To))))
		{
			return true;
		}
	}
	return false;
}
}

void FBFPanelizationSupportIndex::Build(FBFProductInstancePool& Pool)
{
	Bounds = FBox2D();
	LineStations.clear();
	PointSupports.clear();
	for (const FGuid& Id : Pool.GetOrderedStructIds())
	{
		FBFProductInstance* Instance = Pool.Get(Id);
		if (Instance == nullptr || !IsSupportRole(Instance->Role))
		{
			continue;
		}
		const std::vector<FVector2D>& Positions = Instance->Get2DLogicalPositions();
		// The bounds grow before the filters below, so they also cover walls that become no
		// station.
		Bounds += FBox2D(Positions);
		if (Instance->PhysicalPositions.size() == 1 && !Positions.empty())
		{
			PointSupports.push_back({Positions.front(), Instance});
		}
		else if (Instance->PhysicalPositions.size() == 2)
		{
			const bool bWall = Instance->Role == EBFStructuralRole::StructuralWall;
			const bool bContinuousFraming = Instance->FramingType == EBFFramingType::Continuous;
			// A wall that neither carries gravity load nor has continuous framing can neither
			// support nor stop a panel.
			if ((bWall && !Instance->bIsGravityStructure && !bContinuousFraming) || Positions.size() < 2)
			{
				continue;
			}
			auto Station = std::make_shared<FBFPanelizationStation>();
			Station->Points = Positions;
			Station->Kind = FBFPanelizationStation::SupportKind;
			// Only walls can be continuous stations; a beam with continuous framing still lets
			// panels run past.
			Station->bContinuous = bWall && bContinuousFraming;
			Station->bBearing = !bWall || Instance->bIsGravityStructure;
			Station->Instances = {Instance};
			LineStations.push_back(std::move(Station));
		}
	}
	PointTree = std::make_shared<FPointTree>(Bounds, MinimumNodeSize);
	for (const FBFPanelizationPointSupport& Support : PointSupports)
	{
		// A point has no extent, so it is stored with a box reaching 1 around it.
		PointTree->Insert(Support, GrownBounds({Support.Position}, 1.0));
	}
	bBuilt = true;
}

void FBFPanelizationSupportIndex::BuildLineStationTree(const FVector2D& Direction)
{
	// A new tree replaces the pointer, so other copies of the index keep the tree they shared
	// before.
	LineStationTree = std::make_shared<FLineStationTree>(Bounds, MinimumNodeSize);
	for (const std::shared_ptr<const FBFPanelizationStation>& Station : LineStations)
	{
		if (BFPanelizationGeometry::CrossesDirection(Station->Points, Direction))
		{
			LineStationTree->Insert(Station, GrownBounds(Station->Points, 1.0));
		}
	}
}

void FBFPanelizationSupportIndex::BuildColumnLines(float LaneWidth, const FVector2D& Direction, const std::vector<FVector2D>& OuterLoop)
{
	FurtherStations.clear();
	if (PointTree == nullptr)
	{
		return;
	}
	std::set<std::pair<FColumnKey, FColumnKey>> Seen;
	for (const FBFPanelizationPointSupport& P : PointSupports)
	{
		const FBox2D Square(P.Position - FVector2D(LaneWidth, LaneWidth), P.Position + FVector2D(LaneWidth, LaneWidth));
		for (const FBFPanelizationPointSupport& Q : PointTree->QueryBox(Square))
		{
			if (Q.Instance == P.Instance && Q.Position == P.Position)
			{
				continue;
			}
			const FColumnKey KeyP = KeyOf(P);
			const FColumnKey KeyQ = KeyOf(Q);
			// Each pair turns up from both of its columns; ordering the two keys makes both visits
			// look alike, and the second is skipped. The keys are named variables because
			// std::minmax returns references to them.
			if (!Seen.insert(std::minmax(KeyP, KeyQ)).second)
			{
				continue;
			}
			const std::vector<FVector2D> Candidate{Q.Position, P.Position};
			// The square query also finds columns towards its corners. With a lane width of 100, a
			// column offset by (90, 90) lies in the square but is about 127.3 away, over the limit
			// of 101, and is dropped.
			if (!BFPanelizationGeometry::CrossesDirection(Candidate, Direction) || (P.Position - Q.Position).Size() > LaneWidth + 1.0)
			{
				continue;
			}
			const std::vector<std::shared_ptr<const FBFPanelizationStation>> Lines =
				LineStationTree != nullptr ? LineStationTree->QueryBox(GrownBounds(Candidate, 1.0)) : std::vector<std::shared_ptr<const FBFPanelizationStation>>{};
			if (IsCandidateRejected(Q.Position, P.Position, Lines, OuterLoop))
			{
				continue;
			}
			auto Station = std::make_shared<FBFPanelizationStation>();
			Station->Points = Candidate;
			Station->Kind = FBFPanelizationStation::ColumnLineKind;
			Station->bBearing = true;
			Station->Instances = {P.Instance, Q.Instance};
			FurtherStations.push_back(std::move(Station));
		}
	}
}

void FBFPanelizationSupportIndex::BuildStationTree(float AngleDegrees)
{
	// The tree needs its bounds at construction, so all stations are turned and measured before
	// the first insert. Copies are turned because the originals are shared with other indexes.
	std::vector<FBFPanelizationStation> Turned;
	FBox2D TurnedBounds;
	for (const auto* Stations : {&LineStations, &FurtherStations})
	{
		for (const std::shared_ptr<const FBFPanelizationStation>& Station : *Stations)
		{
			FBFPanelizationStation Copy = *Station;
			BFPanelizationGeometry::Turn(Copy.Points, AngleDegrees);
			TurnedBounds += FBox2D(Copy.Points);
			Turned.push_back(std::move(Copy));
		}
	}
	StationTree = std::make_shared<FStationTree>(TurnedBounds, MinimumNodeSize);
	for (FBFPanelizationStation& Station : Turned)
	{
		// The box is worked out before the insert, because the station's points may be gone once
		// it is moved.
		const FBox2D Box = GrownBounds(Station.Points, 1.0);
		StationTree->Insert(std::move(Station), Box);
	}
	bStationTreeBuilt = true;
}

std::vector<FBFPanelizationStation> FBFPanelizationSupportIndex::QueryStations(const FBox2D& Box) const
{
	return StationTree != nullptr ? StationTree->QueryBox(Box) : std::vector<FBFPanelizationStation>{};
}
