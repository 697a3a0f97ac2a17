/*
 * Selects line segments by a rectangle dragged on the screen. StartUsingTool stores the starting
 * cursor, and each mouse move rebuilds the rectangle, shows it in the viewport and, when a level
 * is the focus tip, turns it into a volume in that level's space. The segments found there are
 * applied to the selection according to SelectionMode, either through Coverage, which is kept
 * between moves, or by a fresh query. EndUsingTool clears the preview and, for a zoom marquee,
 * moves the camera instead of selecting.
 */
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"

#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Tools/BFMarqueeFrustumDrawing.h"
#include "Source/Brackenfold/Tools/Utils/BFRootSpaceTransform.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

namespace
{
UBFGameViewportClient* GetViewportClient() { return GEngine != nullptr ? Cast<UBFGameViewportClient>(GEngine->GameViewport.Get()) : nullptr; }

std::vector<UObject*> FocusChainObjects(const FBFFocusChain& Chain, const UBFProjectData* Project)
{
	const std::vector<UBFBaseDataObject*> Focusables = Chain.GetFocusables(Project);
	return std::vector<UObject*>(Focusables.begin(), Focusables.end());
}

// Names for the raw values of SelectionMode; ApplySelection treats any value other than 0 and 1 as
// Toggle.
enum class EMode : int32
{
	Exclusive = 0,
	Additive = 1,
	Toggle = 2,
};
}

void UBFMarqueeSelectTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MarqueeSelectTool", "Marquee");
	Super::StartUsingTool(Context);
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->bHoverSuspended = true;
	}
	if (UBFToolsManagerComponent* Tools = GetToolsManager())
	{
		Tools->bDragInteractionActive = true;
	}
	StartCursorContext = Context;
	CurrentCursorContext = Context;
	// Coverage lives across the moves of one drag, so nothing of an earlier drag may remain.
	Coverage.Reset();
}

void UBFMarqueeSelectTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Super::HandleMouseMoveTrace(Context, SnapState);
	CurrentCursorContext = Context;
	CurrentSnapState = SnapState;
	const FVector2D Start = StartCursorContext.ScreenPosition;
	const FVector2D Cursor = Context.ScreenPosition;
	// The drag direction picks the kind of hit. From X 300 to X 120 the flag is set and the
	// rectangle spans 120 to 300; dragged the other way, the same rectangle leaves it unset.
	const bool bPartial = Start.X > Cursor.X;
	MarqueeRect = FIntRect(static_cast<int32>(std::min(Start.X, Cursor.X)), static_cast<int32>(std::min(Start.Y, Cursor.Y)),
		static_cast<int32>(std::max(Start.X, Cursor.X)), static_cast<int32>(std::max(Start.Y, Cursor.Y)));
	// Sent before the level check, so the rectangle also shows while zooming or when there is no
	// level to select in.
	if (UBFGameViewportClient* Viewport = GetViewportClient())
	{
		Viewport->SetMarquee(FBFMarquee{MarqueeRect, SelectionMode, bPartial});
	}
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	// The tip itself must be a level; when the focus lies on anything else, the move selects
	// nothing.
	auto* Level = Project != nullptr && Focus != nullptr ? Cast<UBFLevelData>(Focus->GetFocusChain(Project).GetTipObject(Project)) : nullptr;
	if (Level == nullptr || bIsZoomMarquee)
	{
		return;
	}
	// Coverage serves exclusive mode only; additive and toggle need the list of keys, so they take
	// the query below.
	if (bKeepCoverage && static_cast<EMode>(SelectionMode) == EMode::Exclusive)
	{
		SelectCoveredExclusively(Level, bPartial);
		return;
	}
	ApplySelection(CollectCoveredKeys(Level, bPartial));
}

// Needs a project and a focus manager, which HandleMouseMoveTrace has checked before it gets here.
// False when the root focus carries no spatial data, and the outputs are then not to be used.
bool UBFMarqueeSelectTool::PrepareVolume(UBFLevelData* Level, FConvexVolume& OutVolume, FBFSpatialCacheQuery& OutQuery) const
{
	UBFProjectData* Project = GetProjectData();
	auto* Root = Cast<IBFHasSpatialData>(GetFocusManager()->GetFocusChain(Project).GetRootFocus(Project));
	if (Root == nullptr)
	{
		return false;
	}
	OutQuery = BFSpatialUtils::MakeSpatialQueryContext(Level, /*bTopOfLevel=*/false, /*bRebuild=*/false);
	FIntRect Rect = MarqueeRect;
	const FConvexVolume Frustum = StartCursorContext.GetScreenRectFrustum(Rect);
	// Into the level's space: the inverse leaves out scale components too small to invert.
	OutVolume = BFUtils3D::TransformConvexVolume(Frustum, BFRootSpaceTransform::Find(Root, Level).Inverse());
	// Draws the volume after its transform, so the lines are in the level's space.
	if (CVarDebugMarqueeFrustumVolumeVisualization.GetValueOnGameThread())
	{
		BFMarqueeFrustumDrawing::Draw(OutVolume);
	}
	return true;
}

std::vector<FBFSelectionKey> UBFMarqueeSelectTool::CollectCoveredKeys(UBFLevelData* Level, bool bPartial) const
{
	std::vector<FBFSelectionKey> Keys;
	FConvexVolume Local;
	FBFSpatialCacheQuery Query;
	if (!PrepareVolume(Level, Local, Query))
	{
		return Keys;
	}
	UBFProjectData* Project = GetProjectData();
	// Narrows the search to the level's own visible, editable objects inside the volume, with the
	// drag direction deciding how the volume test treats them.
	const FBFSpatialCacheResultSet Results = Query.OwnedBy(Level)
												 .VisibleIn(FBFVisibilityManager::GetVisibilityState().GetVisibleLayers())
												 .ExcludeReadOnly()
												 .InConvexVolume(Local, /*bKeepWhole=*/bPartial)
												 .Execute(Project, 0);
	if (Results.Source == nullptr)
	{
		return Keys;
	}
	BFSelectionKeys::AppendLineSegmentKeys(Keys, Results.Records, *Results.Source);
	const std::vector<UObject*> ChainObjects = FocusChainObjects(GetFocusManager()->GetFocusChain(Project), Project);
	for (FBFSelectionKey& Key : Keys)
	{
		// Gives each key the current focus chain as its parents' context, as the spatial records
		// are queried for the level alone.
		Key.GraftOntoFocusChain(ChainObjects);
	}
	return Keys;
}

void UBFMarqueeSelectTool::SelectCoveredExclusively(UBFLevelData* Level, bool bPartial)
{
	UBFSelectionData* Selection = GetSelectionData();
	FConvexVolume Local;
	FBFSpatialCacheQuery Query;
	if (Selection == nullptr)
	{
		return;
	}
	if (!PrepareVolume(Level, Local, Query))
	{
		// An empty list, the same as ApplySelection passes in exclusive mode when nothing was
		// found.
		Selection->SetObjectsSelected({});
		return;
	}
	UBFProjectData* Project = GetProjectData();
	// Prepare, Cover and SelectExclusively run in this order on every move, with the volume of the
	// current rectangle.
	Coverage.Prepare(Query, Level, FBFVisibilityManager::GetVisibilityState().GetVisibleLayers(), Project,
		FocusChainObjects(GetFocusManager()->GetFocusChain(Project), Project));
	Coverage.Cover(Local, bPartial);
	Coverage.SelectExclusively(*Selection);
}

void UBFMarqueeSelectTool::ApplySelection(std::vector<FBFSelectionKey> Keys)
{
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	switch (static_cast<EMode>(SelectionMode))
	{
	case EMode::Exclusive:
		Selection->SetObjectsSelected(std::move(Keys));
		break;
	case EMode::Additive:
		// Keys are only ever added here, so shrinking the rectangle during the drag does not take
		// back what an earlier move selected.
		for (const FBFSelectionKey& Key : Keys)
		{
			Selection->AddSelectedDriverObject(Key, /*bWithExtendedKeys=*/true);
		}
		break;
	default:
		for (const FBFSelectionKey& Key : Keys)
		{
			// Only keys that are selected now are removed, and the rest are left alone. This runs
			// on every move, so a key removed by one move is not switched back on by the next.
			const FBFSelectionDriverState* Entry = Selection->GetDriverStates().Find(Key);
			if (Entry != nullptr && (Entry->State == EBFSelectionState::Selected || Entry->State == EBFSelectionState::HoveredAndSelected))
			{
				Selection->RemoveSelectedObject(Key);
			}
		}
		break;
	}
}

// Replays the last mouse move so that the new mode takes effect without waiting for the cursor.
void UBFMarqueeSelectTool::SetSelectionMode(uint8 Mode)
{
	SelectionMode = Mode;
	// Local copies, because HandleMouseMoveTrace takes the context by mutable reference and
	// assigns both members itself.
	FBFCursorContext Context = CurrentCursorContext;
	const FBFAppSnapState SnapState = CurrentSnapState;
	HandleMouseMoveTrace(Context, SnapState);
}

void UBFMarqueeSelectTool::EndUsingTool()
{
	Super::EndUsingTool();
	Coverage.Reset();
	if (UBFGameViewportClient* Viewport = GetViewportClient())
	{
		// An empty optional takes the rectangle off the screen.
		Viewport->SetMarquee(std::nullopt);
	}
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr)
	{
		Tools->Overlays.ClearOverlay(EBFOverlayType::MarqueeSelectPreview);
	}
	// Everything below is for the zoom marquee, which needs its feature flag and a tools manager
	// to reach the camera.
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::MarqueeZoom) || !bIsZoomMarquee || Tools == nullptr)
	{
		return;
	}
	// The camera is reached from the tools component through its owning controller to the pawn; if
	// a step fails there is no zoom, but the selection is still cleared.
	const auto* Controller = Cast<ABFPlayerControllerV2>(Tools->GetOwner());
	const ABFCameraPawn* Pawn = Controller != nullptr ? Controller->GetPawn<ABFCameraPawn>() : nullptr;
	if (Pawn != nullptr && Pawn->ControlComponent != nullptr)
	{
		Pawn->ControlComponent->ZoomToRectangle(MarqueeRect, CurrentCursorContext);
	}
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->ClearDriverSelection();
		Selection->ClearProductSelection();
	}
}

IMPLEMENT_CLASS(UBFMarqueeSelectTool, "/Script/Brackenfold") {}
