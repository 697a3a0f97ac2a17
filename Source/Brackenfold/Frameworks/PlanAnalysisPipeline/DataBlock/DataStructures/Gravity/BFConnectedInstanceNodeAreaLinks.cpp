// The area links of a node: where each of its tributary pieces bears on its element.
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFFiniteGraphLinks.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFGraphLinkPieces.h"

namespace BF::BuildingAnalysis
{
void FConnectedInstanceNode::MakeAreaLinks(FBFLocalhubStructuralGraphLinks& Links, FBFPipelineErrorList* Errors) const
{
	// SetAreaLinkPieces and the error report both dereference Instance, so a node without one
	// gives no links at all.
	if (Instance == nullptr)
	{
		return;
	}
	for (const FTributaryPiece& Piece : TributaryPieces)
	{
		// Each piece gets a link of its own, because AppendFiniteLink takes it over and may drop
		// it; the links that stay follow the order of TributaryPieces.
		auto Link = std::make_shared<FBFLocalhubStructuralGraphLink>();
		SetAreaLinkPieces(*Link, *this, Piece);
		AppendFiniteLink(Links, std::move(Link), Errors, *Instance);
	}
}
}
