/*
 * Decides whether a link may enter the graph's list by the coordinates in its two pieces: a finite
 * one is moved in, any other is dropped and reported against its element. The test and the report
 * can also be called on their own, so that a caller can test links in parallel and report the
 * dropped ones later, in order.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFFiniteGraphLinks.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementLinkGeometry.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <algorithm>

namespace BF::BuildingAnalysis
{
namespace
{
constexpr int32 InternalTakedownError = 17;

bool AreFinite(const std::vector<FVector>& Points)
{
	return std::none_of(Points.begin(), Points.end(), [](const FVector& Point) { return Point.ContainsNaN(); });
}

bool IsFinite(const FBFLocalhubStructuralGraphPiece* Piece)
{
	// A missing piece or hole has no points that could fail, so it counts as finite, as does an
	// empty list of points.
	return Piece == nullptr
		|| (AreFinite(Piece->LinkPoints)
			&& std::all_of(Piece->Holes.begin(), Piece->Holes.end(), [](const std::shared_ptr<FBFLocalhubEdgeLoop>& Hole) { return Hole == nullptr || AreFinite(Hole->Positions); }));
}
}

bool HasOnlyFinitePoints(const FBFLocalhubStructuralGraphLink& Link)
{
	return IsFinite(Link.PieceA.get()) && IsFinite(Link.PieceB.get());
}

void AppendFiniteLink(FBFLocalhubStructuralGraphLinks& Links, std::shared_ptr<FBFLocalhubStructuralGraphLink> Link,
	FBFPipelineErrorList* Errors, const FBFProductInstance& Element)
{
	if (HasOnlyFinitePoints(*Link))
	{
		Links.push_back(std::move(Link));
		return;
	}
	ReportNonFiniteLink(Errors, Element);
}

void ReportNonFiniteLink(FBFPipelineErrorList* Errors, const FBFProductInstance& Element)
{
	// Reported under the source line it has always had.
	constexpr int32 ReportLine = 43;
	// Without an error list the link is still dropped, just without a report.
	if (Errors != nullptr)
	{
		Errors->AddError(InternalTakedownError)
			.SetDebugMessage(LinkGeometry::SourceFile, ReportLine, "BF::BuildingAnalysis::AppendFiniteLink", "A link point is not finite")
			.AddObject(Element);
	}
}
}
