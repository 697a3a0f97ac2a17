/*
 * The chain is held as object keys, not pointers, and each operation looks the objects up in the
 * project it is given. A change that rebuilds the chain goes through SetNewFocusChain, while
 * SetFocus and BackOutFocus add or drop the last entry in place; these paths end in
 * SignalFocusChanges, which compares the tip with LastSignalledTip. ConvertFocusForNewProject and
 * ResetFocusForDefaultProject rewrite the entries directly and leave LastSignalledTip alone.
 * SetDataOwner and BindToProject attach the two outside triggers, a removed design option and an
 * object about to leave the registry, that make the manager repair the chain.
 */
#include "Source/Brackenfold/Data/BFFocusManager.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

namespace
{
	UBFFocusableDataObject* ResolveFocusable(const UBFProjectData* Project, const FBFDataObjectKey& Key)
	{
		return Project != nullptr ? Project->FindObjectByGuid<UBFFocusableDataObject>(Key.GetId()) : nullptr;
	}

	// Takes the base type because the chain hands out base objects; null or an object that is not
	// focusable gets no broadcast.
	void BroadcastLostFocus(std::string_view TraceName, UBFBaseDataObject* Object, UBFFocusManager* Manager)
	{
		if (UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Object))
		{
			Focusable->OnLostFocus.Broadcast(TraceName, Focusable, Manager);
		}
	}

	void BroadcastGainedFocus(std::string_view TraceName, UBFBaseDataObject* Object, UBFFocusManager* Manager)
	{
		if (UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Object))
		{
			Focusable->OnGainedFocus.Broadcast(TraceName, Focusable, Manager);
		}
	}
}

UBFFocusManager::UBFFocusManager()
{
	OnFocusChanged.SetName("FBFFocusManager::OnFocusChanged");
	OnFocusRootChanged.SetName("FBFFocusManager::OnFocusRootChanged");
}

void UBFFocusManager::SetDataOwner(UBFDataOwner* InDataOwner)
{
	// Stored before the check, so passing null also clears the owner that GetDataOwner returns.
	DataOwner = InDataOwner;
	if (InDataOwner == nullptr || InDataOwner->Broker == nullptr)
	{
		return;
	}
	InDataOwner->Broker->Subscribe(this, BFSubscriptionKeys::Make(__FILE__, BFSubscriptionKeys::FocusDesignOptionRemoved))
		.WithClassFilter<UBFTopLevelDesignOptionData>()
		.OnChangeTypes(EBFDataObjectChangeFlags::Removed)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleDesignOptionRemovedFromBroker)
		.Done();
}

UBFDataOwner* UBFFocusManager::GetDataOwner() const { return DataOwner.Get(); }

FBFFocusChain& UBFFocusManager::GetFocusChain(UBFProjectData* Project) { return FocusChain.EnsureNotEmpty(Project); }

bool UBFFocusManager::SetFocus(UBFProjectData* Project, UBFFocusableDataObject* Focusable)
{
	FBFFocusChain& Chain = GetFocusChain(Project);
	// An object anywhere in the chain is refused, not just the tip: with option, placement, level
	// focused, asking for the placement returns false. Stepping back is the work of BackOutFocus
	// and ClearFocus.
	if (Focusable == nullptr || Chain.Contains(Focusable))
	{
		return false;
	}
	// Tested before the tip is asked, since a root starts its own chain and needs no parent to
	// accept it.
	if (Focusable->CanBeFocusRoot())
	{
		SetNewFocusRoot(Project, Focusable);
		return true;
	}
	UBFFocusableDataObject* Tip = Cast<UBFFocusableDataObject>(Chain.GetTipObject(Project));
	if (Tip == nullptr || !Tip->IsDirectFocusChild(Focusable))
	{
		return false;
	}
	// Told before the entry is appended, so listeners here still see the old chain, while those of
	// the new object's OnGainedFocus see the extended one. The old tip stays in the chain as the
	// parent.
	Tip->OnLostFocus.Broadcast("UBFFocusManager::SetFocus::FocusTip->OnLostFocus", Tip, this);
	Chain.Entries.emplace_back(Focusable->GetObjectId());
	Focusable->OnGainedFocus.Broadcast("UBFFocusManager::SetFocus::Focusable->OnGainedFocus", Focusable, this);
	SignalFocusChanges(Project);
	return true;
}

// Example: replacing A, B, C by A, B tells C twice that it lost focus (it left, and it was the
// tip), then B that it gained it; A stays the root, so OnFocusRootChanged is silent. Replacing A,
// B by A, B, C tells B once, as the previous tip, and then C.
bool UBFFocusManager::SetNewFocusChain(UBFProjectData* Project, std::vector<UBFFocusableDataObject*> Focusables)
{
	if (Focusables.empty())
	{
		BF_REPORT_ASSERTION_FAILED();
	}
	else if (Focusables.front() == nullptr || !Focusables.front()->CanBeFocusRoot())
	{
		// Installed all the same: the caller decides what a chain holds.
		BF_REPORT_ASSERTION_FAILED();
	}
	FBFFocusChain& Chain = GetFocusChain(Project);
	// Resolved before the entries are cleared; afterwards the old keys are gone and the objects
	// losing focus could no longer be found.
	const std::vector<UBFBaseDataObject*> Previous = Chain.GetFocusables(Project);

	Chain.Entries.clear();
	for (const UBFFocusableDataObject* Focusable : Focusables)
	{
		Chain.Entries.emplace_back(UBFBaseDataObject::GetObjectIdSafe(Focusable));
	}

	for (UBFBaseDataObject* Object : Previous)
	{
		if (!Chain.Contains(Object))
		{
			BroadcastLostFocus("UBFFocusManager::SetNewFocusChain::CachedFocusableObject->OnLostFocus", Object, this);
		}
	}
	if (!Previous.empty())
	{
		BroadcastLostFocus("UBFFocusManager::SetNewFocusChain::CachedTip->OnLostFocus", Previous.back(), this);
	}
	// Looked up again by key, so a new tip that the project does not hold gets no OnGainedFocus.
	UBFFocusableDataObject* NewTip = Chain.Entries.empty() ? nullptr : ResolveFocusable(Project, Chain.Entries.back());
	BroadcastGainedFocus("UBFFocusManager::SetNewFocusChain::Tip->OnGainedFocus", NewTip, this);
	SignalFocusChanges(Project);

	const UBFBaseDataObject* PreviousRoot = Previous.empty() ? nullptr : Previous.front();
	UBFBaseDataObject* NewRoot =
		Chain.Entries.empty() || Project == nullptr ? nullptr : Project->FindObjectByGuid(Chain.Entries.front().GetId());
	if (PreviousRoot != NewRoot)
	{
		OnFocusRootChanged.Broadcast("UBFFocusManager::SetNewFocusChain::OnFocusRootChanged", Cast<UBFFocusableDataObject>(NewRoot));
	}
	return true;
}

// The braces make a list of one element even for a null root, so null is reported and installed as
// an entry, not treated as an empty chain.
bool UBFFocusManager::SetNewFocusRoot(UBFProjectData* Project, UBFFocusableDataObject* Root) { return SetNewFocusChain(Project, {Root}); }

UBFLevelData* UBFFocusManager::GetLevelInFocusChain(UBFProjectData* Project)
{
	// Asking can change the chain, because GetFocusChain fills an empty one; without a project it
	// is not touched.
	return Project != nullptr ? Cast<UBFLevelData>(GetFocusChain(Project).GetTipObject(Project)) : nullptr;
}

void UBFFocusManager::ClearFocus(UBFProjectData* Project)
{
	FBFFocusChain& Chain = GetFocusChain(Project);
	if (Chain.Entries.size() <= 1)
	{
		// There is nothing to cut, but listeners still hear OnFocusChanged, and
		// OnCurrentFocusChanged too if the tip was set without being signalled, as
		// ResetFocusForDefaultProject does.
		SignalFocusChanges(Project);
		return;
	}
	SetNewFocusChain(Project, {ResolveFocusable(Project, Chain.Entries.front())});
}

void UBFFocusManager::BackOutFocus(UBFProjectData* Project)
{
	FBFFocusChain& Chain = GetFocusChain(Project);
	if (Chain.Entries.size() <= 1)
	{
		return;
	}
	// Copied because pop_back destroys the entry. Both broadcasts then run on the shortened chain:
	// going from A, B to A, B loses focus and A gains it.
	const FBFDataObjectKey Removed = Chain.Entries.back();
	Chain.Entries.pop_back();
	BroadcastLostFocus("UBFFocusManager::BackOutFocus::Focusable->OnLostFocus", ResolveFocusable(Project, Removed), this);
	BroadcastGainedFocus("UBFFocusManager::BackOutFocus::FocusTip->OnGainedFocus", ResolveFocusable(Project, Chain.Entries.back()), this);
	SignalFocusChanges(Project);
}

void UBFFocusManager::SignalFocusChanges(UBFProjectData* Project)
{
	OnFocusChanged.Broadcast("UBFFocusManager::SignalFocusChanges::OnFocusChanged");
	// Read after the broadcast: if a listener moved the focus, the nested call has already
	// recorded that tip, and it is not announced a second time here.
	const FBFFocusChain& Chain = GetFocusChain(Project);
	const FGuid Tip = Chain.Entries.empty() ? FGuid() : Chain.Entries.back().GetId();
	if (Tip != LastSignalledTip)
	{
		OnCurrentFocusChanged.Broadcast("UBFFocusManager::SignalFocusChanges::OnCurrentFocusChanged");
	}
	LastSignalledTip = Tip;
}

void UBFFocusManager::ConvertFocusForNewProject(UBFProjectData* Project)
{
	// Holds what the old keys resolve to in the new project; writing only these ids back drops the
	// others. If the tip moves by this, OnCurrentFocusChanged waits for the next
	// SignalFocusChanges.
	const std::vector<UBFBaseDataObject*> Kept = FocusChain.GetFocusables(Project);
	FocusChain.Entries.clear();
	for (const UBFBaseDataObject* Object : Kept)
	{
		FocusChain.Entries.emplace_back(Object->GetObjectId());
	}
	FocusChain.EnsureNotEmpty(Project);
	OnFocusChanged.Broadcast("UBFFocusManager::ConvertFocusForNewProject::OnFocusChanged");
}

void UBFFocusManager::BindToProject(UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	if (Project->GetTypedOuter<UBFDataOwner>() == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
	}
	// Without this, binding the same project twice would leave two handlers, each cutting the
	// chain.
	Project->OnObjectPreUnregistered.Remove(ProjectBinding);
	// Weak on the manager: the tools manager, and this manager with it, may go before the project.
	ProjectBinding =
		Project->OnObjectPreUnregistered.AddUObject(this, &ThisClass::HandleObjectPreUnregistered, TWeakObjectPtr<UBFProjectData>(Project));
}

void UBFFocusManager::HandleObjectPreUnregistered(UBFBaseDataObject* Object, TWeakObjectPtr<UBFProjectData> WeakProject)
{
	UBFProjectData* Project = WeakProject.Get();
	if (Project == nullptr || Cast<UBFFocusableDataObject>(Object) == nullptr || !FocusChain.Contains(Object))
	{
		return;
	}
	// Example: with A, B, C, D focused and C about to go, Above becomes A, B, and D leaves the
	// chain along with C. The loop finds the object only while the project still resolves its key,
	// hence the hook before unregistering.
	std::vector<UBFFocusableDataObject*> Above;
	for (UBFBaseDataObject* Focusable : FocusChain.GetFocusables(Project))
	{
		if (Focusable == Object)
		{
			break;
		}
		Above.push_back(Cast<UBFFocusableDataObject>(Focusable));
	}
	// The root itself going leaves the chain as it is; the repair is EnsureRootInProject's.
	if (!Above.empty())
	{
		SetNewFocusChain(Project, Above);
	}
}

void UBFFocusManager::HandleDesignOptionRemovedFromBroker(UBFTopLevelDesignOptionData* DesignOption)
{
	const UBFDataOwner* Owner = DataOwner.Get();
	// An owner that is gone gives a null project, for which EnsureRootInProject does nothing.
	EnsureRootInProject(Owner != nullptr ? Owner->ProjectData.Get() : nullptr, DesignOption);
}

void UBFFocusManager::EnsureRootInProject(UBFProjectData* Project, UBFBaseDataObject* ChangedObject)
{
	(void)ChangedObject;
	if (Project == nullptr)
	{
		return;
	}
	// Done before the options are examined, so a project that has just lost its last option gets a
	// new one to restart at.
	if (Project->DesignOptions.empty())
	{
		Project->AddDesignOption(nullptr);
	}
	// Read without the repair of GetFocusChain: an empty chain is left to the next access.
	const std::vector<TObjectPtr<UBFTopLevelDesignOptionData>>& Options = Project->DesignOptions;
	// One option anywhere in the chain is enough to leave the focus as it is.
	const bool bOptionFocused = std::any_of(
		Options.begin(), Options.end(), [this](const UBFTopLevelDesignOptionData* Option) { return FocusChain.Contains(Option); });
	if (FocusChain.Entries.empty() || bOptionFocused || Options.empty())
	{
		return;
	}
	UBFTopLevelDesignOptionData* FirstOption = Options.front();
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::BuildingStash) && FirstOption != nullptr)
	{
		FirstOption->UnstashBuildings();
	}
	// Runs after the unstashing and before the unplaced designs are deleted, so focus listeners
	// are called while those designs still exist.
	SetNewFocusChain(Project, {FirstOption});
	Project->DeleteUnplacedBuildingDesigns();
}

void UBFFocusManager::ResetFocusForDefaultProject(UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	// Cleared first because EnsureNotEmpty only acts on an empty chain; otherwise the keys of the
	// previous project would stay.
	FocusChain.Entries.clear();
	FocusChain.EnsureNotEmpty(Project);
	if (UBFAppState* AppState = Project->AppState.Get())
	{
		// Created inside the app state, then registered and assigned before its events are bound.
		UBFVisibilityStateOwner* VisibilityStateOwner = NewObject<UBFVisibilityStateOwner>(AppState);
		Project->RegisterCreatedObject(VisibilityStateOwner);
		AppState->VisibilityStateOwner = VisibilityStateOwner;
		VisibilityStateOwner->BindDataEvents(Project);
	}
}

IMPLEMENT_CLASS(UBFFocusManager, "/Script/Brackenfold") {}
