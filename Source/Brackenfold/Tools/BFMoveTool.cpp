/*
 * Moves the selected objects from a clicked origin to the cursor, with an optional typed length,
 * axis lock, extrusion of the selected edges or copies left behind. ToolState is 0 when idle, 1
 * while a length is typed and 2 while the objects follow the mouse. SetMoveOrigin saves one
 * history step and builds the TransformOperation, each trace applies it through MoveTo, and
 * BackOut reverts the step. Extrusion and copies both start from the polyline backups taken at the
 * tool's start, and turning one on takes the other back.
 */
#include "Source/Brackenfold/Tools/BFMoveTool.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFTransformOperationSteps.h"
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

void UBFMoveTool::StartUsingTool(const FBFCursorContext& Context)
{
	ToolDisplayName = NSLOCTEXT("Brackenfold", "MoveTool", "Translate");
	Super::StartUsingTool(Context);
	// Has to be emptied here, because BackupSelectedPolylines clears CopyDestinations but only
	// appends to this list. ToggleCopy reads the two by the same index.
	InitialStateBackupForExtrusionOrCopy.clear();
	BackupSelectedPolylines();
}

void UBFMoveTool::EndUsingTool()
{
	// The measure is one of the tool's annotations, which the base removes; it is forgotten first so
	// that it goes once.
	ClearMeasureWidgets();
	Super::EndUsingTool();
	SetToolState(0);
}

// Keeps a duplicate of each selected polyline, owned by the tool, and where a copy of it belongs.
// The two lists grow together, so entry N of one belongs to entry N of the other.
void UBFMoveTool::BackupSelectedPolylines()
{
	InitialObjectOuterBackupForCopy = nullptr;
	CopyDestinations.clear();
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	std::vector<const UBFPolyLineData*> Seen;
	for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
	{
		// A polyline selected through several keys is backed up once; otherwise ToggleCopy would
		// make several copies of it.
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
		if (Polyline == nullptr || std::find(Seen.begin(), Seen.end(), Polyline) != Seen.end())
		{
			continue;
		}
		Seen.push_back(Polyline);
		InitialStateBackupForExtrusionOrCopy.emplace_back(DuplicateObject<UBFPolyLineData>(Polyline, this));
		InitialObjectOuterBackupForCopy = Polyline->GetOuter();
		CopyDestinations.push_back({Polyline->GetOuter(), BFTransformOperationSteps::FindCanvasOwner(Key, Polyline)});
	}
}

// Starts a gesture, and is ignored while one runs. The extended selection is recalculated before
// the keys are read, and the step is saved before anything moves, so that reverting it brings back
// the state before the gesture.
void UBFMoveTool::SetMoveOrigin(const FBFCursorContext& Context)
{
	if (ToolState != 0)
	{
		return;
	}
	const FBFEventContext Event("Moving - set move origin");
	const FBFPlanePoint& Origin = Context.GetEffectivePoint();
	OriginPlaneHeight = static_cast<float>(Origin.Plane.W);
	OriginContext = Context;
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->RecalculateExtendedSelection();
	}
	const std::vector<FBFSelectionKey> Keys = BFTransformOperationSteps::GetSelectedKeysInFocus(*this);
	TransformOperation = std::make_shared<FBFTransformOperation>(Origin, Keys, Context);
	BFTransformOperationSteps::SaveGestureStep(
		*this, "Moving", static_cast<int32>(TransformOperation->GetTargetObjects().size()), UBFMoveTool::StaticClass());
	SetToolState(2);
}

// Enters a state together with its side effects. State 1 has none: it just stops the traces from
// moving anything. Code that sets ToolState directly, such as StartMove, skips these effects on
// purpose of keeping the measure and the operation.
void UBFMoveTool::SetToolState(int32 NewState)
{
	ToolState = NewState;
	if (NewState == 2)
	{
		BFTransformOperationSteps::BeginTransforming(*this);
		ClearMeasureWidgets();
		// Without an operation there is nothing to move, so the step saved for the gesture is
		// taken back and the tool is idle again.
		if (TransformOperation == nullptr)
		{
			RevertLastHistoryEntry();
			ToolState = 0;
			return;
		}
		PlaceTransformInferencePoint(nullptr, OriginContext.GetEffectivePoint(), std::nullopt);
		CreateLengthMeasure();
		if (UBFSelectionData* Selection = GetSelectionData())
		{
			Selection->IgnoreSelectedSubObjects();
		}
	}
	else if (NewState == 0)
	{
		// Cleanup waits for the end of the gesture, since edges may fold and unfold again while
		// the mouse still moves.
		if (bExtrudeApplied)
		{
			const FBFEventContext Event("Cleaning up folded edges after extrude");
			CleanUpFoldedEdges();
			bExtrudeApplied = false;
		}
		TransformOperation.reset();
		BFTransformOperationSteps::EndTransforming(*this);
	}
}

// Makes a measure with both nodes on the origin; the traces then move node 1 along. An existing
// measure is kept.
void UBFMoveTool::CreateLengthMeasure()
{
	if (LengthMeasureData != nullptr)
	{
		return;
	}
	const FBFPlanePoint LocalOrigin = OriginContext.GetEffectivePoint().GetInLocalSpace(GetFocusedPlaceable());
	LengthMeasureData = BFTransformOperationSteps::CreateMeasure(
		*this, UBFLengthMeasurePolylineRole::StaticClass(), "Move Tool Length", LocalOrigin, {LocalOrigin.Point2D, LocalOrigin.Point2D});
	const std::shared_ptr<FBFOverlayManager> Overlays = BFTransformOperationSteps::GetOverlayManager();
	if (LengthMeasureData == nullptr || Overlays == nullptr)
	{
		return;
	}
	TWeakObjectPtr<UBFPolyLineData> Measure(LengthMeasureData.Get());
	// Runs when a length is committed. It reads TransformOperation at that moment, so the value
	// reaches the current operation even after SyncExtrudeMode has replaced it. The measure is
	// held weakly, since it may be gone by then. Nothing moves here: the length is just stored for
	// a later MoveTo.
	Overlays->AddOverlaysForPolyline(LengthMeasureData, this, [this, Measure]() {
		const UBFPolyLineData* Committed = Measure.Get();
		const auto* Role = Committed != nullptr ? Cast<UBFLengthMeasurePolylineRole>(Committed->GetRoleComponent()) : nullptr;
		if (Role != nullptr && TransformOperation != nullptr)
		{
			TransformOperation->TypedLength = Role->Distance;
			TransformOperation->bUseTypedLength = true;
		}
	});
}

// Moves the objects in state 2 alone, so they hold still while a length is typed.
void UBFMoveTool::HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState)
{
	Super::HandleMouseMoveTrace(Context, SnapState);
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if ((Tools != nullptr && Tools->GetIsCameraZooming()) || ToolState != 2 || TransformOperation == nullptr)
	{
		return;
	}
	if (!FBFVisibilityManager::AreObjectsEditable(TransformOperation->GetTargetObjects()))
	{
		return;
	}
	const FBFEventContext Event("Performing Move");
	TransformOperation->MoveTo(Tools, Context, 1);
	// Stored before SyncExtrudeMode, which repeats the move to this very point, and used again by
	// ReplayLastTrace.
	LastCursorContext = Context;
	// Catches an extrude mode that was switched on before the move began: the toggle could just
	// note the wish then, and the first trace carries it out.
	if (bExtrudeMode)
	{
		SyncExtrudeMode();
	}
	// Without a focus tip that takes annotations there is no measure: the move goes on without it.
	if (TransformOperation != nullptr)
	{
		// Reads the point after a possible extrude sync, so the measure ends where the current
		// operation really put the objects, with node 0 still on the origin.
		BFTransformOperationSteps::SetMeasureNode(*this, LengthMeasureData, 1, TransformOperation->LastAppliedPoint, "Performing Move");
	}
}

// Nodes that move along are no snap targets, or the move would chase its own result. Without an
// operation the answer is false for every node.
bool UBFMoveTool::CanInferFromNode(const UBFNodeData* Node) const
{
	return TransformOperation != nullptr && !TransformOperation->ContainsNode(Node);
}

// As long as an operation exists, its starting point supplies the plane point, so the move keeps
// to the plane it began on.
std::optional<FBFSnapOrigin> UBFMoveTool::GetPlanePointOverride(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	if (TransformOperation == nullptr)
	{
		return std::nullopt;
	}
	return FBFSnapOrigin{TransformOperation->OriginContext.GetEffectivePoint(), false};
}

EBFSelectionPlaneMode UBFMoveTool::GetSelectionPlaneMode(bool bFocusIsLevel) const
{
	(void)bFocusIsLevel;
	return ToolState != 0 ? EBFSelectionPlaneMode::Custom : EBFSelectionPlaneMode::Wysiwyg;
}

// Works on copies, because HandleMouseMoveTrace takes the context by reference and writes
// LastCursorContext itself.
void UBFMoveTool::ReplayLastTrace()
{
	FBFCursorContext Context = LastCursorContext;
	const FBFAppSnapState SnapState = LastSnapState;
	HandleMouseMoveTrace(Context, SnapState);
}

// Resumes a move after typing. ToolState is set directly, since SetToolState(2) would throw away
// the measure and build a new one. The replay applies a stored length at once, without waiting for
// the mouse.
bool UBFMoveTool::StartMove()
{
	BFTransformOperationSteps::ReturnKeyboardFocus();
	ToolState = 2;
	ReplayLastTrace();
	return true;
}

void UBFMoveTool::StartIfAwaiting()
{
	if (ToolState == 1)
	{
		StartMove();
	}
}

// Switches between typing and moving: state 1 goes back to the move, state 2 gives the measure's
// widget the keyboard. With no measure to type into, the move simply goes on.
void UBFMoveTool::ToggleLengthInput()
{
	if (ToolState == 1)
	{
		StartMove();
		return;
	}
	if (ToolState != 2)
	{
		return;
	}
	const std::shared_ptr<FBFOverlayManager> Overlays = BFTransformOperationSteps::GetOverlayManager();
	if (LengthMeasureData != nullptr && IsValid(LengthMeasureData.Get()) && Overlays != nullptr)
	{
		Overlays->RequestUiFocus(LengthMeasureData);
		SetToolState(1);
		return;
	}
	StartMove();
}

void UBFMoveTool::ToggleAxisLock()
{
	if (ToolState == 0 || TransformOperation == nullptr)
	{
		return;
	}
	TransformOperation->bAxisLock = !TransformOperation->bAxisLock;
	// Shows the change without a mouse move. In state 1 the replay moves nothing, and the lock
	// takes effect when the move resumes.
	ReplayLastTrace();
}

// bExtrudeMode is what the user wants, bExtrudeApplied what the polylines show. Outside state 2
// just the wish changes.
void UBFMoveTool::ToggleExtrudeMode()
{
	bExtrudeMode = !bExtrudeMode;
	if (ToolState != 2)
	{
		return;
	}
	// Copies are removed first, so that the polylines are never extruded while copies of them
	// exist.
	if (!Copies.empty())
	{
		ToggleCopy();
	}
	const FBFEventContext Event("Toggling extrude mode");
	SyncExtrudeMode();
}

// Brings the polylines in line with the wanted mode by redoing the move from its origin: back to
// the backup, extruded if wanted, then moved to the last cursor position in one go.
void UBFMoveTool::SyncExtrudeMode()
{
	if (bExtrudeMode == bExtrudeApplied || ToolState != 2)
	{
		return;
	}
	const std::vector<FBFSelectionKey> Keys = BFTransformOperationSteps::GetSelectedKeysInFocus(*this);
	auto Operation = std::make_shared<FBFTransformOperation>(OriginContext.GetEffectivePoint(), Keys, OriginContext);
	// Tested before anything changes. On a refusal the applied flag keeps its value, so a later
	// call can try again.
	if (!FBFVisibilityManager::AreObjectsEditable(Operation->GetTargetObjects()))
	{
		return;
	}
	TransformOperation = Operation;
	RestoreSelectedPolylinesFromBackup();
	if (bExtrudeMode)
	{
		ExtrudeSelectedEdges();
	}
	TransformOperation->MoveTo(GetToolsManager(), LastCursorContext, 1);
	bExtrudeApplied = bExtrudeMode;
}

void UBFMoveTool::ExtrudeSelectedEdges()
{
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	for (const auto& [Polyline, Keys] : FBFPolylineUtils::GroupKeysByPolyline(Selection->GetSelectedKeys()))
	{
		FBFPolylineUtils::ExtrudeEdges(Polyline, Keys);
	}
}

// Puts the selected polylines back to their backed-up shape, keeping the live objects and dropping
// the nodes that extruding added. With 4 nodes in the backup and 6 now, the two unknown ones are
// deleted and the other four get their old coordinates.
void UBFMoveTool::RestoreSelectedPolylinesFromBackup()
{
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return;
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	for (const auto& [Polyline, Keys] : FBFPolylineUtils::GroupKeysByPolyline(Selection->GetSelectedKeys()))
	{
		const UBFPolyLineData* Backup = nullptr;
		for (const TObjectPtr<UBFPolyLineData>& Candidate : InitialStateBackupForExtrusionOrCopy)
		{
			// Relies on the duplicate having the same object id as its source.
			if (Candidate != nullptr && Candidate->GetObjectId() == Polyline->GetObjectId())
			{
				Backup = Candidate;
			}
		}
		// With fewer nodes than the backup the coordinates can't be matched by index, so the
		// polyline is left as it is.
		if (Backup == nullptr || Polyline->NumNodes() < Backup->NumNodes())
		{
			continue;
		}
		std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
		if (Nodes.size() > Backup->GetNodes().size())
		{
			const auto IsInBackup = [Backup](const UBFNodeData* Node) {
				return std::any_of(Backup->GetNodes().begin(), Backup->GetNodes().end(),
					[Node](const TObjectPtr<UBFNodeData>& Kept) { return Kept != nullptr && Kept->GetObjectId() == Node->GetObjectId(); });
			};
			std::erase_if(Nodes, [&IsInBackup](const TObjectPtr<UBFNodeData>& Node) {
				if (Node == nullptr || IsInBackup(Node))
				{
					return false;
				}
				Node->MarkForDeletion();
				return true;
			});
		}
		// Pairs nodes by position, so the ones that remain must still be in the backup's order.
		for (size_t Index = 0; Index < Backup->GetNodes().size() && Index < Nodes.size(); ++Index)
		{
			Nodes[Index]->SetNodeCoords(Backup->GetNodes()[Index]->GetNodeCoords());
		}
		Polyline->SetNodes(Nodes);
	}
}

bool UBFMoveTool::CleanUpFoldedEdges()
{
	const UBFSelectionData* Selection = GetSelectionData();
	if (Selection == nullptr)
	{
		return false;
	}
	bool bRemovedAny = false;
	for (const auto& [Polyline, Keys] : FBFPolylineUtils::GroupKeysByPolyline(Selection->GetSelectedKeys()))
	{
		// The compound assignment calls the cleanup for every polyline; a short-circuiting "or"
		// would stop at the first that removed something.
		bRemovedAny |= FBFPolylineUtils::CleanUpFoldedEdges(Polyline, Keys);
	}
	return bRemovedAny;
}

// The first call leaves a copy at the starting place of each backed-up polyline, the next one
// deletes these copies again.
void UBFMoveTool::ToggleCopy()
{
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::MoveWithCopy))
	{
		return;
	}
	// One toggle is enough when the mode is on and applied. If the mode is already off but the
	// extrusion is still there, the first toggle only turns the mode on to match it, and the
	// second turns it off and removes the extrusion.
	if (bExtrudeApplied)
	{
		ToggleExtrudeMode();
		if (bExtrudeApplied)
		{
			ToggleExtrudeMode();
		}
	}
	const FBFEventContext Event("Handling Copy In Move Tool");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (!Copies.empty())
	{
		for (const TObjectPtr<UBFPolyLineData>& Copy : Copies)
		{
			if (Copy != nullptr)
			{
				Copy->MarkForDeletion();
			}
		}
		Copies.clear();
		return;
	}
	UBFProjectData* Project = GetProjectData();
	if (Project == nullptr)
	{
		return;
	}
	for (size_t Index = 0; Index < InitialStateBackupForExtrusionOrCopy.size(); ++Index)
	{
		UBFPolyLineData* Backup = InitialStateBackupForExtrusionOrCopy[Index];
		// Polylines marked DoNotCopy are skipped by index, so the remaining ones keep their own
		// destinations.
		if (Backup == nullptr || EnumHasAnyFlags(Backup->GetAttributes(), EBFPolylineAttributes::DoNotCopy))
		{
			continue;
		}
		// Each copy beside its own source, whichever container that is.
		const FCopyDestination& Destination = CopyDestinations[Index];
		UObject* Outer = Destination.Outer.Get();
		UBFFocusableDataObject* Owner = Destination.Owner.Get();
		if (Outer == nullptr || Owner == nullptr || Owner->GetCanvasArray() == nullptr)
		{
			continue;
		}
		// Duplicates the backup, not the live polyline, which may already have moved: the copy
		// stands where its source stood when the tool started.
		UBFPolyLineData* Copy = Project->DuplicateDataObject(Backup, Outer);
		if (Copy == nullptr)
		{
			continue;
		}
		// The duplicate becomes part of the canvas here: it is listed with its owner and its
		// events are bound to the project and the owner.
		Owner->GetCanvasArray()->Add(Copy);
		Copy->BindDataEvents(Project);
		Owner->BindCanvasItem(Copy);
		Copies.emplace_back(Copy);
	}
}

void UBFMoveTool::BackOut()
{
	// When idle there is no step of this gesture, and reverting would undo some earlier action.
	if (ToolState == 0)
	{
		return;
	}
	CancelMove();
	ToolState = 0;
	if (UBFSelectionData* Selection = GetSelectionData())
	{
		Selection->ClearIgnoredObjects();
	}
}

void UBFMoveTool::CancelMove()
{
	const FBFEventContext Event("Canceling Move");
	RevertLastHistoryEntry();
}

// Does nothing without a measure, so both the start of a move and the end of the tool can call it.
void UBFMoveTool::ClearMeasureWidgets()
{
	if (LengthMeasureData == nullptr)
	{
		return;
	}
	std::unique_ptr<FBFEventContext> OwnContext;
	// A context that is already active is kept, so the change counts as part of the caller's
	// event; otherwise one is opened that lasts to the end of the function.
	if (!FBFEventContext::IsActive())
	{
		OwnContext = std::make_unique<FBFEventContext>("Clearing move tool measure widgets");
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (IsValid(LengthMeasureData.Get()) && !LengthMeasureData->IsBeingDeleted())
	{
		ForgetObject(LengthMeasureData);
	}
	// Cleared even when the measure was already being deleted, because CreateLengthMeasure makes
	// no new one while this pointer is set.
	LengthMeasureData = nullptr;
}

IMPLEMENT_CLASS(UBFMoveTool, "/Script/Brackenfold")
{
	Class.Interface<IBFKeyPlanEffectingTool>();
	Class.Property("InitialStateBackupForExtrusionOrCopy", &ThisClass::InitialStateBackupForExtrusionOrCopy, CPF_Protected | CPF_Transient);
	Class.Property("InitialObjectOuterBackupForCopy", &ThisClass::InitialObjectOuterBackupForCopy, CPF_Protected | CPF_Transient);
	Class.Property("Copies", &ThisClass::Copies, CPF_Protected | CPF_Transient);
	Class.Property("FirstNodeOffset", &ThisClass::FirstNodeOffset, CPF_Protected);
	Class.Property("SecondNodeOffset", &ThisClass::SecondNodeOffset, CPF_Protected);
	Class.Property("LengthMeasureData", &ThisClass::LengthMeasureData, CPF_Protected | CPF_Transient);
}
