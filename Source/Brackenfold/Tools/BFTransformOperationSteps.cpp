/*
 * Holds the parts of a transform gesture that several tools run in common: finding what is
 * selected within the focus, recording the undo state, switching snapping and hovering for the
 * gesture, and keeping measures and inference points. The namespace functions keep no state; they
 * reach the selection, focus, history and canvas through the tool passed in and do nothing or
 * return empty where one they need is absent. BeginTransforming sets flags on the tools manager
 * and the selection, so EndTransforming has to follow it. PlaceTransformInferencePoint relies on
 * RemoveInferencePoint to take the old point away before it adds the next.
 */
#include "Source/Brackenfold/Tools/BFTransformOperationSteps.h"

#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Slate/Viewport.h"
#include "Platform/Framework/Slate/SlateApplication.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Tools/BFSnapRelease.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace BFTransformOperationSteps
{
UBFFocusableDataObject* FindCanvasOwner(const FBFSelectionKey& Key, const UBFPolyLineData* Polyline)
{
	// The first match ends the walk, so the result depends on the order of ParentHierarchy. A
	// parent that is not focusable or has no canvas array is passed over.
	for (const TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
	{
		auto* Focusable = Cast<UBFFocusableDataObject>(Parent.Get());
		const FBFCanvasArray* Items = Focusable != nullptr ? Focusable->GetCanvasArray() : nullptr;
		if (Items != nullptr && Items->Contains(Polyline))
		{
			return Focusable;
		}
	}
	return nullptr;
}

std::vector<FBFSelectionKey> GetSelectedKeysInFocus(const UBFTool& Tool)
{
	const UBFSelectionData* Selection = Tool.GetSelectionData();
	UBFProjectData* Project = Tool.GetProjectData();
	UBFFocusManager* Focus = Tool.GetFocusManager();
	// Callers cannot tell a missing manager from an empty selection: both give an empty list.
	if (Selection == nullptr || Project == nullptr || Focus == nullptr)
	{
		return {};
	}
	return Selection->GetSelectedKeysInFocus(FBFVisibilityManager::GetVisibilityState(), Focus->GetFocusChain(Project));
}

UBFKeyPlanData* GetNearestLevelKeyPlan(const UBFTool& Tool)
{
	UBFProjectData* Project = Tool.GetProjectData();
	UBFFocusManager* Focus = Tool.GetFocusManager();
	const UBFLevelData* Level = Project != nullptr && Focus != nullptr ? Focus->GetFocusChain(Project).FindLastOfType<UBFLevelData>(Project) : nullptr;
	return Level != nullptr ? Level->KeyPlan.Get() : nullptr;
}

void SaveGestureStep(const UBFTool& Tool, std::string_view Verb, int32 Count, UClass* ToolClass)
{
	UBFProjectHistoryData* History = Tool.GetProjectHistory();
	if (History == nullptr)
	{
		return;
	}
	// Verb goes in through FromString and is not translated, unlike the sentence around it. "Move"
	// with a count of 3 gives "Move 3 selected objects".
	const FText Description = FText::Format(NSLOCTEXT("Brackenfold", "TransformGesture", "{0} {1} selected objects"),
		FText::FromString(std::string(Verb)), Count);
	History->SaveStateBeforeModification(Description.ToString(), ToolClass, Tool.GetProjectData(), GetNearestLevelKeyPlan(Tool), /*bClearRedo=*/true);
}

void ReturnKeyboardFocus()
{
	// Without an engine or a viewport widget the focus stays where it is, and Slate is not touched
	// at all.
	const UGameViewportClient* Viewport = GEngine != nullptr ? GEngine->GameViewport.Get() : nullptr;
	if (Viewport != nullptr && Viewport->GetGameViewportWidget() != nullptr)
	{
		FSlateApplication::Get().SetUserFocus(0, Viewport->GetGameViewportWidget());
	}
}

// The caller shares ownership of the manager for as long as it holds the result.
std::shared_ptr<FBFOverlayManager> GetOverlayManager() { return BFInitializedSingleton<FBFOverlayManager>::Pin(); }

void RemoveInferencePoint(const UBFTool& Tool, UBFInferencePoint* Point)
{
	// Null is accepted so that a tool can pass its old point on the first placement, when it has
	// none.
	if (Point == nullptr || !IsValid(Point))
	{
		return;
	}
	// The registry holds the objects snapped in the last trace by address: the point leaves it first.
	BFSnapRelease::ReleaseObject(Tool.GetToolsManager(), Point);
	if (UBFDesignCanvas* Canvas = Tool.GetDesignCanvas())
	{
		Canvas->RemoveInferencePoint(Point);
	}
}

void BeginTransforming(UBFTool& Tool)
{
	if (UBFToolsManagerComponent* Tools = Tool.GetToolsManager())
	{
		// Without these flags the moving selection could become its own snap target.
		Tools->bExcludeSelectionFromSnapping = true;
		Tools->bExcludeRelatedToSelection = true;
	}
	if (UBFSelectionData* Selection = Tool.GetSelectionData())
	{
		Selection->bHoverSuspended = true;
		Selection->RestrictSecondaryFilterToNodes();
	}
	Tool.ClearInferenceDisabled();
}

void EndTransforming(UBFTool& Tool)
{
	if (UBFSelectionData* Selection = Tool.GetSelectionData())
	{
		Selection->bHoverSuspended = false;
		// All ignored objects go at once, whoever added them, so nothing may count on an ignored
		// object outlasting a gesture.
		Selection->ClearAllIgnoredObjects();
	}
	// The segment filter is on by default: it goes back to that, not off.
	if (UBFToolsManagerComponent* Tools = Tool.GetToolsManager())
	{
		// The values come from the class default object, so a changed default carries over here.
		// What the flags held before the gesture is not restored.
		const UBFToolsManagerComponent* Defaults = GetDefault<UBFToolsManagerComponent>();
		Tools->bExcludeSelectionFromSnapping = Defaults->bExcludeSelectionFromSnapping;
		Tools->bExcludeRelatedToSelection = Defaults->bExcludeRelatedToSelection;
	}
}

UBFPolyLineData* CreateMeasure(UBFTool& Tool, const UClass* RoleClass, std::string_view Name, const FBFPlanePoint& LocalOrigin,
	const std::vector<FVector2D>& NodePoints)
{
	// The lambda captures its arguments by reference, so it is good only while the caller's origin
	// and points live and must not be stored for later.
	return Tool.CreateAnnotationPolyline(
		Tool.GetAnnotationOuter(), RoleClass, Name,
		[&LocalOrigin, &NodePoints](UBFPolyLineData* Measure) {
			if (UBFPolylineRole* Role = Measure->GetRoleComponent())
			{
				Role->ZHeight = static_cast<float>(LocalOrigin.WorldLocation.Z);
			}
			const auto& Nodes = Measure->GetNodes();
			// The shorter list decides: with three nodes and two points, the third node keeps the
			// place it was created with.
			for (size_t Index = 0; Index < Nodes.size() && Index < NodePoints.size(); ++Index)
			{
				Nodes[Index]->SetNodeCoords(NodePoints[Index]);
			}
		},
		/*bIgnored=*/true);
}

void SetMeasureNode(const UBFTool& Tool, const UBFPolyLineData* Measure, size_t Index, const FBFPlanePoint& CanvasPoint,
	std::string_view ContextName)
{
	// A destroyed measure or an index past its last node makes the call do nothing.
	if (Measure == nullptr || !IsValid(Measure) || Index >= Measure->GetNodes().size())
	{
		return;
	}
	// Declared outside the branch so that a context made here lives until the coordinates are set.
	// When one is already active, the change joins it and ContextName goes unused.
	std::unique_ptr<FBFEventContext> OwnContext;
	if (!FBFEventContext::IsActive())
	{
		OwnContext = std::make_unique<FBFEventContext>(std::string(ContextName));
	}
	// The conversion to local space happens here, whereas CreateMeasure takes points that are
	// already local.
	Measure->GetNodes()[Index]->SetNodeCoords(CanvasPoint.GetInLocalSpace(Tool.GetFocusedPlaceable()).Point2D);
}
}

UBFInferencePoint* UBFTool::PlaceTransformInferencePoint(
	UBFInferencePoint* OldPoint, const FBFPlanePoint& Origin, const std::optional<FBFPlanePoint>& PreviousPoint)
{
	UBFSelectionData* Selection = GetSelectionData();
	std::vector<FVector2D> Directions = Selection != nullptr ? Selection->GetSelectionDirections() : std::vector<FVector2D>{};
	if (Selection != nullptr)
	{
		Selection->IgnoreSelectedSubObjects();
	}
	if (PreviousPoint)
	{
		// The direction runs from the origin to the previous point: origin (0, 0) and previous
		// point (3, 4) give a squared length of 25 and the unit vector (0.6, 0.8).
		const FVector2D Step = PreviousPoint->Point2D - Origin.Point2D;
		const double SquaredLength = Step.SizeSquared();
		// Points closer than about 0.0001 apart give no usable direction, and dividing by a zero
		// length would spoil the vector. A zero vector is added instead, so the list still grows
		// by one.
		Directions.push_back(SquaredLength > 9.99999993922529e-9 ? Step / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0));
	}
	// The old point is released even when no canvas can take a new one, so the caller must replace
	// its pointer with the result, null included.
	BFTransformOperationSteps::RemoveInferencePoint(*this, OldPoint);
	UBFDesignCanvas* Canvas = GetDesignCanvas();
	return Canvas != nullptr ? Canvas->AddInferencePoint(Origin, Directions, /*bTransient=*/false) : nullptr;
}
