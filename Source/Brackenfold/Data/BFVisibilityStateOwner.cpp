/*
 * Keeps one record of layers, camera mode and focus chain, and follows the data owner and focus
 * manager to keep it current. BindDataEvents subscribes, copies the present mode and chain, and
 * queues a game-thread task that applies the stored layers. InitFromCrdt fills the same record
 * from the shared document. Later events go through two handlers, which store a changed value and
 * then notify the visibility manager.
 */
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/Async.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
// The task the binding queues: re-applies the owner's stored layers with every handler forced.
void ApplyStoredState(const TWeakObjectPtr<UBFDataOwner>& WeakDataOwner, bool bHadDataOwner, const FBFDataObjectKey& OwnerKey)
{
	UBFDataOwner* DataOwner = WeakDataOwner.Get();
	// A null weak pointer cannot tell an owner that was never there from one destroyed since the
	// task was queued. The flag can: the first case is reported, the second ends quietly.
	if (!bHadDataOwner)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	// A data owner marked as garbage reads as gone.
	if (DataOwner == nullptr)
	{
		return;
	}
	UBFProjectData* Project = DataOwner->ProjectData;
	// The state owner is looked up again by id, because it may have left the project while the
	// task waited. If it is not found, nothing is applied.
	UBFVisibilityStateOwner* Owner = Project != nullptr ? Project->FindObjectByGuid<UBFVisibilityStateOwner>(OwnerKey.GetId()) : nullptr;
	if (Owner != nullptr)
	{
		// The layers are read now, not when the task was queued, so values that InitFromCrdt
		// stored in between are the ones applied.
		FBFVisibilityManager::SetVisibleLayersInternal(FBFVisibilityManager::Get(), Owner->GetCurrentState().Layers, /*bForce=*/true);
	}
}
}

void UBFVisibilityStateOwner::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	UBFDataOwner* DataOwner = Project != nullptr ? Project->GetDataOwner() : nullptr;
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(DataOwner);
	// Bound once, however often the owner joins a project.
	if (DataOwner != nullptr)
	{
		DataOwner->OnCameraModeChanged.RemoveAll(this);
		DataOwner->OnCameraModeChanged.AddWeakLambda(
			this, [this](EBFCameraMode CameraMode) { HandleCameraModeChanged(static_cast<int32>(CameraMode)); });
	}
	if (FocusManager != nullptr)
	{
		FocusManager->OnFocusChanged.RemoveAll(this);
		FocusManager->OnFocusChanged.AddUObject(this, &UBFVisibilityStateOwner::HandleFocusChanged);
	}
	// Camera mode and focus chain are current from here on; the layers wait for the task.
	if (DataOwner != nullptr)
	{
		// This and the chain below replace whatever InitFromCrdt stored earlier: the live camera
		// mode and focus win over the document's, while the document's layers stay.
		CurrentState.CameraMode = static_cast<int32>(DataOwner->GetCameraMode());
	}
	if (FocusManager != nullptr)
	{
		CurrentState.FocusChain = FocusManager->GetFocusChain(Project);
	}
	// The task captures a weak pointer, a flag and an id, but not this object, so it neither keeps
	// the owner alive nor touches it after destruction.
	AsyncTask(ENamedThreads::GameThread,
		[WeakDataOwner = TWeakObjectPtr<UBFDataOwner>(DataOwner), bHadDataOwner = DataOwner != nullptr,
			OwnerKey = FBFDataObjectKey(GetObjectId())] { ApplyStoredState(WeakDataOwner, bHadDataOwner, OwnerKey); });
}

void UBFVisibilityStateOwner::UnbindDataEvents()
{
	// Both subscriptions are reached through the data owner, so this has to run while the object
	// can still find it; otherwise there is nothing to remove them from.
	UBFDataOwner* DataOwner = GetDataOwner();
	if (DataOwner != nullptr)
	{
		DataOwner->OnCameraModeChanged.RemoveAll(this);
	}
	if (UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(DataOwner))
	{
		FocusManager->OnFocusChanged.RemoveAll(this);
	}
}

void UBFVisibilityStateOwner::InitFromCrdt(const std::shared_ptr<BFSchema::visibilityState>& State)
{
	if (State == nullptr)
	{
		return;
	}
	FBFVisibleLayers& Layers = CurrentState.Layers;
	// Layers the document does not list keep their present values.
	for (const std::shared_ptr<BFSchema::visibilityLayer>& Entry : State->VisibilityLayers)
	{
		if (Entry == nullptr)
		{
			continue;
		}
		// The document numbers the layers from Program: its index 0 is layer 1.
		const int64 Index = static_cast<int64>(Entry->Name) + 1;
		// The range is checked before the cast to the enum. A document index of 0 gives 1 and is
		// accepted, -1 gives 0 and is refused, and NumLayers - 1 gives NumLayers, one past the
		// end, and is refused too. Widening to 64 bits before adding 1 keeps a large 32-bit index
		// from overflowing.
		FBFVisibilityLayer* Layer =
			Index >= 1 && Index < FBFVisibleLayers::NumLayers ? Layers.GetLayer(static_cast<EBFVisibilityLayerName>(Index)) : nullptr;
		if (Layer == nullptr)
		{
			BF_REPORT_FAILED_ASSERTION("UBFVisibilityStateOwner::InitFromCrdt: no visibility layer %lld", static_cast<long long>(Index));
			// A bad entry is reported and skipped, and the remaining layers are still read.
			continue;
		}
		Layer->bVisible = Entry->bVisibility;
		Layer->Opacity = Entry->Opacity;
		Layer->SetDrawOnTop(Entry->bDrawOnTop);
	}
	CurrentState.CameraMode = static_cast<int32>(State->CameraMode);
	// A missing chain keeps the current one, whereas a chain with no ids empties it.
	if (State->FocusChain != nullptr)
	{
		CurrentState.FocusChain.Entries.clear();
		for (const FGuid& Id : State->FocusChain->Ids)
		{
			CurrentState.FocusChain.Entries.emplace_back(Id);
		}
	}
}

void UBFVisibilityStateOwner::HandleCameraModeChanged(int32 CameraMode)
{
	// Comparing first avoids a notification when the mode is the one already stored, for example
	// by BindDataEvents.
	if (CameraMode != CurrentState.CameraMode)
	{
		CurrentState.CameraMode = CameraMode;
		FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
	}
}

void UBFVisibilityStateOwner::HandleFocusChanged()
{
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(GetDataOwner());
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (FocusManager == nullptr || Project == nullptr)
	{
		return;
	}
	const FBFFocusChain& Chain = FocusManager->GetFocusChain(Project);
	// The event carries no chain, so the current one is fetched and compared with the stored copy.
	// It is stored before the notification, so anyone reacting reads the new chain.
	if (!Chain.Equals(CurrentState.FocusChain))
	{
		CurrentState.FocusChain = Chain;
		FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
	}
}

IMPLEMENT_CLASS(UBFVisibilityStateOwner, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	// The whole record is registered as one property, flagged as protected like the member itself.
	Class.Property("CurrentState", &ThisClass::CurrentState, CPF_NativeAccessSpecifierProtected);
}
