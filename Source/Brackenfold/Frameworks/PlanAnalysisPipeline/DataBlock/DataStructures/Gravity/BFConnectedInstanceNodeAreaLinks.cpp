// The area links of a node: where each of its tributary pieces bears on its element.
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFFiniteGraphLinks.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryRegion.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>

namespace BF::BuildingAnalysis
{
namespace
{
constexpr float SplitTolerance = 1.0f;

std::vector<std::vector<FVector>> OtherRings(const FTributaryPiece& Piece)
{
	return Piece.Rings.empty() ? std::vector<std::vector<FVector>>() : std::vector<std::vector<FVector>>(Piece.Rings.begin() + 1, Piece.Rings.end());
}

std::shared_ptr<FBFLocalhubStructuralGraphPiece> MakeAreaPiece(const FTributaryPiece& Piece)
{
	auto Area = std::make_shared<FBFLocalhubStructuralGraphPiece>();
	Area->Type = Piece.RegionKind == FTributaryRegion::RoofKind ? EBFStructuralGraphMemberType::RoofArea : EBFStructuralGraphMemberType::SpaceTypeArea;
	Area->Id = Piece.RegionId;
	Area->TributaryAreaItemId = Piece.ItemId;
	if (!Piece.Rings.empty())
	{
		Area->LinkPoints = Piece.Rings.front();
	}
	Area->Holes = FBFLocalhubEdgeLoop::FromRings(OtherRings(Piece));
	return Area;
}

void SetHeight(std::vector<FVector>& Points, double Z)
{
	for (FVector& Point : Points)
	{
		Point.Z = Z;
	}
}

// The first and the last end of the stretches of the beam's line that lie inside the piece.
std::vector<FVector> BeamLinkPoints(const std::vector<FVector2D>& Line, double Z, const FTributaryPiece& Piece)
{
	if (Line.size() < 2 || Piece.Rings.empty())
	{
		return {};
	}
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
		return {};
	}
	const FVector2D& First = Parts.front().front();
	const FVector2D& Last = Parts.back().back();
	return {FVector(First.X, First.Y, Z), FVector(Last.X, Last.Y, Z)};
}

// A column takes its loads at its top: the higher of its two ends.
std::vector<FVector> ColumnLinkPoints(const std::vector<FVector>& Logical)
{
	const double Top = Logical.size() > 1 ? std::max(Logical[0].Z, Logical[1].Z) : Logical[0].Z;
	return {FVector(Logical[0].X, Logical[0].Y, Top)};
}
}

void FConnectedInstanceNode::MakeAreaLinks(FBFLocalhubStructuralGraphLinks& Links, FBFPipelineErrorList* Errors) const
{
	if (Instance == nullptr)
	{
		return;
	}
	const std::vector<FVector>& Logical = Instance->GetLogicalPositions();
	const EBFStructuralRole Role = GetRole();
	for (const FTributaryPiece& Piece : TributaryPieces)
	{
		auto Element = std::make_shared<FBFLocalhubStructuralGraphPiece>();
		Element->Type = EBFStructuralGraphMemberType::ProductInstance;
		Element->Id = Instance->InstanceId;
		if (!Logical.empty())
		{
			const double Z = Logical[0].Z;
			if (ToppingRoles.Contains(Role))
			{
				if (!Piece.Rings.empty())
				{
					Element->LinkPoints = Piece.Rings.front();
					SetHeight(Element->LinkPoints, Z);
				}
				std::vector<std::vector<FVector>> Holes = OtherRings(Piece);
				for (std::vector<FVector>& Hole : Holes)
				{
					SetHeight(Hole, Z);
				}
				Element->Holes = FBFLocalhubEdgeLoop::FromRings(std::move(Holes));
			}
			else if (BeamRoles.Contains(Role))
			{
				Element->LinkPoints = BeamLinkPoints(GetPlanPositions(), Z, Piece);
			}
			else if (Role == EBFStructuralRole::Column)
			{
				Element->LinkPoints = ColumnLinkPoints(Logical);
			}
		}
		auto Link = std::make_shared<FBFLocalhubStructuralGraphLink>();
		Link->PieceA = std::move(Element);
		Link->PieceB = MakeAreaPiece(Piece);
		AppendFiniteLink(Links, std::move(Link), Errors, *Instance);
	}
}
}
