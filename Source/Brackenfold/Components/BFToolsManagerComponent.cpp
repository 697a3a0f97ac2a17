/*
 * Switches tools, passes the controller's mouse events to the active one and keeps the state tools
 * share. BeginPlay subscribes to the events and sets up the snap indicator and focus manager.
 * BeginUsingTool ends the old tool and installs a new one, which StartActiveTool starts later.
 * Each mouse trace is snapped and stored in AppSnapState before the tool sees it, while plain
 * moves also feed the zoom state. Project lookups go through the owning controller on every call
 * and give null when a link is missing.
 */
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"

#include "Platform/Framework/UMG/UserWidget.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <cmath>
#include <limits>

namespace
{
// How long a wheel zoom keeps the camera zooming, and how far the mouse may move meanwhile.
constexpr double ZoomWindowSeconds = 0.5;
// The square of 7, compared with a squared length to spare the root: a move of (7, 0) gives 49 and
// does not break the zoom, (5, 5) gives 50 and does.
constexpr double ZoomBreakDistanceSquared = 49.0;
}

UBFToolsManagerComponent::UBFToolsManagerComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = false;
	SelectionData = CreateDefaultSubobject<UBFSelectionData>("SelectionDataObject");
	FocusManager = CreateDefaultSubobject<UBFFocusManager>("FocusManager");
}

void UBFToolsManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	// Under any other kind of owner no mouse events arrive, and GetDataOwner gives null as well.
	if (ABFPlayerControllerV2* Controller = GetOwner<ABFPlayerControllerV2>())
	{
		Controller->OnMouseTraceMove.AddUObject(this, &UBFToolsManagerComponent::HandleMouseTraceMove);
		Controller->OnMouseMove.AddUObject(this, &UBFToolsManagerComponent::HandleMouseMove);
	}
	const UWorld* World = GetWorld();
	const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	// The indicator is optional: without a configured widget class the pointer stays null and the
	// setup below is skipped.
	if (GameInstance != nullptr && GameInstance->SnapIndicatorWidgetClass.Get() != nullptr)
	{
		SnapIndicatorWidget = Cast<UBFSnapIndicatorWidget>(CreateWidget(GetWorld(), GameInstance->SnapIndicatorWidgetClass.Get()));
	}
	if (SnapIndicatorWidget != nullptr)
	{
		SnapIndicatorWidget->AddToViewport(0);
		// Collapsed before it is bound, so it stays out of sight until there is a snap to show.
		SnapIndicatorWidget->SetVisibility(ESlateVisibility::Collapsed);
		SnapIndicatorWidget->BindToToolsManager(this);
	}
	if (FocusManager != nullptr)
	{
		// The data owner is read at this moment, so the controller must already hold it for the
		// focus manager to receive it here.
		FocusManager->SetDataOwner(GetDataOwner());
	}
}

UBFDataOwner* UBFToolsManagerComponent::GetDataOwner() const
{
	const ABFPlayerControllerV2* Controller = GetOwner<ABFPlayerControllerV2>();
	return Controller ? Controller->ProjectDataOwner.Get() : nullptr;
}

UBFProjectData* UBFToolsManagerComponent::GetProjectData() const
{
	const UBFDataOwner* DataOwner = GetDataOwner();
	return DataOwner ? DataOwner->ProjectData.Get() : nullptr;
}

UBFDataObjectChangeBroker* UBFToolsManagerComponent::GetChangeBroker() const
{
	const UBFDataOwner* DataOwner = GetDataOwner();
	return DataOwner ? DataOwner->Broker.Get() : nullptr;
}

UBFProjectHistoryData* UBFToolsManagerComponent::GetProjectHistory() const
{
	const UBFDataOwner* DataOwner = GetDataOwner();
	return DataOwner ? DataOwner->ProjectHistory.Get() : nullptr;
}

UBFDesignCanvas* UBFToolsManagerComponent::GetActiveCanvas() const
{
	UBFProjectData* Project = GetProjectData();
	// A project without design options holds no focus.
	if (Project == nullptr || FocusManager == nullptr || Project->DesignOptions.empty())
	{
		return nullptr;
	}
	// The front of the chain is its root. When that is not a top-level design option the cast
	// gives null, and so does this method.
	const std::vector<UBFBaseDataObject*> Focusables = FocusManager->GetFocusChain(Project).GetFocusables(Project);
	const UBFTopLevelDesignOptionData* Root = Focusables.empty() ? nullptr : Cast<UBFTopLevelDesignOptionData>(Focusables.front());
	return Root ? Root->Canvas.Get() : nullptr;
}

UBFTool* UBFToolsManagerComponent::BeginUsingTool(TSubclassOf<UBFTool> ToolClass, const FText& ToolName)
{
	// A null class ends the active tool and puts nothing in its place. The null returned then
	// looks the same as the one for a tool already running, so callers cannot tell the two apart
	// by the result.
	UClass* Class = ToolClass.Get();
	const bool bHasActiveTool = ActiveTool != nullptr && IsValid(ActiveTool.Get());
	if (bHasActiveTool && Class != nullptr && ActiveTool->IsA(Class))
	{
		return nullptr;
	}
	// The old tool ends before the new one is created, so the two are never active together.
	EndToolInUse();
	UBFTool* NewTool = Class != nullptr ? NewObject<UBFTool>(this, Class) : nullptr;
	// OnActiveToolChanged fires in here, before the status delegates and display name below are
	// set; listeners should not count on either yet.
	SetActiveTool(NewTool);
	if (NewTool != nullptr && IsValid(NewTool))
	{
		NewTool->LeftStatusTextDelegate = LeftStatusTextDelegate;
		NewTool->TooltipTextDelegate = ToolTipTextDelegate;
		NewTool->RightStatusTextDelegate = RightStatusTextDelegate;
		if (!ToolName.IsEmpty())
		{
			NewTool->ToolDisplayName = ToolName;
		}
	}
	return NewTool;
}

void UBFToolsManagerComponent::SetActiveTool(UBFTool* NewTool)
{
	if (NewTool != ActiveTool.Get())
	{
		ActiveTool = NewTool;
		OnActiveToolChanged.Broadcast(NewTool);
	}
	// Runs for an unchanged tool too, so nothing drawn earlier stays on the overlays.
	Overlays.ClearAllOverlays();
}

void UBFToolsManagerComponent::StartActiveTool(const FBFCursorContext& Cursor)
{
	// A pointer that is not null may still lead to an object marked for destruction, hence the
	// second test.
	if (ActiveTool != nullptr && IsValid(ActiveTool.Get()))
	{
		ActiveTool->StartUsingTool(Cursor);
	}
}

void UBFToolsManagerComponent::UnbindSnapEvents(const UObject* Listener)
{
	// Bindings to OnSnapToggleChanged and OnRequestStartDefaultAssemblyTool stay as well.
	OnRemoveSnapWidget.RemoveAll(Listener);
	OnSnappedToLineSegmentGlobal.RemoveAll(Listener);
	OnUnsnappedFromLineSegmentGlobal.RemoveAll(Listener);
	OnSnappedToPointGlobal.RemoveAll(Listener);
	OnUnsnappedFromPointGlobal.RemoveAll(Listener);
}

void UBFToolsManagerComponent::ResetSelectionOptions()
{
	if (SelectionData == nullptr)
	{
		return;
	}
	SelectionData->ClearAllIgnoredObjects();
	// Read from the class default object instead of repeated here, so a changed default needs no
	// edit in this method.
	const UBFSelectionData* Defaults = GetDefault<UBFSelectionData>();
	SelectionData->bHoverSuspended = Defaults->bHoverSuspended;
	SelectionData->bHoverProducts = Defaults->bHoverProducts;
}

void UBFToolsManagerComponent::ResetSnappingOptions()
{
	// bSnappingEnabled and SnappingDistance are left alone, so the length-step settings outlive a
	// reset. A new option flag needs its own line below.
	SnappableFilters = FBFSelectionKeyFilterSet();
	const UBFToolsManagerComponent* Defaults = GetDefault<UBFToolsManagerComponent>();
	bExcludeSelectionFromSnapping = Defaults->bExcludeSelectionFromSnapping;
	bExcludeRelatedToSelection = Defaults->bExcludeRelatedToSelection;
	bSnappingSuspended = Defaults->bSnappingSuspended;
	bNoSnapWhileSelection = Defaults->bNoSnapWhileSelection;
	bIgnoreOutOfFocusSnaps = Defaults->bIgnoreOutOfFocusSnaps;
	bDragInteractionActive = Defaults->bDragInteractionActive;
}

void UBFToolsManagerComponent::SetCameraZooming()
{
	const UWorld* World = GetWorld();
	LastZoomTime = World != nullptr ? World->GetTimeSeconds() : 0.0;
	// HandleMouseMove measures from this position to decide whether the mouse has left the zoom.
	ZoomMousePosition = CurrentMousePosition;
}

bool UBFToolsManagerComponent::GetIsCameraZooming() const
{
	const UWorld* World = GetWorld();
	const double Now = World != nullptr ? World->GetTimeSeconds() : 0.0;
	// The comparison is strict: after a zoom at 10.0 s this is true at 10.4 s and false at 10.5 s.
	return bForceCameraZooming || Now - LastZoomTime < ZoomWindowSeconds;
}

void UBFToolsManagerComponent::SetSnappingDistance(float NewDistance)
{
	// The finite test is needed for NaN, which is not less than 0 and would otherwise pass.
	if (!std::isfinite(NewDistance) || NewDistance < 0.0f)
	{
		BF_REPORT_FAILED_ASSERTION("Snapping distance %f refused: it must be a finite length of at least 0.", static_cast<double>(NewDistance));
		return;
	}
	SnappingDistance = NewDistance;
}

void UBFToolsManagerComponent::HandleMouseTraceMove(FBFCursorContext& Cursor)
{
	// Must come first: the cursor is passed by reference and snapped in place, and SetAppSnapState
	// stores the state handed to the tool below.
	SetAppSnapState(Cursor.EvaluateSnapping(*this));
	// A tool that ignores traces skips only this call; the snap registry and indicator have
	// already been updated.
	if (ActiveTool != nullptr && !ActiveTool->bIgnoreMouseMoveTraces)
	{
		ActiveTool->HandleMouseMoveTrace(Cursor, AppSnapState);
	}
}

void UBFToolsManagerComponent::HandleMouseMove(FVector2D ScreenPosition)
{
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BreakZoomStateOnMouseMove))
	{
		CurrentMousePosition = ScreenPosition;
		// Measured from where the zoom happened, not from the last event, so many small moves add
		// up.
		const FVector2D Moved = ZoomMousePosition - CurrentMousePosition;
		// The | operator is the dot product, so this is the squared distance.
		if ((Moved | Moved) > ZoomBreakDistanceSquared)
		{
			LastZoomTime = std::numeric_limits<double>::min();
		}
	}
	// Outside the feature test, so the tool receives each move whether or not the flag is on.
	if (ActiveTool != nullptr)
	{
		ActiveTool->HandleMouseMove(ScreenPosition);
	}
}

// A field is registered for reflection by its line here, under the name in the string; the option
// flags and zoom state have none and remain plain members.
IMPLEMENT_CLASS(UBFToolsManagerComponent, "/Script/Brackenfold")
{
	Class.Property("ActiveTool", &ThisClass::ActiveTool);
	Class.Property("SelectionData", &ThisClass::SelectionData, CPF_InstancedReference | CPF_ExportObject);
	Class.Property("FocusManager", &ThisClass::FocusManager);
	Class.Property("Overlays", &ThisClass::Overlays);
	Class.Property("bNewPolyLinesWithHighestPriority", &ThisClass::bNewPolyLinesWithHighestPriority);
	Class.Property("CurrentLineReferenceFlags", &ThisClass::CurrentLineReferenceFlags);
	Class.Property("SnappableFilters", &ThisClass::SnappableFilters);
	Class.Property("SnapIndicatorWidget", &ThisClass::SnapIndicatorWidget, CPF_InstancedReference | CPF_ExportObject);
	Class.Property("CurrentlySnappedToObj", &ThisClass::CurrentlySnappedToObj);
}
