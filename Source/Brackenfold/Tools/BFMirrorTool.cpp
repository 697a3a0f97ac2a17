/*
 * Mirrors in the order StartUsingTool, SetFirstPoint, SetSecondPoint. The start copies the
 * selection to the tool's clipboard, mouse moves drag the second point and redraw the line, and
 * the second click pastes the copy and reflects its nodes in place. ToolState decides whether a
 * line is being drawn, while bInUse makes sure that the several ways of ending run the base's end
 * once. The line's points are kept in the focused placeable's space, the space in which the
 * preview is placed and the nodes are reflected.
 */
#include "Source/Brackenfold/Tools/BFMirrorTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFTransformOperationSteps.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>

namespace
{
// How far the preview line runs on beyond each of its two points, so that it looks endless.
constexpr double ExtensionLength = 500000.0;
}

UBFMirrorTool::UBFMirrorTool()
{
	// The mirror's copy never reaches the system clipboard and records no paste step.
	MirroringClipboard.bToolOwnCopy = true;
}

// The turn keeps the distance to First and puts the point at the same angle on the other side. For
// the line from (0, 0) to (1, 0) the point (2, 2) lies 45 degrees off, is turned by 90 degrees
// towards the line and lands on (2, -2).
FVector2D UBFMirrorTool::ReflectAcrossLine(const FVector2D& Point, const FVector2D& First, const FVector2D& Second)
{
	const FVector2D Line = BFUtils2D::SafeNormal(Second - First);
	const FVector2D ToPoint = BFUtils2D::SafeNormal(Point - First);
	const float Angle = 2.0f * BFUtils2D::SignedAngleBetween(ToPoint, Line);
	return BFUtils2D::RotatePointAroundPivot(Point, First, Angle);
}

void UBFMirrorTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MirrorTool", "Mirror");
	Super::StartUsingTool(Context);
	// Set before the early finish below, so that an end asked for by its listeners is carried out.
	bInUse = true;
	MirrorSelection.Empty();
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection != nullptr)
	{
		// Several selected keys can belong to one polyline, for instance its edges, so each
		// polyline is entered once, with the owner found for its first key.
		for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
		{
			UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
			if (Polyline == nullptr || EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotCopy)
				|| MirrorSelection.Contains(Polyline))
			{
				continue;
			}
			MirrorSelection.Add(Polyline, BFTransformOperationSteps::FindCanvasOwner(Key, Polyline));
		}
	}
	if (MirrorSelection.Num() == 0 || Selection == nullptr)
	{
		BroadcastToolFinished("UBFMirrorTool::StartUsingTool");
		return;
	}
	MirroringClipboard.CopySelection(Selection);
	Selection->bHoverSuspended = true;
	Selection->RestrictSecondaryFilterToNodes();
	ClearInferenceDisabled();
}

// The flag is cleared before the base runs, so a call that comes back in from there returns at
// once.
void UBFMirrorTool::EndUsingTool()
{
	if (!bInUse)
	{
		return;
	}
	bInUse = false;
	Super::EndUsingTool();
}

void UBFMirrorTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Super::HandleMouseMoveTrace(Context, SnapState);
	const UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr && Tools->GetIsCameraZooming())
	{
		return;
	}
	CurrentPoint = Context.GetEffectivePoint().GetInLocalSpace(GetFocusedPlaceable());
	// The second point follows the cursor from the first click on, which is what the preview
	// draws. SetSecondPoint overwrites it with the clicked point.
	if (ToolState == 1)
	{
		SecondPoint = CurrentPoint;
	}
	UpdateMirrorPreview();
}

// FirstPoint has to be set before the state changes, because SetToolState places the inference
// point from it.
void UBFMirrorTool::SetFirstPoint(const FBFCursorContext& Context)
{
	FirstPoint = Context.GetEffectivePoint().GetInLocalSpace(GetFocusedPlaceable());
	PlaceTransformInferencePoint(nullptr, Context.GetEffectivePoint(), std::nullopt);
	SetToolState(1);
}

// Finishes the gesture: step, paste and reflection, then cleanup. PerformMirror announces the end
// of the tool, and EndUsingTool is still called below; bInUse lets one of them through.
void UBFMirrorTool::SetSecondPoint(const FBFCursorContext& Context)
{
	SecondPoint = Context.GetEffectivePoint().GetInLocalSpace(GetFocusedPlaceable());
	// The step is recorded here, before the paste: a mirror left before its second click leaves
	// the history and its redo as they were.
	BFTransformOperationSteps::SaveGestureStep(*this, "Mirroring", MirrorSelection.Num(), UBFMirrorTool::StaticClass());
	PerformMirror();
	ToolState = 0;
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->ClearAllIgnoredObjects();
	}
	BFTransformOperationSteps::RemoveInferencePoint(*this, FirstInferencePoint);
	FirstInferencePoint = nullptr;
	EndUsingTool();
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		Tools->Overlays.ClearOverlay(EBFOverlayType::MirrorToolFiniteSegment);
		Tools->Overlays.ClearOverlay(EBFOverlayType::MirrorToolInfiniteSegment);
	}
}

// State 1 marks the first point and starts the preview; state 0 drops the point and ends the tool.
// The preview is refreshed last in both cases, since it is drawn or cleared by the new state.
void UBFMirrorTool::SetToolState(int32 NewState)
{
	ToolState = NewState;
	UBFSelectionData* Selection = GetSelectionData();
	if (NewState == 1)
	{
		if (Selection != nullptr)
		{
			Selection->RestrictSecondaryFilterToNodes();
		}
		ClearInferenceDisabled();
		// An earlier first point is removed before the new one overwrites the pointer, or its mark
		// would stay on the canvas.
		BFTransformOperationSteps::RemoveInferencePoint(*this, FirstInferencePoint);
		UBFDesignCanvas* Canvas = GetDesignCanvas();
		const std::vector<FVector2D> Directions = Selection != nullptr ? Selection->GetSelectionDirections() : std::vector<FVector2D>{};
		FirstInferencePoint =
			Canvas != nullptr ? Canvas->AddInferencePoint(FirstPoint.GetInParentSpace(GetFocusedPlaceable()), Directions, /*bTransient=*/false) : nullptr;
	}
	else if (NewState == 0)
	{
		if (Selection != nullptr)
		{
			Selection->ClearAllIgnoredObjects();
		}
		BFTransformOperationSteps::RemoveInferencePoint(*this, FirstInferencePoint);
		FirstInferencePoint = nullptr;
		EndUsingTool();
	}
	UpdateMirrorPreview();
}

// Needs both points and a filled clipboard. It records no undo step itself, so the caller saves
// one before, as SetSecondPoint does.
void UBFMirrorTool::PerformMirror()
{
	UBFProjectData* Project = GetProjectData();
	const FBFClipboardPasteResult Pasted = MirroringClipboard.Paste(GetToolsManager(), Project);
	{
		const FBFEventContext Event("Performing mirror");
		const FVector2D First = FirstPoint.Point2D;
		const FVector2D Second = SecondPoint.Point2D;
		// The paste reports keys, not objects, so each is looked up in the project; keys without a
		// valid id and objects that are not polylines are passed over.
		for (const FBFDataObjectKey& Key : Pasted.Created)
		{
			if (!Key.GetGuid().IsValid() || Project == nullptr)
			{
				continue;
			}
			auto* Polyline = Cast<UBFPolyLineData>(BFDataUtils::FindObjectByGuid(Project, Key.GetGuid(), UBFPolyLineData::StaticClass()));
			if (Polyline == nullptr)
			{
				continue;
			}
			std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
			for (UBFNodeData* Node : Nodes)
			{
				if (Node != nullptr)
				{
					// Reflection turns a counterclockwise outline clockwise: (0, 0), (1, 0), (1,
					// 1) across the x axis gives (0, 0), (1, 0), (1, -1). Read backwards it runs
					// counterclockwise again, hence the reversal below.
					Node->SetNodeCoords(ReflectAcrossLine(Node->GetNodeCoords(), First, Second));
				}
			}
			// Reversed, so that the reflected outline keeps its winding.
			std::reverse(Nodes.begin(), Nodes.end());
			Polyline->SetNodes(Nodes);
		}
	}
	BroadcastToolFinished("UBFMirrorTool::PerformMirror");
}

// Clears both overlays before drawing, so repeated calls don't pile up lines, and a call in state
// 0 just removes them.
void UBFMirrorTool::UpdateMirrorPreview()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->Overlays.ClearOverlay(EBFOverlayType::MirrorToolFiniteSegment);
	Tools->Overlays.ClearOverlay(EBFOverlayType::MirrorToolInfiniteSegment);
	if (ToolState != 1)
	{
		return;
	}
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	const FVector2D First = FirstPoint.Point2D;
	const FVector2D Second = SecondPoint.Point2D;
	Tools->Overlays.AddPlacedPolyline(EBFOverlayType::MirrorToolFiniteSegment, Focus, Project, {First, Second}, /*bClosed=*/false, 0);
	// Points less than one unit apart give no steady direction, so just the short segment is
	// shown. From (0, 0) to (100, 0) the extensions reach (-500000, 0) and (500100, 0).
	if ((Second - First).Size() >= 1.0)
	{
		const FVector2D Direction = BFUtils2D::SafeNormal(Second - First);
		Tools->Overlays.AddPlacedPolyline(
			EBFOverlayType::MirrorToolInfiniteSegment, Focus, Project, {First, First - Direction * ExtensionLength}, /*bClosed=*/false, 0);
		Tools->Overlays.AddPlacedPolyline(
			EBFOverlayType::MirrorToolInfiniteSegment, Focus, Project, {Second, Second + Direction * ExtensionLength}, /*bClosed=*/false, 0);
	}
}

// Gives up the line but does not end the tool, and does nothing when no first point is set.
void UBFMirrorTool::BackOut()
{
	const FBFEventContext Event("Backing out of mirror tool");
	if (ToolState == 0)
	{
		return;
	}
	ToolState = 0;
	// Called after the state is 0, which makes it clear the overlays.
	UpdateMirrorPreview();
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->ClearIgnoredObjects();
	}
}

IMPLEMENT_CLASS(UBFMirrorTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("FirstInferencePoint", &ThisClass::FirstInferencePoint, CPF_Protected | CPF_Transient);
	Class.Property("SecondInferencePoint", &ThisClass::SecondInferencePoint, CPF_Protected | CPF_Transient);
	Class.Property("MirrorSelection", &ThisClass::MirrorSelection, CPF_Protected);
	Class.Property("MirroringClipboard", &ThisClass::MirroringClipboard, CPF_Protected);
}
