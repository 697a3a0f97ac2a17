#include "Source/Brackenfold/Actors/DataViz/BFBoundaryDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

UBFBaseDataObject* ABFBoundaryDataActor::GetData() const { return BoundaryPolyline.Get(); }

UBFPolyLineData* ABFBoundaryDataActor::GetPolyLineFromData() const { return BoundaryPolyline.Get(); }

std::vector<FBFSegmentGroup> ABFBoundaryDataActor::GetSegmentsFromData() const
{
	std::vector<FBFKeyedLineSegment> Segments;
	if (IBFHasSpatialData* SpatialData = Cast<IBFHasSpatialData>(BoundaryPolyline.Get()))
	{
		for (const BFSpatialGraph::FSegmentRecord& Record : BFSpatialGraph::GatherSegments(SpatialData, 1, ~0ull))
		{
			Segments.push_back(FBFKeyedLineSegment::FromNodes(Record.First, Record.Second));
		}
	}
	return {FBFSegmentGroup::FromSegments(Segments, LineSides, LineThickness)};
}

void ABFBoundaryDataActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	if (GetProjectFocusables().empty())
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	const bool bShown = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	bDataVizVisible = bShown;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bShown, /*bPropagateToChildren=*/true);
	}
	bShown ? (void)ShowContent() : HideContent();
	(void)FocusState;
}

IMPLEMENT_CLASS(ABFBoundaryDataActor, "/Script/Brackenfold")
{
	Class.Property("BoundaryPolyline", &ThisClass::BoundaryPolyline);
}
