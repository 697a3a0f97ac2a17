// The select state's selection, clipboard, drawing-order and deletion handlers.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Utils/BFDesktopUtils.h"

#include <algorithm>

namespace
{
// Carries out the edits a user makes to the current selection. Most handlers fetch the active
// select tool, or the selection data behind it, and do nothing when it is null. Deletion is the
// longest path: the keys are copied, each is resolved to one deleteable object, and that object is
// either taken out of its polyline as a node or passed to DeleteObject, which marks it or
// broadcasts a refusal. Cutting is a copy followed by the same deletion. Undo steps are saved
// before the data is touched.
IBFDeleteableData* AsDeleteable(UBFBaseDataObject* Object)
{
	// The null test comes first, so callers can pass a key's sub-object without knowing whether
	// the key has one.
	return Object != nullptr ? Cast<IBFDeleteableData>(Object) : nullptr;
}
}

void UBFFSMWorkspaceSelectState::HandleTab()
{
	if (UBFSelectTool* Tool = GetActiveSelectTool())
	{
		Tool->BumpAndRefreshProject();
	}
}

void UBFFSMWorkspaceSelectState::HandleSelectPressed(EBFSelectionMode Mode)
{
	if (UBFSelectTool* Tool = GetActiveSelectTool())
	{
		Tool->HandleSelectPressed(Mode);
	}
}

void UBFFSMWorkspaceSelectState::HandleSelectReleased()
{
	UBFSelectTool* Tool = GetActiveSelectTool();
	if (Tool == nullptr)
	{
		return;
	}
	// Runs only while a select tool is active, and before the tool handles the release.
	BFDesktopUtils::HandleCrashTestSwitches();
	Tool->HandleSelectReleased();
}

void UBFFSMWorkspaceSelectState::HandleToggleFuseMode()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	if (Selection == nullptr)
	{
		return;
	}
	// Flipped before the broadcast, so a listener that reads bFuseMode sees the new value.
	Selection->bFuseMode = !Selection->bFuseMode;
	Selection->OnSelectionSettingsChanged.Broadcast("UBFFSMWorkspaceSelectState::HandleToggleFuseMode::SelectionData->OnSelectionSettingsChanged");
}

void UBFFSMWorkspaceSelectState::HandleCopy()
{
	if (UBFSelectTool* Tool = GetActiveSelectTool())
	{
		Tool->CopySelection();
	}
}

void UBFFSMWorkspaceSelectState::HandleCut()
{
	if (UBFSelectTool* Tool = GetActiveSelectTool())
	{
		// The copy has to come first, while the selected objects are still in place. The undo step
		// of a cut is the one HandleDeleteSelected saves; copying saves none here.
		Tool->CopySelection();
		HandleDeleteSelected();
	}
}

void UBFFSMWorkspaceSelectState::HandlePaste()
{
	if (UBFSelectTool* Tool = GetActiveSelectTool())
	{
		Tool->PasteAndTranslate(GetProjectData());
	}
}

void UBFFSMWorkspaceSelectState::HandleBringToFront()
{
	BringToFrontOrBack(/*bToFront=*/true);
}

void UBFFSMWorkspaceSelectState::HandleSendToBack()
{
	BringToFrontOrBack(/*bToFront=*/false);
}

void UBFFSMWorkspaceSelectState::BringToFrontOrBack(bool bToFront)
{
	FBFEventContext Context(bToFront ? "Bring to Front" : "Send to Back");
	// Saved before the loop changes any priority, so that undo returns to the earlier drawing
	// order.
	SaveUndoStep(bToFront ? "Brought geometry to front" : "Sent geometry to back");
	UBFToolsManagerComponent* Tools = GetToolsManager();
	const UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	if (Selection == nullptr)
	{
		return;
	}
	for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
	{
		// Only polylines have their order changed here. Keys with another kind of main object are
		// passed over and the rest of the selection is still handled.
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
		if (Polyline == nullptr)
		{
			continue;
		}
		bToFront ? Polyline->SetHighestPriority() : Polyline->SetLowestPriority();
		// Done per polyline and per key: unlike HandleDeleteSelected, this loop does not filter
		// repeats, so a polyline found under two keys goes through these calls twice.
		Polyline->MarkAssetChanged();
		Polyline->RequestPing(0.25f);
	}
}

void UBFFSMWorkspaceSelectState::HandleDeleteSelected()
{
	UBFDataOwner* Owner = GetDataOwner();
	const UBFSelectionData* Selection = Owner != nullptr ? Owner->GetSelectionData() : nullptr;
	if (Selection == nullptr)
	{
		return;
	}
	// Taken by value on purpose: the loop removes objects, and a change to the selection meanwhile
	// must not disturb the iteration.
	const std::vector<FBFSelectionKey> Keys = Selection->GetSelectedKeys();
	// Tested before SaveUndoStep, so deleting with nothing selected leaves no undo step behind.
	if (Keys.empty())
	{
		return;
	}
	SaveUndoStep("Deleting selected objects");
	// Several keys can resolve to the same object. Two keys with one main object and no deleteable
	// sub-object both resolve to that main object; the second is skipped.
	std::vector<UBFBaseDataObject*> Handled;
	for (const FBFSelectionKey& Key : Keys)
	{
		if (Key.MainObject == nullptr)
		{
			continue;
		}
		// The sub-object wins over the main object, so a selected node is deleted rather than the
		// whole polyline it belongs to. The main object is the fallback when the sub-object is
		// null or not deleteable.
		UBFBaseDataObject* Deleteable = AsDeleteable(Key.SubObject1.Get()) != nullptr ? Key.SubObject1.Get()
			: AsDeleteable(Key.MainObject.Get()) != nullptr                          ? Key.MainObject.Get()
																					  : nullptr;
		if (Deleteable == nullptr || std::find(Handled.begin(), Handled.end(), Deleteable) != Handled.end())
		{
			continue;
		}
		Handled.push_back(Deleteable);
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Key.MainObject.Get());
		UBFNodeData* Node = Cast<UBFNodeData>(Deleteable);
		// Since one branch is a temporary, the conditional yields a temporary vector, which the
		// const reference keeps alive for this iteration. Found therefore points into that vector
		// and serves only to work out an index.
		const auto& Nodes = Polyline != nullptr ? Polyline->GetNodes() : std::vector<TObjectPtr<UBFNodeData>>();
		// A match implies a non-empty list and so a non-null Polyline, which is why the condition
		// below can call CanRemoveNode without testing Polyline again.
		const auto Found = std::find(Nodes.begin(), Nodes.end(), Node);
		// A node leaves its polyline only as far as the role lets the polyline shrink; otherwise
		// the node refuses and its listeners decide.
		if (Node != nullptr && Found != Nodes.end() && Polyline->CanRemoveNode(Key))
		{
			FBFEventContext Context("Deleting object");
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			// The iterator distance is the node's zero-based position: a match on the fourth node
			// removes index 3.
			Polyline->RemoveNode(static_cast<int32>(Found - Nodes.begin()));
			NotifyDataClassChanged(UBFNodeData::StaticClass());
			continue;
		}
		// Reached by everything not removed as a node, including a node whose polyline may not
		// shrink; DeleteObject then asks the object itself.
		DeleteObject(Deleteable);
	}
	// Runs once after all keys, whether the objects were deleted or refused.
	if (UBFSelectTool* Tool = GetActiveSelectTool())
	{
		Tool->RemoveLengthWidgets();
	}
}

void UBFFSMWorkspaceSelectState::DeleteObject(UBFBaseDataObject* Object)
{
	IBFDeleteableData* Deleteable = AsDeleteable(Object);
	if (Deleteable == nullptr)
	{
		return;
	}
	if (Deleteable->CanBeDeleted())
	{
		FBFEventContext Context("Deleting object");
		// Declared after Context and so destroyed before it: the batch closes while the event
		// context is still open.
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		// Marked before the notification, so the class change is announced with the object already
		// in its new state.
		Deleteable->MarkForDeletion();
		NotifyDataClassChanged(Object->GetClass());
		return;
	}
	// The refusal changes no data here. It only tells listeners which object the user tried to
	// delete, and they choose the response.
	FBFEventContext Context("User object deletion rejected");
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	Deleteable->OnUserDeleteRejected.Broadcast("UBFFSMWorkspaceSelectState::DeleteObject::DeleteableObject->OnUserDeleteRejected", Object);
}
