/*
 * Fills the two pieces of a take-down graph link, either from one interface of an element link or
 * from one tributary piece of a node. The link may arrive with another link's values in it, so
 * each path sets or clears the type, both ids, the link points and the holes, and none of these
 * keeps an old value. Element links copy their interface points as they are; for area links the
 * element's role decides which points its side gets.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFGraphLinkPieces.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLink.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryRegion.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace BF::BuildingAnalysis
{
namespace
{
constexpr float SplitTolerance = 1.0f;

using FRings = std::vector<std::vector<FVector>>;

// One loop per ring of [First, Last), in order; at height Z when given.
void SetLoops(std::vector<std::shared_ptr<FBFLocalhubEdgeLoop>>& Loops, FRings::const_iterator First, FRings::const_iterator Last,
	std::optional<double> Z = std::nullopt)
{
	// Loops that fit stay for reuse and added slots are null, which OwnedIn then fills. The max
	// keeps a reversed range from turning into a huge size in the cast.
	Loops.resize(static_cast<std::size_t>(std::max<std::ptrdiff_t>(Last - First, 0)));
	for (std::shared_ptr<FBFLocalhubEdgeLoop>& Loop : Loops)
	{
		std::vector<FVector>& Positions = OwnedIn(Loop).Positions;
		Positions = *First++;
		if (Z.has_value())
		{
			for (FVector& Point : Positions)
			{
				Point.Z = *Z;
			}
		}
	}
}

// The outer ring as the link points and the other rings as holes; at height Z when given.
void SetRings(FBFLocalhubStructuralGraphPiece& Piece, const FRings& Rings, std::optional<double> Z = std::nullopt)
{
	// The code below reads the first ring and starts the holes at begin() + 1, so it needs at
	// least one ring. Three rings give one outline and two holes.
	if (Rings.empty())
	{
		Piece.LinkPoints.clear();
		Piece.Holes.clear();
		return;
	}
	Piece.LinkPoints = Rings.front();
	if (Z.has_value())
	{
		for (FVector& Point : Piece.LinkPoints)
		{
			Point.Z = *Z;
		}
	}
	SetLoops(Piece.Holes, Rings.begin() + 1, Rings.end(), Z);
}

// The area item id is blanked because the reused piece may have described an area before.
void SetInstance(FBFLocalhubStructuralGraphPiece& Piece, const FGuid& InstanceId)
{
	Piece.Type = EBFStructuralGraphMemberType::ProductInstance;
	Piece.Id = InstanceId;
	Piece.TributaryAreaItemId = FGuid();
}

// The first and the last end of the stretches of the beam's line that lie inside the piece.
void SetBeamLinkPoints(std::vector<FVector>& Points, const std::vector<FVector2D>& Line, double Z, const FTributaryPiece& Piece)
{
	// Cleared ahead of the early returns, so a beam without a stretch inside the piece ends with
	// no points rather than with those of an earlier link.
	Points.clear();
	if (Line.size() < 2 || Piece.Rings.empty())
	{
		return;
	}
	// The split works in plan, so the heights of the rings are left out here and Z is put back on
	// the two resulting points.
	std::vector<std::vector<FVector2D>> Rings;
	Rings.reserve(Piece.Rings.size());
	for (const std::vector<FVector>& Ring : Piece.Rings)
	{
		std::vector<FVector2D>& Flat = Rings.emplace_back();
		Flat.reserve(Ring.size());
		for (const FVector& Point : Ring)
		{
			Flat.emplace_back(Point.X, Point.Y);
		}
	}
	const FBFPolygon2D Polygon(Rings);
	const std::vector<std::vector<FVector2D>> Parts =
		BFUtils2D::SplitSegmentByPolygonInside(FBFPolygonView(Polygon), Line[0], Line[1], /*bCollinear=*/true, SplitTolerance);
	if (Parts.empty() || Parts.front().empty() || Parts.back().empty())
	{
		return;
	}
	// If the parts run from 0 to 2 and from 5 to 8 along the line, the points are those at 0 and
	// 8: the gap between the parts is spanned.
	const FVector2D& First = Parts.front().front();
	const FVector2D& Last = Parts.back().back();
	Points.emplace_back(First.X, First.Y, Z);
	Points.emplace_back(Last.X, Last.Y, Z);
}

// The element's side of an area link.
void SetAreaElementPiece(FBFLocalhubStructuralGraphPiece& Element, const FConnectedInstanceNode& Node, const FTributaryPiece& Piece)
{
	// Node.Instance must be set; MakeAreaLinks and ListSources both pass over nodes without one.
	SetInstance(Element, Node.Instance->InstanceId);
	const std::vector<FVector>& Logical = Node.Instance->GetLogicalPositions();
	const EBFStructuralRole Role = Node.GetRole();
	// A topping takes the whole area, laid flat at the height of its first logical position.
	// Without positions there is no such height, and its side ends up empty below.
	if (!Logical.empty() && ToppingRoles.Contains(Role))
	{
		SetRings(Element, Piece.Rings, Logical[0].Z);
		return;
	}
	// Emptied before the role is looked at, so a role that no branch below handles leaves the
	// element's side without points.
	Element.Holes.clear();
	Element.LinkPoints.clear();
	if (Logical.empty())
	{
		return;
	}
	if (BeamRoles.Contains(Role))
	{
		SetBeamLinkPoints(Element.LinkPoints, Node.GetPlanPositions(), Logical[0].Z, Piece);
	}
	else if (Role == EBFStructuralRole::Column)
	{
		// A column takes its loads at its top: the higher of its two ends.
		const double Top = Logical.size() > 1 ? std::max(Logical[0].Z, Logical[1].Z) : Logical[0].Z;
		Element.LinkPoints.emplace_back(Logical[0].X, Logical[0].Y, Top);
	}
}

void SetAreaPiece(FBFLocalhubStructuralGraphPiece& Area, const FTributaryPiece& Piece)
{
	Area.Type =
		Piece.RegionKind == FTributaryRegion::RoofKind ? EBFStructuralGraphMemberType::RoofArea : EBFStructuralGraphMemberType::SpaceTypeArea;
	Area.Id = Piece.RegionId;
	Area.TributaryAreaItemId = Piece.ItemId;
	// No height is passed, so the area keeps the heights of its own rings even where the topping's
	// side is flattened.
	SetRings(Area, Piece.Rings);
}

void SetInterfacePiece(FBFLocalhubStructuralGraphPiece& Piece, const FBFProductInstance& Element, const FStructuralElementInterface& Interface)
{
	SetInstance(Piece, Element.InstanceId);
	Piece.LinkPoints = Interface.Points;
	SetLoops(Piece.Holes, Interface.Holes.begin(), Interface.Holes.end());
}
}

// Both elements must be set and Index must lie within both interface lists; ListSources sees to
// this by counting only as many slots as the shorter list has entries.
void SetElementLinkPieces(FBFLocalhubStructuralGraphLink& Link, const FStructuralElementLink& Element, std::size_t Index)
{
	SetInterfacePiece(OwnedIn(Link.PieceA), *Element.ElementA, Element.InterfacesA[Index]);
	SetInterfacePiece(OwnedIn(Link.PieceB), *Element.ElementB, Element.InterfacesB[Index]);
}

void SetAreaLinkPieces(FBFLocalhubStructuralGraphLink& Link, const FConnectedInstanceNode& Node, const FTributaryPiece& Piece)
{
	SetAreaElementPiece(OwnedIn(Link.PieceA), Node, Piece);
	SetAreaPiece(OwnedIn(Link.PieceB), Piece);
}
}
