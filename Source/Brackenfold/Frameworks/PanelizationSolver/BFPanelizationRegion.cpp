/*
 * Turns a deck region into a frame whose +Y is the panel direction, cuts it into strips and lays
 * each piece as a lane of its own. PanelizeLaneTask drives the work: it turns Loops in place,
 * turns the supports by the same angle, takes the bounds and only then builds and fills the lanes.
 * Loops, Bounds, Lanes and LaneBoundaryLines stay in the turned frame afterwards, so the getters
 * turn copies back by RotationDegrees and leave the stored data alone.
 */
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationRegion.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationGeometry.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <algorithm>
#include <cmath>
#include <limits>

using BFPanelizationGeometry::Turn;

namespace
{
constexpr float Tolerance = 1e-4f;

std::vector<std::vector<std::vector<FVector2D>>> IntersectWithRegion(const std::vector<FVector2D>& Rectangle, const FBFPolygon2D& Region)
{
	std::vector<std::vector<std::vector<FVector2D>>> Pieces;
	for (const FBFPolygon2D& Piece : BFUtils2D::IntersectPolygons(FBFPolygon2D(std::vector<std::vector<FVector2D>>{Rectangle}), Region))
	{
		Pieces.push_back(Piece.ToPointArrays());
	}
	return Pieces;
}
}

std::vector<FBFPanelizationRegion::FStrip> FBFPanelizationRegion::MakeStrips(const FBox2D& Bounds, float LaneWidth)
{
	std::vector<FStrip> Strips;
	// The negated test refuses a NaN width along with zero and negative ones.
	if (!(LaneWidth > 0.0f))
	{
		return Strips;
	}
	const float Lanes = static_cast<float>(Bounds.Max.X - Bounds.Min.X) / LaneWidth;
	const float Whole = std::floor(Lanes);
	// A remainder of at most 1e-4 of a lane is dropped, so rounding does not add a sliver strip.
	const int32 Count = static_cast<int32>(Lanes - Whole <= Tolerance ? Whole : std::ceil(Lanes));
	const float Fraction = Lanes - std::trunc(Lanes);
	std::vector<float> Widths(static_cast<std::size_t>(Count), LaneWidth);
	Strips.resize(static_cast<std::size_t>(Count));
	// With a lane width of 4, bounds 14.8 wide are 3.7 lanes and give widths 4, 2.8, 4, 4. Bounds
	// 13.2 wide are 3.3 lanes and give 4, 2, 3.2, 4. Both sets add up to the full width.
	if (Fraction > Tolerance && Count > 0)
	{
		const std::size_t Middle = static_cast<std::size_t>(Count / 2 > 0 ? Count / 2 - 1 : 0);
		if (Fraction > 0.5f)
		{
			Widths[Middle] = Fraction * LaneWidth;
			Strips[Middle].Kind = 2;
		}
		else
		{
			// A remainder of half a lane or less is pooled with one full lane and split in two, so
			// no strip is narrower than half a lane. A lone strip just takes the half, which still
			// covers the bounds.
			Widths[Middle] = 0.5f * LaneWidth;
			Strips[Middle].Kind = 1;
			if (Count > 1)
			{
				Widths[Middle + 1] = (Fraction + 0.5f) * LaneWidth;
				Strips[Middle + 1].Kind = 3;
			}
		}
	}
	float X = static_cast<float>(Bounds.Min.X);
	for (std::size_t Index = 0; Index < Strips.size(); ++Index)
	{
		Strips[Index].Start = X;
		X += Widths[Index];
		Strips[Index].End = X;
	}
	return Strips;
}

std::vector<std::vector<std::vector<FVector2D>>> FBFPanelizationRegion::ClipRegionToStrip(float X0, float X1) const
{
	const FBFPolygon2D Region(Loops);
	std::vector<FVector2D> Rectangle{FVector2D(X0, Bounds.Min.Y), FVector2D(X0, Bounds.Max.Y), FVector2D(X1, Bounds.Max.Y), FVector2D(X1, Bounds.Min.Y)};
	std::vector<std::vector<std::vector<FVector2D>>> Pieces = IntersectWithRegion(Rectangle, Region);
	if (!Pieces.empty() || Loops.empty())
	{
		return Pieces;
	}
	// A strip that only grazes the outline: snap its corners onto nearby outline corners and try once more.
	for (FVector2D& Corner : Rectangle)
	{
		const FVector2D* Nearest = nullptr;
		double NearestDistance = std::numeric_limits<double>::max();
		for (const FVector2D& Vertex : Loops.front())
		{
			const double Distance = (Vertex - Corner).Size();
			if (Distance < NearestDistance)
			{
				NearestDistance = Distance;
				Nearest = &Vertex;
			}
		}
		// Corners within 1 of an outline corner, or 15 and more away, stay where they are.
		if (Nearest != nullptr && NearestDistance > 1.0 && NearestDistance < 15.0)
		{
			Corner = *Nearest;
		}
	}
	return IntersectWithRegion(Rectangle, Region);
}

void FBFPanelizationRegion::BuildLaneStrips()
{
	Lanes.clear();
	LaneBoundaryLines.clear();
	if (Variant == nullptr || !bBoundsValid)
	{
		return;
	}
	const std::vector<FStrip> Strips = MakeStrips(Bounds, static_cast<float>(Variant->PanelProperties.PanelBlankSize.X));
	for (std::size_t StripIndex = 0; StripIndex < Strips.size(); ++StripIndex)
	{
		const FStrip& Strip = Strips[StripIndex];
		for (std::vector<std::vector<FVector2D>>& Piece : ClipRegionToStrip(Strip.Start, Strip.End))
		{
			// Each seam is taken from the left edge of the strip to its right, so it is recorded
			// once; the first strip has no neighbour there. This must read the piece before it is
			// moved into the lane below.
			if (MajorConnector.has_value() && StripIndex > 0 && !Piece.empty())
			{
				const std::vector<FVector2D>& Outline = Piece.front();
				for (std::size_t Index = 0; Index < Outline.size(); ++Index)
				{
					const FVector2D& A = Outline[Index];
					const FVector2D& B = Outline[(Index + 1) % Outline.size()];
					if (std::abs(A.X - B.X) <= 1e-8 && std::abs(A.X - Strip.Start) <= 1e-8)
					{
						LaneBoundaryLines.push_back({A, B});
					}
				}
			}
			FBFPanelizationLane& Lane = Lanes.emplace_back();
			Lane.Start = Strip.Start;
			Lane.End = Strip.End;
			Lane.Loops = std::move(Piece);
		}
	}
	for (std::size_t Index = 0; Index < Lanes.size(); ++Index)
	{
		Lanes[Index].LaneIndex = static_cast<int32>(Index);
	}
}

void FBFPanelizationRegion::PanelizeLaneTask()
{
	Lanes.clear();
	if (Loops.empty() || Variant == nullptr || !(BFUtils2D::CalculateAreaWithHoles(Loops) >= Tolerance))
	{
		return;
	}
	const FVector2D& D = PanelizationDirection;
	// The counter-clockwise angle that brings the direction onto +Y: (0, 1) gives 0 and (1, 0)
	// gives 90.
	RotationDegrees = std::atan2(static_cast<float>(D.X), static_cast<float>(D.Y)) * 57.295776f;
	for (std::vector<FVector2D>& Loop : Loops)
	{
		Turn(Loop, RotationDegrees);
	}
	bRotated = true;
	// The stations need the same turn as the loops, and their tree must exist before the lanes
	// query it, or every query comes back empty.
	Supports.BuildStationTree(RotationDegrees);
	Bounds = FBox2D(Loops.front());
	bBoundsValid = Bounds.bIsValid;

	BuildLaneStrips();
	// Each task writes only to its own lane, and Lanes keeps its size during the loop, so the
	// references stay valid. The query box is grown by 1 to catch stations lying on the lane's
	// edge.
	ParallelFor("ParallelFor Task", static_cast<int32>(Lanes.size()), 1, [this](int32 Index) {
		FBFPanelizationLane& Lane = Lanes[static_cast<std::size_t>(Index)];
		Lane.Prepare(Lane.Loops.empty() ? std::vector<FBFPanelizationStation>{} : Supports.QueryStations(BFPanelizationGeometry::GrownBounds(Lane.Loops.front(), 1.0)));
		Lane.PanelizeWithRetries(*Variant);
	});
}

std::vector<FBFPanelizationPanel> FBFPanelizationRegion::GetPanels() const
{
	std::vector<FBFPanelizationPanel> Panels;
	for (const FBFPanelizationLane& Lane : Lanes)
	{
		// The panel is taken by value because it is turned; CachedCenter is left in the lane
		// frame.
		for (FBFPanelizationPanel Panel : Lane.Panels)
		{
			Turn(Panel.Outline, -RotationDegrees);
			Turn(Panel.InsetOutline, -RotationDegrees);
			Panel.Center = Turn(Panel.Center, -RotationDegrees);
			Panels.push_back(std::move(Panel));
		}
	}
	return Panels;
}

std::vector<FBFPanelizationRegion::FPolyline> FBFPanelizationRegion::GetCutLines() const
{
	std::vector<FPolyline> Lines;
	for (const FBFPanelizationLane& Lane : Lanes)
	{
		for (const FPolyline& JointLine : Lane.JointLines)
		{
			std::vector<FPolyline> Parts{JointLine};
			if (Loops.size() >= 2 && JointLine.size() >= 2)
			{
				std::vector<FPolyline> InsideHoles;
				for (std::size_t Hole = 1; Hole < Loops.size(); ++Hole)
				{
					for (FPolyline& Piece : BFUtils2D::SplitSegmentByPolygon(Loops[Hole], JointLine[0], JointLine[1], /*bCollinear=*/true, /*bTouch=*/false, 1.0f))
					{
						InsideHoles.push_back(std::move(Piece));
					}
				}
				// Keeps the stretches of the joint line that the pieces inside holes do not cover.
				Parts = BFUtils2D::ProjectPolygonsOntoLine(JointLine, std::move(InsideHoles), /*bCovered=*/false);
				// Sorting by X has to happen before the turn back, while X still runs across the
				// lane.
				std::stable_sort(Parts.begin(), Parts.end(), [](const FPolyline& A, const FPolyline& B) {
					return !A.empty() && !B.empty() && A.front().X < B.front().X;
				});
			}
			for (FPolyline& Part : Parts)
			{
				Turn(Part, -RotationDegrees);
				Lines.push_back(std::move(Part));
			}
		}
	}
	return Lines;
}

std::vector<FBFPanelizationRegion::FPolyline> FBFPanelizationRegion::GetLaneSeamLines() const
{
	std::vector<FPolyline> Lines = LaneBoundaryLines;
	for (FPolyline& Line : Lines)
	{
		Turn(Line, -RotationDegrees);
	}
	return Lines;
}
