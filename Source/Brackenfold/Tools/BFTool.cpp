/*
 * Carries the behaviour shared by the tools: starting and ending use, following the cursor, owning
 * annotation polylines and offering inference points. Almost every collaborator is reached through
 * the tools manager, which is the tool's outer object, so most paths check for null and quietly do
 * nothing without it. Mouse traces store the cursor context and snap state, which drive a one-shot
 * timer that adds or removes an inference point once the cursor has rested on a snap point.
 * Annotations are listed by key as they are created and are cleared when the tool ends, along with
 * its options and pending timer.
 */
#include "Source/Brackenfold/Tools/BFTool.h"

#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFSnapRelease.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
	// How long the cursor must stay on one snap point before an inference point is added or
	// removed.
	constexpr float InferenceRestSeconds = 1.0f;

	bool IsLiveNode(const UBFBaseDataObject* Object) { return Object != nullptr && IsValid(Object) && Object->IsA<UBFNodeData>(); }

	// Compares the kind first, so the std::get calls below cannot throw. Kinds other than point
	// and segment count as equal once the kind matches.
	bool IsSameSnappedObject(const FBFAppSnapState::FSnapped& A, const FBFAppSnapState::FSnapped& B)
	{
		if (A.index() != B.index())
		{
			return false;
		}
		if (const FBFSnappablePoint* Point = std::get_if<FBFSnappablePoint>(&A))
		{
			return Point->Equals(std::get<FBFSnappablePoint>(B));
		}
		if (const FBFSnappableLineSegment* Segment = std::get_if<FBFSnappableLineSegment>(&A))
		{
			return Segment->Equals(std::get<FBFSnappableLineSegment>(B));
		}
		return true;
	}

	// Lets callers send status text without checking whether anyone listens.
	void ExecuteIfBound(const FBFStatusTextDelegate& Target, const FText& Text)
	{
		if (Target.Delegate.IsBound())
		{
			Target.Delegate.Execute(Text);
		}
	}
}

// Prepares the key plan, status texts, snapping and layer visibility for this tool, and seeds
// LastCursorContext so that code running before the first mouse move has a position.
void UBFTool::StartUsingTool(const FBFCursorContext& Context)
{
	bIgnoreMouseMoveTraces = false;
	// Only tools implementing the key plan interface announce their use; EndUsingTool makes the
	// matching StopToolUse call under the same test.
	if (Implements<UBFKeyPlanEffectingTool>())
	{
		if (UBFKeyPlanData* KeyPlan = GetFocusedKeyPlan())
		{
			KeyPlan->StartToolUse();
		}
	}
	if (!ToolDisplayName.IsEmpty())
	{
		ExecuteIfBound(LeftStatusTextDelegate, FText::Format(NSLOCTEXT("Brackenfold", "ToolPrefix", "TOOL: {0}"), ToolDisplayName));
	}
	UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	// Derived snap points are offered.
	if (ToolsManager != nullptr)
	{
		ToolsManager->bIgnoreOutOfFocusSnaps = false;
	}
	// Empty text clears whatever tooltip was showing before.
	ExecuteIfBound(TooltipTextDelegate, FText());
	if (ToolsManager != nullptr && ToolsManager->GetDataOwner() != nullptr)
	{
		FBFVisibilityManager::SetLayerFlags(GetEditableLayers(), true, true);
	}
	LastCursorContext = Context;
}

// Takes back what starting and using the tool set up: key plan use, snap event bindings, options,
// annotations and the left status text.
void UBFTool::EndUsingTool()
{
	if (Implements<UBFKeyPlanEffectingTool>())
	{
		if (UBFKeyPlanData* KeyPlan = GetFocusedKeyPlan())
		{
			KeyPlan->StopToolUse();
		}
	}
	if (UBFToolsManagerComponent* ToolsManager = GetToolsManager())
	{
		ToolsManager->UnbindSnapEvents(this);
	}
	ResetToolOptions();
	RemoveAnnotations();
	ExecuteIfBound(LeftStatusTextDelegate, FText());
}

void UBFTool::HandleMouseMove(const FVector2D& ScreenPosition) { (void)ScreenPosition; }

// The hover is updated first, then the context and snap state are stored, because
// UpdateInferenceHover works from the stored values and not from the arguments.
void UBFTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	const FBFEventContext EventContext("UBFTool Mouse Move Trace");
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->UpdateHoverFromTrace(GetProjectData(), Context, SnapState);
	}
	LastCursorContext = Context;
	LastSnapState = SnapState;
	UpdateInferenceHover();
}

// Hook for derived tools: returning false keeps a node from contributing a direction in
// CollectInferenceDirections. The base accepts every node.
bool UBFTool::CanInferFromNode(const UBFNodeData* Node) const
{
	(void)Node;
	return true;
}

// An empty result means the tool imposes no plane point of its own.
std::optional<FBFSnapOrigin> UBFTool::GetPlanePointOverride(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	return std::nullopt;
}

EBFSelectionPlaneMode UBFTool::GetSelectionPlaneMode(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	return EBFSelectionPlaneMode::Wysiwyg;
}

float UBFTool::GetCustomPlaneHeight() const { return 0.0f; }

std::vector<EBFVisibilityLayerName> UBFTool::GetEditableLayers() const { return {EBFVisibilityLayerName::Undefined}; }

// Null when the outer object is of another type, which is why the getters built on this each test
// the result.
UBFToolsManagerComponent* UBFTool::GetToolsManager() const { return Cast<UBFToolsManagerComponent>(GetOuter()); }

UBFSelectionData* UBFTool::GetSelectionData() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->SelectionData.Get() : nullptr;
}

UBFDesignCanvas* UBFTool::GetDesignCanvas() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->GetActiveCanvas() : nullptr;
}

UBFDataObjectChangeBroker* UBFTool::GetChangeBroker() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->GetChangeBroker() : nullptr;
}

UBFProjectData* UBFTool::GetProjectData() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->GetProjectData() : nullptr;
}

UBFProjectHistoryData* UBFTool::GetProjectHistory() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->GetProjectHistory() : nullptr;
}

UBFFocusManager* UBFTool::GetFocusManager() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	return ToolsManager != nullptr ? ToolsManager->FocusManager.Get() : nullptr;
}

// The key plan exists only when the tip of the focus chain is a level; with anything else focused,
// or no focus, the result is null.
UBFKeyPlanData* UBFTool::GetFocusedKeyPlan() const
{
	const UBFLevelData* Level = Cast<UBFLevelData>(GetAnnotationOuter());
	return Level != nullptr ? Level->KeyPlan.Get() : nullptr;
}

IBFPlaceableData* UBFTool::GetFocusedPlaceable() const
{
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* FocusManager = GetFocusManager();
	if (Project == nullptr || FocusManager == nullptr)
	{
		return nullptr;
	}
	return FocusManager->GetFocusChain(Project).GetFocusedPlaceable(Project);
}

// The innermost object of the current focus chain, used as the place where new annotations go.
UBFBaseDataObject* UBFTool::GetAnnotationOuter() const
{
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* FocusManager = GetFocusManager();
	if (Project == nullptr || FocusManager == nullptr)
	{
		return nullptr;
	}
	return FocusManager->GetFocusChain(Project).GetTipObject(Project);
}

// Creates a polyline in the focused object's canvas, tops up its nodes to what the role requires,
// registers and binds it, and lists it for RemoveAnnotations. Returns null if Outer is null or has
// no canvas array. The steps build on each other, so keep their order when adding one.
UBFPolyLineData* UBFTool::CreateAnnotationPolyline(UBFBaseDataObject* Outer, const UClass* RoleClass, std::string_view Name,
	const std::function<void(UBFPolyLineData*)>& Initialiser, bool bIgnored)
{
	UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Outer);
	FBFCanvasArray* CanvasItems = Focusable != nullptr ? Focusable->GetCanvasArray() : nullptr;
	if (CanvasItems == nullptr)
	{
		return nullptr;
	}
	// A level's polylines live in its key plan.
	const UBFLevelData* Level = Cast<UBFLevelData>(Outer);
	UObject* Container = Level != nullptr ? static_cast<UObject*>(Level->KeyPlan.Get()) : Outer;

	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// A class that is not a polyline role is treated as no role, and then no minimum node count
	// applies.
	const bool bRole = RoleClass != nullptr && RoleClass->IsChildOf(UBFPolylineRole::StaticClass());
	// Widgets of one name live side by side: a later one is numbered.
	FName ObjectName{std::string(Name)};
	if (StaticFindObjectFast(nullptr, Container, ObjectName) != nullptr)
	{
		ObjectName = MakeUniqueObjectName(Container, UBFPolyLineData::StaticClass(), ObjectName);
	}
	UBFPolyLineData* Polyline =
		UBFPolyLineData::CreatePolyLine(Container, bRole ? RoleClass : nullptr, /*bClosed=*/false, {}, ObjectName, bIgnored);
	const UBFPolylineRole* Role = Polyline->GetRoleComponent();
	const int32 RequiredNodes = Role != nullptr ? Role->GetRequiredNodeCount() : 0;
	UBFProjectData* Project = Polyline->GetProjectData(/*bThroughDataOwner=*/false);
	std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
	// Only the shortfall is created: a role requiring four nodes on a polyline that has one gets
	// three more.
	while (static_cast<int32>(Nodes.size()) < RequiredNodes)
	{
		UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
		if (Project != nullptr)
		{
			Project->RegisterCreatedObject(Node);
		}
		Nodes.emplace_back(Node);
	}
	// Set in one call after the loop, since the loop fills a local copy of the node list.
	Polyline->SetNodes(Nodes);

	// The canvas array names the polyline's place to the broker; the refresh follows it there.
	CanvasItems->Add(Polyline);
	if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
	{
		Broker->RequestSnapshotUpdateOf(nullptr);
	}
	Polyline->BindDataEvents(Project);
	Focusable->BindCanvasItem(Polyline);
	// Runs once the nodes exist and the polyline is bound, so the callback can place the nodes by
	// index, as ConstrainStampSize does.
	if (Initialiser)
	{
		Initialiser(Polyline);
	}
	// Ignored polylines are kept out of both selection and snapping; ForgetObject removes them
	// from both lists again.
	if (bIgnored)
	{
		if (UBFSelectionData* Selection = GetSelectionData())
		{
			Selection->AddIgnoredObject(Polyline);
		}
		if (UBFToolsManagerComponent* ToolsManager = GetToolsManager())
		{
			ToolsManager->SnappableFilters.IgnoredObjects.Add(Polyline);
		}
	}
	// Stored as a key rather than a pointer, so RemoveAnnotations looks the object up again
	// instead of trusting an old address.
	Annotations.emplace_back(Polyline);
	return Polyline;
}

// Takes an object out of the ignore lists and the annotation list before marking it for deletion,
// so the tool's own lists no longer name it by then. Returns false only for null; an object that
// cannot be deleted is merely forgotten.
bool UBFTool::ForgetObject(UBFBaseDataObject* Object)
{
	if (Object == nullptr)
	{
		return false;
	}
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->RemoveIgnoredObject(Object);
	}
	if (UBFToolsManagerComponent* ToolsManager = GetToolsManager())
	{
		ToolsManager->SnappableFilters.IgnoredObjects.Remove(Object);
	}
	// By GUID: another annotation whose GUID only shares the hash stays listed.
	std::erase(Annotations, FBFDataObjectKey(Object));
	if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Object))
	{
		Deleteable->MarkForDeletion();
	}
	return true;
}

// Deletes the transient polylines this tool has listed and empties the list. Polylines that are no
// longer transient stay in the project and are just dropped from the list.
void UBFTool::RemoveAnnotations()
{
	std::unique_ptr<FBFEventContext> OwnContext;
	// An event context is opened only if the caller has none, so a removal inside another
	// operation stays part of that event. Being declared outside the block, it also outlives the
	// batch.
	if (!FBFEventContext::IsActive())
	{
		OwnContext = std::make_unique<FBFEventContext>("Removing annotations");
	}
	{
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		UBFProjectData* Project = GetProjectData();
		// Iterates over a copy because ForgetObject erases from Annotations, which would
		// invalidate iterators into it.
		const std::vector<FBFDataObjectKey> Listed = Annotations;
		for (const FBFDataObjectKey& Key : Listed)
		{
			if (!Key.IsValid() || Project == nullptr)
			{
				continue;
			}
			UBFBaseDataObject* Object = BFDataUtils::FindObjectByGuid(Project, Key.GetGuid(), UBFPolyLineData::StaticClass());
			if (Object != nullptr && Object->IsTransient())
			{
				ForgetObject(Object);
			}
		}
		Annotations.clear();
	}
}

// Moves on to the next selection candidate and replays the last hover trace, so the highlighted
// object can change without the mouse moving.
void UBFTool::BumpAndRefreshProject()
{
	UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	++Selection->CurrentSelectionCandidateIndex;
	Selection->ReplayLastHoverTrace(GetProjectData());
}

// Restores the project from the latest history entry and discards that entry instead of making it
// available to redo.
void UBFTool::RevertLastHistoryEntry()
{
	UBFProjectHistoryData* History = GetProjectHistory();
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	UBFDataOwner* DataOwner = ToolsManager != nullptr ? ToolsManager->GetDataOwner() : nullptr;
	FBFProjectHistoryEntry Entry;
	// The pop comes last in the condition, so no entry is taken from the history unless there is a
	// data owner to restore it into.
	if (History == nullptr || DataOwner == nullptr || !History->PopLastHistoryEntry(/*bPushToRedo=*/false, Entry))
	{
		return;
	}
	// The snap registry holds objects of the project about to be replaced, by address.
	BFSnapRelease::ReleaseAll(GetToolsManager());
	DataOwner->RestoreFromHistoryEntry(Entry);
	// Fetched only now, because restoring replaces the project and an earlier pointer would refer
	// to the old one.
	if (UBFProjectData* Project = GetProjectData())
	{
		Project->bDirty = true;
	}
}

void UBFTool::ClearInferenceDisabled()
{
	// The selection data's tool-idle flag is what disables inference points.
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->bToolIdle = false;
	}
}

// Builds the trace name from the caller's text, so "Tool::Confirm" is broadcast as
// "Tool::Confirm::OnToolFinished", and keeps it in a member that remains readable afterwards.
void UBFTool::BroadcastToolFinished(std::string_view ClassAndMethod)
{
	OnToolFinishedTraceName = std::string(ClassAndMethod) + "::OnToolFinished";
	OnToolFinished.Broadcast(OnToolFinishedTraceName);
}

// Resets selection and snapping options, switches inference off and removes the canvas's inference
// points with any pending timer. ClearInferenceDisabled is the counterpart that switches inference
// back on.
void UBFTool::ResetToolOptions()
{
	UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	if (ToolsManager == nullptr)
	{
		return;
	}
	ToolsManager->ResetSelectionOptions();
	ToolsManager->ResetSnappingOptions();
	// No inference points until a tool lets hovering make them.
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->bToolIdle = true;
	}
	if (UBFDesignCanvas* Canvas = GetDesignCanvas())
	{
		// Each point is released from snapping while it still exists; clearing the canvas first
		// would leave the snap registry with addresses of removed points.
		for (UBFInferencePoint* Point : Canvas->GetPlaceableDataOfType<UBFInferencePoint>())
		{
			BFSnapRelease::ReleaseObject(ToolsManager, Point);
		}
		// Only the canvas's inference points: its other placed objects are the buildings and sites.
		Canvas->ClearInferencePoints();
	}
	ClearInferenceTimer();
}

// Decides on each trace whether the rest timer keeps running, stops or starts afresh, by comparing
// the snapped object with the one hovered before.
void UBFTool::UpdateInferenceHover()
{
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr || !Selection->CanShowSnapIndicator())
	{
		return;
	}
	// Off any snap target, both the remembered hover and the pending timer go, so returning to the
	// same point starts a full wait again.
	if (!LastSnapState.bValid || std::holds_alternative<std::monostate>(LastSnapState.Snapped))
	{
		HoveredSnapPoint = std::monostate();
		ClearInferenceTimer();
		return;
	}
	// Small movements over the same object must not restart the timer, or it would fire only for a
	// perfectly still cursor.
	if (!std::holds_alternative<std::monostate>(HoveredSnapPoint) && IsSameSnappedObject(HoveredSnapPoint, LastSnapState.Snapped))
	{
		return;
	}
	ClearInferenceTimer();
	HoveredSnapPoint = LastSnapState.Snapped;
	const FBFSnappablePoint* Point = std::get_if<FBFSnappablePoint>(&HoveredSnapPoint);
	// Points out of focus and other point kinds are remembered as hovered but start no timer.
	if (Point != nullptr && !Point->bOutOfFocus
		&& (Point->PointType == EBFSnappablePointType::NormalPoint || Point->PointType == EBFSnappablePointType::Midpoint))
	{
		StartInferenceTimer(*Point);
	}
}

// Schedules one of two outcomes: removing a transient inference point that already lies here, or
// adding a new one with directions taken from the nodes behind the snap point.
void UBFTool::StartInferenceTimer(const FBFSnappablePoint& Point)
{
	UBFDesignCanvas* Canvas = GetDesignCanvas();
	UWorld* World = GetWorld();
	if (Canvas == nullptr || World == nullptr)
	{
		return;
	}
	const FVector2D Location = BFSnapUtils::GetCanvasLocation(Point);
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// Without tuneables the tolerance is 0, and only a point at exactly this position counts as
	// existing.
	const double Near = Tuneables != nullptr ? static_cast<double>(Tuneables->SelectionParams.SnappingDistance) : 0.0;
	// The height the point would be made at: on the rest position's plane.
	const double RestHeight = FBFPlanePoint(Location, LastCursorContext.Point.Plane).WorldLocation.Z;
	UBFInferencePoint* Existing = nullptr;
	for (UBFInferencePoint* Placed : Canvas->GetPlaceableDataOfType<UBFInferencePoint>())
	{
		const FVector At = Placed->GetTransform().GetTranslation();
		// Tested axis by axis, so the match region is a box: with a tolerance of 5, a point off by
		// 4 in both X and Y matches although it is about 5.7 away.
		if (std::abs(At.X - Location.X) <= Near && std::abs(At.Y - Location.Y) <= Near && std::abs(At.Z - RestHeight) <= Near)
		{
			Existing = Placed;
			break;
		}
	}
	FTimerManager& Timers = World->GetTimerManager();
	if (Existing != nullptr && !IsInferenceTimerPending() && Existing->bTransient)
	{
		// Setting this makes HandleInferenceTimer take its removal branch; resting on a transient
		// point a second time thus toggles it off.
		PendingInferenceRemoval = Existing;
		Timers.SetTimer(InferenceTimer, this, &UBFTool::HandleInferenceTimer, InferenceRestSeconds, /*bLoop=*/false);
		return;
	}
	// CollectInferenceDirections dereferences the first node without a test, so this check must
	// stay ahead of that call.
	if (Point.bOutOfFocus || !IsLiveNode(Point.Key.SubObject1.Get()))
	{
		return;
	}
	const std::vector<FVector2D> Directions = CollectInferenceDirections(Point);
	// Appending starts from an empty list here, because UpdateInferenceHover clears the timer and
	// its directions before calling.
	PendingInferenceDirections.insert(PendingInferenceDirections.end(), Directions.begin(), Directions.end());
	PendingInferenceLocation = Location;
	// Cleared so that the timer adds a point instead of removing an earlier one.
	PendingInferenceRemoval.Reset();
	Timers.SetTimer(InferenceTimer, this, &UBFTool::HandleInferenceTimer, InferenceRestSeconds, /*bLoop=*/false);
}

// A snap point between two nodes yields the single direction of their segment: nodes at (4, 0) and
// (0, 0) give (1, 0). A point on one node yields a direction towards each accepted neighbour. The
// list may be empty if CanInferFromNode refuses the nodes. The first sub-object must be a live
// node.
std::vector<FVector2D> UBFTool::CollectInferenceDirections(const FBFSnappablePoint& Point) const
{
	const UBFNodeData* First = Cast<UBFNodeData>(Point.Key.SubObject1.Get());
	const UBFNodeData* Second = IsLiveNode(Point.Key.SubObject2.Get()) ? Cast<UBFNodeData>(Point.Key.SubObject2.Get()) : nullptr;
	std::vector<FVector2D> Directions;
	if (Second != nullptr)
	{
		if (CanInferFromNode(First) && CanInferFromNode(Second))
		{
			Directions.push_back(BFUtils2D::SafeNormal(First->GetNodeCoords() - Second->GetNodeCoords()));
		}
		return Directions;
	}
	for (const UBFNodeData* Neighbour : First->GetNeighbourNodes())
	{
		if (Neighbour != nullptr && CanInferFromNode(Neighbour))
		{
			Directions.push_back(BFUtils2D::SafeNormal(Neighbour->GetNodeCoords() - First->GetNodeCoords()));
		}
	}
	return Directions;
}

// Runs once the rest time has passed and either removes the pending point or adds one at the
// stored location, on the plane of the latest cursor context.
void UBFTool::HandleInferenceTimer()
{
	// The timer does not loop, so its handle is spent; invalidating it keeps
	// IsInferenceTimerPending from reporting it.
	InferenceTimer.Invalidate();
	UBFDesignCanvas* Canvas = GetDesignCanvas();
	if (Canvas == nullptr)
	{
		return;
	}
	if (UBFInferencePoint* Removed = Cast<UBFInferencePoint>(PendingInferenceRemoval.Get()))
	{
		PendingInferenceRemoval.Reset();
		// Released from snapping before the canvas removes it, the same order as in
		// ResetToolOptions.
		BFSnapRelease::ReleaseObject(GetToolsManager(), Removed);
		Canvas->RemoveInferencePoint(Removed);
		return;
	}
	if (std::holds_alternative<std::monostate>(HoveredSnapPoint))
	{
		return;
	}
	Canvas->AddInferencePoint(
		FBFPlanePoint(PendingInferenceLocation, LastCursorContext.Point.Plane), PendingInferenceDirections, /*bTransient=*/true);
	// The oldest transient points beyond the canvas's cap were discarded.
	BFSnapRelease::ReleaseGarbage(GetToolsManager());
}

// Cancels the timer and discards the removal target and directions gathered for it, so the next
// hover starts without leftovers. The handle and data are reset even when there is no world to
// ask.
void UBFTool::ClearInferenceTimer()
{
	if (UWorld* World = GetWorld(); World != nullptr && IsInferenceTimerPending())
	{
		World->GetTimerManager().ClearTimer(InferenceTimer);
	}
	InferenceTimer.Invalidate();
	PendingInferenceRemoval.Reset();
	PendingInferenceDirections.clear();
}

// A valid handle alone is not enough, as the timer manager may no longer know the timer; both must
// agree, and without a world nothing is pending.
bool UBFTool::IsInferenceTimerPending() const
{
	const UWorld* World = GetWorld();
	return World != nullptr && InferenceTimer.IsValid() && World->GetTimerManager().TimerExists(InferenceTimer);
}

IMPLEMENT_CLASS(UBFTool, "/Script/Brackenfold") {}
