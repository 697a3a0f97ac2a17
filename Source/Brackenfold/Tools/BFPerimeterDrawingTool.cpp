/*
 * Draws a perimeter outline node by node, where a click normally sets the next end point but backs
 * out when it lands on the first node. While the cursor moves, a measure made on demand spans the
 * gap from the cursor to that first node, and the base class then updates its own measures. Each
 * call reads the drawable's nodes afresh.
 */
#include "Source/Brackenfold/Tools/BFPerimeterDrawingTool.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"

void UBFPerimeterDrawingTool::SetEndPoint()
{
	const UObject* DataObject = Drawable != nullptr ? Drawable->GetDataObject() : nullptr;
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	const UBFSelectionData* Selection = GetSelectionData();
	FBFSelectionKey Hovered;
	// With 3 nodes a click on the first node still goes to the base class; with 4 it backs out. A
	// key that also has a second sub-object does not count as the node.
	if (DataObject != nullptr && Nodes.size() >= 4 && Selection != nullptr && Selection->GetFirstHoveredKey(Hovered)
		&& Hovered.MainObject.Get() == DataObject && Hovered.SubObject1.Get() == Nodes.front().Get() && Hovered.SubObject2 == nullptr)
	{
		BackOut();
		return;
	}
	Super::SetEndPoint();
}

void UBFPerimeterDrawingTool::UpdateMeasureWidgets(const FVector2D& Point)
{
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	if (Nodes.size() > 2)
	{
		if (NextLengthMeasureData == nullptr)
		{
			// Made once and reused by later moves; the batch closes with this block, so it does
			// not cover the coordinate changes below.
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			NextLengthMeasureData = CreateAnnotationPolyline(
				GetAnnotationOuter(), UBFLengthMeasurePolylineRole::StaticClass(), "Perimeter Tool Next", nullptr, /*bIgnored=*/true);
		}
		if (NextLengthMeasureData != nullptr && NextLengthMeasureData->NumNodes() >= 2 && Nodes.front() != nullptr)
		{
			NextLengthMeasureData->GetNodes()[0]->SetNodeCoords(ToDrawingSpace(Point));
			NextLengthMeasureData->GetNodes()[1]->SetNodeCoords(Nodes.front()->GetNodeCoords());
		}
	}
	Super::UpdateMeasureWidgets(Point);
}

IMPLEMENT_CLASS(UBFPerimeterDrawingTool, "/Script/Brackenfold")
{
	Class.Property("NextLengthMeasureData", &ThisClass::NextLengthMeasureData, CPF_Protected | CPF_Transient);
}
