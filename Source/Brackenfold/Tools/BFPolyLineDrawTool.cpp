/*
 * Decides which plane polyline drawing works on and what a click does when it lands on the
 * polyline's own first node. Such a click backs out a fresh start, closes the polyline or is
 * swallowed, while other clicks go to the base tool.
 */
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"

// With the level in focus, the polyline's own TopOfLevel flag decides. Otherwise the assembly type
// does, and Wysiwyg is the answer when neither is known.
EBFSelectionPlaneMode UBFPolyLineDrawTool::GetSelectionPlaneMode(bool bFocusIsLevel) const
{
	const UBFPolyLineData* Polyline = Drawable != nullptr ? Cast<UBFPolyLineData>(Drawable->GetDataObject()) : nullptr;
	if (bFocusIsLevel && Polyline != nullptr && IsValid(Polyline))
	{
		return EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::TopOfLevel) ? EBFSelectionPlaneMode::LevelTop
																							 : EBFSelectionPlaneMode::LevelBottom;
	}
	if (AssemblyType.has_value())
	{
		return *AssemblyType == EBFAssemblyType::WallAssembly ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::LevelTop;
	}
	return EBFSelectionPlaneMode::Wysiwyg;
}

void UBFPolyLineDrawTool::SetEndPoint()
{
	UBFPolyLineData* Polyline = Drawable != nullptr ? Cast<UBFPolyLineData>(Drawable->GetDataObject()) : nullptr;
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = GetDrawableNodes();
	const UBFSelectionData* Selection = GetSelectionData();
	FBFSelectionKey Hovered;
	// Hovered must name the first node alone. A key with a second sub-object names a segment, and
	// a segment touching that node must not close the polyline.
	const bool bOnFirstNode = Polyline != nullptr && IsValid(Polyline) && !Nodes.empty() && Selection != nullptr
		&& Selection->GetFirstHoveredKey(Hovered) && Hovered.MainObject.Get() == Polyline && Hovered.SubObject1.Get() == Nodes.front().Get() && Hovered.SubObject2 == nullptr;
	if (!bOnFirstNode)
	{
		Super::SetEndPoint();
		return;
	}
	// The distance is squared: a preview offset by (0.6, 0.6) gives 0.72 and backs out, while (1,
	// 0) gives 1.0 and does not.
	const bool bPreviewOnStart = Nodes.size() == 2 && Nodes.back() != nullptr
		&& FVector2D::DistSquared(Nodes.back()->GetNodeCoords(), Nodes.front()->GetNodeCoords()) < 1.0;
	if (bPreviewOnStart)
	{
		BackOut();
	}
	else if (Nodes.size() >= 4)
	{
		// The preview node goes; the polyline closes on the three or more nodes clicked.
		Drawable->RemoveLastNode();
		SetCurrentNode(nullptr);
		Polyline->SetClosed(true);
	}
	else
	{
		// Closing on fewer than three nodes would make a degenerate polyline.
		return;
	}
	BroadcastToolFinished("UBFPolyLineDrawTool::SetEndPoint");
}

IMPLEMENT_CLASS(UBFPolyLineDrawTool, "/Script/Brackenfold") {}
