/*
 * Handles selecting by click, tells a click from a drag, and draws length widgets beside selected
 * segments. A press stores the cursor and the mode, and later moves are measured against them
 * until a drag is broadcast. A release rebuilds the widgets from the current selection, while a
 * focus change removes them and renews this tool's placement filter. Starting the tool sets
 * options on the shared tools manager and selection data and binds the focus callback, and ending
 * it must unbind that callback again.
 */
#include "Source/Brackenfold/Tools/BFSelectTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSpatialCacheKeptScope.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSelectLengthWidgetSearch.h"
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <cmath>
#include <memory>
#include <optional>

namespace
{
	// Keeps whole building placements out of hover and selection unless the focus rests on the
	// top-level design option. One per select tool: a focus change replaces it.
	struct FBFWholePlacementFilter
	{
		// Weak, because the filter sits in the selection data and may outlast the tool. Once the
		// tool is gone the filter rejects nothing.
		TWeakObjectPtr<UBFSelectTool> Tool;

		// True means that the key is kept out. A key with a SubObject1 names something inside the
		// placement and passes.
		bool operator()(const FBFSelectionKey& Key, const FBFSelectionKeyFilterSet& FilterSet) const
		{
			(void)FilterSet;
			const UBFSelectTool* Owner = Tool.Get();
			if (Owner == nullptr || !IsValid(Key.MainObject.Get()) || !Key.MainObject->IsA<UBFBuildingPlacementData>()
				|| Key.SubObject1 != nullptr)
			{
				return false;
			}
			const UBFBaseDataObject* Tip = Owner->GetAnnotationOuter();
			// No tip counts as not being on the design option, so whole placements stay out then
			// as well.
			return Tip == nullptr || !Tip->IsA<UBFTopLevelDesignOptionData>();
		}
	};
}

void UBFSelectTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "SelectTool", "Select");
	Super::StartUsingTool(Context);
	UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	if (ToolsManager == nullptr)
	{
		return;
	}
	// No derived snap points (the grid, other levels' geometry) and no inference points.
	ToolsManager->bIgnoreOutOfFocusSnaps = true;
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->bToolIdle = true;
		Selection->bHoverProducts = true;
	}
	if (UBFDesignCanvas* Canvas = GetDesignCanvas())
	{
		Canvas->ClearInferencePoints();
	}
	ClearInferenceTimer();
	if (UBFFocusManager* FocusManager = GetFocusManager())
	{
		// A start without a replacement binds once, not twice.
		FocusManager->OnFocusChanged.RemoveAll(this);
		FocusManager->OnFocusChanged.AddUObject(this, &UBFSelectTool::HandleFocusChanged);
	}
}

void UBFSelectTool::EndUsingTool()
{
	// Opened before the base call, so the base's own clean-up runs inside the same event context.
	const FBFEventContext EventContext("UBFSelectTool::EndUsingTool");
	Super::EndUsingTool();
	// Derived snap points and inference points come back after the base has put the options back.
	if (UBFToolsManagerComponent* ToolsManager = GetToolsManager())
	{
		ToolsManager->bIgnoreOutOfFocusSnaps = false;
	}
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->bToolIdle = false;
		Selection->ClearAllIgnoredObjects();
	}
	if (UBFFocusManager* FocusManager = GetFocusManager())
	{
		FocusManager->OnFocusChanged.RemoveAll(this);
	}
}

void UBFSelectTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	// Stored before the press test, so the next press and the widget search have the latest
	// position even after a drag.
	LastCursorContext = Context;
	if (!bIsSelectPressed)
	{
		Super::HandleMouseMoveTrace(Context, SnapState);
		return;
	}
	const FVector2D Moved = Context.ScreenPosition - PressCursorContext.ScreenPosition;
	// Measured on screen from the press, not from the previous move, so a slow drag counts as
	// well. With a threshold of 5, a move of (3, 4) gives exactly 5 and is still a click, while
	// (6, 0) starts a drag.
	const float Distance = static_cast<float>(std::sqrt(Moved.X * Moved.X + Moved.Y * Moved.Y));
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	const UBFSelectionData* Selection = GetSelectionData();
	if (Tuneables == nullptr || Selection == nullptr || Distance <= Tuneables->MouseDragThreshold)
	{
		return;
	}
	FBFSelectionKeyClassFilter Spaces;
	Spaces.SubObject1Class = UBFSpaceData::StaticClass();
	Spaces.bMatchTransient = true;
	Spaces.Mode = 2;
	FBFSelectionKeyFilterSet NotSpaces;
	NotSpaces.ClassFilters.Add(Spaces);
	// Spaces do not count as hovered here. A drag that begins over nothing but a space starts a
	// drag selection, and one over another object drags what is hovered.
	if (Selection->GetHoveredCount(&NotSpaces) < 1)
	{
		// Listeners get the press position, so the drag begins where the button went down and not
		// where the threshold was passed.
		OnDragSelectStarted.Broadcast("UBFSelectTool::HandleMouseMoveTrace::OnDragSelectStarted", PressCursorContext, PressSelectionMode);
	}
	else
	{
		OnDragHoveredStarted.Broadcast("UBFSelectTool::HandleMouseMoveTrace::OnDragHoveredStarted", PressCursorContext);
	}
}

void UBFSelectTool::HandleSelectPressed(EBFSelectionMode Mode)
{
	// The press is recorded before the selection data is tested, as later moves compare against
	// it. This method receives no position of its own and takes the one from the last move.
	bIsSelectPressed = true;
	PressCursorContext = LastCursorContext;
	PressSelectionMode = Mode;
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	Selection->SelectHoveredObject(Mode);
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductSelection))
	{
		Selection->SelectHoveredProduct(Mode);
	}
}

void UBFSelectTool::HandleSelectReleased()
{
	bIsSelectPressed = false;
	// Runs after the press has changed the selection, so the widgets match what is now selected
	// and start from the last cursor position.
	UpdateLengthWidgets();
}

void UBFSelectTool::HandleFocusChanged()
{
	// Done ahead of the early return, so the old widgets go even when there is no selection data.
	RemoveLengthWidgets();
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	std::vector<FBFSelectionKeyFilterSet::FPredicate>& Predicates = Selection->SelectionFilter.Predicates;
	// Removes just this tool's earlier filter. Without this each focus change would add another
	// copy. target() gives null for predicates of other types, and the tool comparison spares the
	// filters of other select tools.
	std::erase_if(Predicates, [this](const FBFSelectionKeyFilterSet::FPredicate& Predicate) {
		const FBFWholePlacementFilter* Filter = Predicate.target<FBFWholePlacementFilter>();
		return Filter != nullptr && Filter->Tool.Get() == this;
	});
	Predicates.emplace_back(FBFWholePlacementFilter{this});
}

void UBFSelectTool::RemoveLengthWidgets()
{
	// Opens an event context only when none is active, so a caller's action takes in the removal.
	// The pointer keeps the context alive to the end of the method, beyond the inner block in
	// which the batch closes.
	std::unique_ptr<FBFEventContext> OwnContext;
	if (!FBFEventContext::IsActive())
	{
		OwnContext = std::make_unique<FBFEventContext>("Remove length widgets");
	}
	{
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		UBFSelectionData* Selection = GetSelectionData();
		for (const TWeakObjectPtr<UBFPolyLineData>& Widget : LengthWidgets)
		{
			// Null when the widget has already been destroyed elsewhere, as LengthWidgets does not
			// keep its polylines alive.
			UBFPolyLineData* Polyline = Widget.Get();
			if (Polyline != nullptr && Selection != nullptr)
			{
				Selection->RemoveIgnoredObject(Polyline);
			}
			ForgetObject(Polyline);
		}
	}
	LengthWidgets.clear();
}

void UBFSelectTool::UpdateLengthWidgets()
{
	UBFBaseDataObject* Tip = GetAnnotationOuter();
	if (Tip != nullptr && Tip->IsA<UBFBuildingPlacementData>())
	{
		return;
	}
	// The widgets are left out of spatial queries: taking them away and adding them leaves the
	// spatial caches as they are, where no open action could report other changes meanwhile.
	std::optional<FBFSpatialCacheKeptScope> KeepCaches;
	if (!FBFEventContext::IsActive())
	{
		// The scope lasts to the end of the method, covering both the removal and the adding
		// below.
		KeepCaches.emplace();
	}
	// The old widgets go before the selection is examined, so each early return from here on
	// leaves none on the canvas.
	RemoveLengthWidgets();
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	// Other selected keys are skipped and do not block the widgets: two wall segments and a node
	// give two keys. Measure polylines are left out because the widgets are such polylines
	// themselves.
	const std::vector<FBFSelectionKey> Keys = Selection->GetSelectedKeysMatching([](const FBFSelectionKey& Key, EBFSelectionState State) {
		(void)State;
		const bool bSegment = Key.KeyType == EBFSelectionKeyType::LineSegment || Key.KeyType == EBFSelectionKeyType::LineSegmentTop;
		return bSegment && !FBFPolylineUtils::IsMeasurePolyline(Key.MainObject.Get());
	});
	if (Keys.empty())
	{
		return;
	}
	const std::optional<FBFSelectLengthWidgetSearch> Search = FBFSelectLengthWidgetSearch::Make(Keys);
	// Search is empty when the segments do not share one line. The tip must also have a spatial
	// cache, since that is where the neighbours are looked up.
	if (!Search || Tip == nullptr || Cast<IBFHasSpatialData>(Tip) == nullptr || !BFSpatialUtils::HasSpatialCacheHook(Tip))
	{
		return;
	}

	const UBFDesignCanvas* Canvas = GetDesignCanvas();
	// A level plane whose W is its height, or zero without a canvas. The first key then offsets it
	// to the plane of the selected segment.
	const FPlane CanvasPlane(0.0, 0.0, 1.0, Canvas != nullptr ? static_cast<double>(Canvas->CanvasSelectionPlaneZ) : 0.0);
	const FPlane Plane = Keys.front().GetOffsetPlane(CanvasPlane);
	// The last cursor may lie on a different plane. It is projected first and then made local, so
	// that it can be compared with the segments' coordinates.
	const FBFCursorContext OnPlane = LastCursorContext.GetProjectedOntoPlane(Plane).GetInLocalSpace(GetFocusedPlaceable());
	const FVector2D Cursor = OnPlane.GetEffectivePoint().Point2D;
	const std::vector<FBFSelectLengthWidgetSearch::FWidgetEnds> Found =
		Search->FindWidgets(Tip, GetProjectData(), Cursor, FBFVisibilityManager::GetVisibilityState().GetVisibleLayers());
	// Leaving here avoids opening an event context and a batch with nothing to add.
	if (Found.empty())
	{
		return;
	}

	const FBFEventContext EventContext("Adding length widgets");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	for (const FBFSelectLengthWidgetSearch::FWidgetEnds& Ends : Found)
	{
		const float Height = static_cast<float>(Plane.W);
		// The callback captures Ends by reference, so it must run within this loop pass. Node 0
		// lies on the selected line and node 1 on the neighbour.
		UBFPolyLineData* Widget = CreateAnnotationPolyline(
			Tip, UBFLengthMeasurePolylineRole::StaticClass(), "SelectTool Length",
			[Selection, Height, &Ends](UBFPolyLineData* Polyline) {
				if (UBFPolylineRole* Role = Polyline->GetRoleComponent())
				{
					Role->ZHeight = Height;
				}
				Polyline->GetNodes()[0]->SetNodeCoords(Ends.Start);
				Polyline->GetNodes()[1]->SetNodeCoords(Ends.End);
				// RemoveLengthWidgets takes this entry out again, so the two must stay paired.
				Selection->AddIgnoredObject(Polyline);
			},
			/*bIgnored=*/true);
		if (Widget != nullptr)
		{
			LengthWidgets.emplace_back(Widget);
		}
	}
}

IMPLEMENT_CLASS(UBFSelectTool, "/Script/Brackenfold") {}
