/*
 * Keeps selection and hover in two maps, one for driver keys and one for product instances, where
 * a missing entry means Unselected. Driver operations gather their state changes in a list and
 * hand it to AnnounceDriverChanges; product operations announce only that something changed.
 * Clearing goes through MoveStates and MoveProductStates, which keep entries that became
 * Unselected until the listeners have run. The hover setters clear the old hover first, and the
 * SelectHovered functions then turn the single hovered entry into a selection.
 */
#include "Source/Brackenfold/Data/BFSelectionData.h"

#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <string>

namespace
{
using enum EBFSelectionState;

using BFSelectionStates::IsHovered;
using BFSelectionStates::IsSelected;

// Both unset, or both set and neither below the other.
bool SameElevation(const std::optional<float>& A, const std::optional<float>& B)
{
	// One set and one unset elevation differ, whatever the number is.
	if (A.has_value() != B.has_value())
	{
		return false;
	}
	return !A.has_value() || (!(*A < *B) && !(*A > *B));
}

// The key's entry (added unselected when missing) becomes selected; a change is recorded.
void SelectEntry(UBFSelectionData::FDriverStateMap& States, const FBFSelectionKey& Key, std::vector<FBFSelectionKeyStateChange>& Changes)
{
	FBFSelectionDriverState* Entry = States.Find(Key);
	if (Entry == nullptr)
	{
		Entry = &States.Add(Key, FBFSelectionDriverState{Unselected, Key.Elevation});
	}
	// HoveredAndSelected is not Selected either, so an entry in that state loses its hover here
	// and the loss is recorded as a change.
	if (Entry->State != Selected)
	{
		// Recorded before the assignment, while the entry still has its old state.
		Changes.push_back({Key, Entry->State, Selected});
		Entry->State = Selected;
	}
}

std::string ScopeName(std::string_view Operation, std::string_view Event)
{
	std::string Name = "UBFSelectionData::";
	Name.append(Operation).append("::").append(Event);
	return Name;
}
}

UBFSelectionData::UBFSelectionData()
{
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		SelectionIdRegistry = std::make_shared<FBFSelectionIdRegistry>();
	}
}

// Announcing -----------------------------------------------------------------------------------

void UBFSelectionData::BroadcastOrDeferNotice(TBFNamedEvent<>& Event)
{
	if (FBFEventContext* Context = FBFEventContext::GetThreadContext())
	{
		Context->DeferUniqueBroadcast(Event, BFDeferPriority::Notice);
		return;
	}
	Event.GetDelegate().Broadcast();
}

void UBFSelectionData::AnnounceDriverChanges(std::string_view Operation, const FChanges& Changes)
{
	// Moved on before either broadcast, so a listener that compares revisions already sees a new
	// one.
	++DriverRevision;
	{
		// The inner block closes the joined scope before the scope of the detailed event opens.
		const std::string Name = ScopeName(Operation, "OnAnySelectionStateChanged");
		FBFScopedEvent Scope(Name, /*bJoinExisting=*/true);
		OnAnySelectionStateChanged.SetName(Name);
		BroadcastOrDeferNotice(OnAnySelectionStateChanged);
	}
	const std::string Name = ScopeName(Operation, "OnSelectionStateChanged");
	FBFScopedEvent Scope(Name);
	OnSelectionStateChanged.SetName(Name);
	const FChanges Copy = Changes;
	OnSelectionStateChanged.GetDelegate().Broadcast(Copy);
}

void UBFSelectionData::AnnounceProductChange(std::string_view Operation)
{
	// Both events are free of content, so listeners have to read the product map themselves.
	for (TBFNamedEvent<>* Event : {&OnSelectionProductStateChanged, &OnAnySelectionStateChanged})
	{
		const std::string Name =
			ScopeName(Operation, Event == &OnSelectionProductStateChanged ? "OnSelectionProductStateChanged" : "OnAnySelectionStateChanged");
		FBFScopedEvent Scope(Name, /*bJoinExisting=*/true);
		Event->SetName(Name);
		BroadcastOrDeferNotice(*Event);
	}
}

// Driver entries -------------------------------------------------------------------------------

void UBFSelectionData::WriteEntry(const FBFSelectionKey& Key, EBFSelectionState State, std::optional<float> Elevation)
{
	// Adding over a present entry replaces the stored key with the caller's.
	DriverStates.Add(Key, FBFSelectionDriverState{State, Elevation});
}

EBFSelectionState UBFSelectionData::GetState(const FBFSelectionKey& Key) const
{
	const FBFSelectionDriverState* Entry = DriverStates.Find(Key);
	return Entry != nullptr ? Entry->State : Unselected;
}

void UBFSelectionData::AddExtendedKeys(const FBFSelectionKey& Key, FChanges& OutChanges)
{
	std::vector<FBFSelectionKey> Listed;
	Key.GetExtendedKeys(Listed);
	// Guards against a key that is listed twice: only its first occurrence is considered.
	TSet<FBFSelectionKey, DefaultKeyFuncs<FBFSelectionKey>> Seen;
	for (FBFSelectionKey& Extended : Listed)
	{
		bool bAlreadySeen = false;
		Seen.Add(Extended, &bAlreadySeen);
		const EBFSelectionState Previous = GetState(Extended);
		// A key that is already plainly Selected is left alone. One the user chose directly is
		// thus not marked as extended, and RecalculateExtendedSelection will not take it away.
		if (bAlreadySeen || Previous == Selected)
		{
			continue;
		}
		// This mark is how RecalculateExtendedSelection later tells derived entries from chosen
		// ones.
		Extended.bIsExtendedKey = true;
		OutChanges.push_back({Extended, Previous, Selected});
		WriteEntry(Extended, Selected, Extended.Elevation);
	}
}

bool UBFSelectionData::AddSelectedDriverObject(const FBFSelectionKey& Key, bool bWithExtendedKeys)
{
	if (IsKeyFilteredOut(Key))
	{
		return false;
	}
	// Read before WriteEntry, since both the new state and the recorded change depend on the old
	// one.
	const EBFSelectionState Previous = GetState(Key);
	if (IsSelected(Previous))
	{
		return false;
	}
	// The selected states have returned above, so a hovered key keeps its hover: Hovered becomes
	// HoveredAndSelected, and a key without an entry becomes Selected.
	const EBFSelectionState New = Previous == Unselected ? Selected : HoveredAndSelected;
	FChanges Changes{{Key, Previous, New}};
	WriteEntry(Key, New, Key.Elevation);
	if (bWithExtendedKeys)
	{
		AddExtendedKeys(Key, Changes);
	}
	// The key and its extended keys go out in one announcement, after the map holds them all.
	AnnounceDriverChanges("AddSelectedDriverObject", Changes);
	return true;
}

bool UBFSelectionData::AddSelectedDriverObjects(const std::vector<FBFSelectionKey>& Keys)
{
	bool bLast = false;
	for (const FBFSelectionKey& Key : Keys)
	{
		// Each key that becomes selected is announced on its own; SetObjectsSelected makes one
		// announcement for a whole list.
		bLast = AddSelectedDriverObject(Key, /*bWithExtendedKeys=*/false);
	}
	return bLast;
}

void UBFSelectionData::SetObjectsSelected(std::vector<FBFSelectionKey> Keys)
{
	// Filtered before anything is listed, so an entry whose key is now filtered out counts as one
	// of the others and is removed.
	std::erase_if(Keys, [this](const FBFSelectionKey& Key) { return IsKeyFilteredOut(Key); });
	FChanges Changes;
	// Listed by objects and indices alone: an entry that differs from a listed key only in its
	// containers is not one of the others.
	TSet<FBFSelectionKey, DefaultKeyFuncs<FBFSelectionKey>> Listed;
	Listed.Reserve(static_cast<int32>(Keys.size()));
	for (const FBFSelectionKey& Key : Keys)
	{
		Listed.Add(Key);
		SelectEntry(DriverStates, Key, Changes);
	}
	std::vector<FBFSelectionKey> Others;
	// Everything not listed leaves, hovered entries included. With A Selected and B Hovered, a
	// call for A and C records C from Unselected to Selected and B from Hovered to Unselected; A
	// causes no change.
	for (const auto& [StoredKey, Entry] : DriverStates)
	{
		if (!Listed.Contains(StoredKey))
		{
			Changes.push_back({StoredKey, Entry.State, Unselected});
			Others.push_back(StoredKey);
		}
	}
	// Removed in a loop of its own, because the map must not lose entries while it is being
	// walked.
	for (const FBFSelectionKey& Other : Others)
	{
		DriverStates.Remove(Other);
	}
	if (!Changes.empty())
	{
		AnnounceDriverChanges("SetObjectsSelected", Changes);
	}
}

void UBFSelectionData::ChangeObjectsSelected(
	const std::vector<const FBFSelectionKey*>& Added, const std::vector<const FBFSelectionKey*>& Removed)
{
	FChanges Changes;
	// A key has no move: a growing list would copy every key it holds.
	Changes.reserve(Added.size() + Removed.size());
	for (const FBFSelectionKey* Key : Added)
	{
		if (!IsKeyFilteredOut(*Key))
		{
			SelectEntry(DriverStates, *Key, Changes);
		}
	}
	// Removals run after the additions, so a key in both lists ends up removed. They are not
	// filtered, and a key without an entry is skipped without a change.
	for (const FBFSelectionKey* Key : Removed)
	{
		if (const FBFSelectionDriverState* Entry = DriverStates.Find(*Key))
		{
			Changes.push_back({*Key, Entry->State, Unselected});
			DriverStates.Remove(*Key);
		}
	}
	if (!Changes.empty())
	{
		AnnounceDriverChanges("SetObjectsSelected", Changes);
	}
}

void UBFSelectionData::RemoveSelectedObject(const FBFSelectionKey& Key)
{
	// Presence is not checked: a key without an entry is still announced, from Unselected to
	// Unselected. RemoveSelectedKeys and RemoveKeysReferencing therefore test before they call.
	const EBFSelectionState Previous = GetState(Key);
	// Only the selection is taken away from a key that is also hovered: HoveredAndSelected becomes
	// Hovered and the entry stays.
	FChanges Changes{{Key, Previous, Previous == HoveredAndSelected ? Hovered : Unselected}};
	std::vector<FBFSelectionKey> Extended;
	Key.GetExtendedKeys(Extended);
	for (const FBFSelectionKey& ExtendedKey : Extended)
	{
		// Extended keys lose their hover as well, since they go to Unselected whatever state they
		// had.
		Changes.push_back({ExtendedKey, GetState(ExtendedKey), Unselected});
	}
	AnnounceDriverChanges("RemoveSelectedObject", Changes);
	// Applied only now: the listeners above still saw the old states.
	for (const FBFSelectionKeyStateChange& Change : Changes)
	{
		if (Change.NewState == Unselected)
		{
			DriverStates.Remove(Change.Key);
		}
		else
		{
			WriteEntry(Change.Key, Change.NewState, Change.Key.Elevation);
		}
	}
}

void UBFSelectionData::RemoveSelectedKeys(const std::vector<FBFSelectionKey>& Keys)
{
	for (const FBFSelectionKey& Key : Keys)
	{
		// Tested anew for each key, because removing an earlier one may already have taken this
		// one along as its extended key.
		if (IsSelected(GetState(Key)))
		{
			RemoveSelectedObject(Key);
		}
	}
}

void UBFSelectionData::MoveStates(
	std::string_view Operation, EBFSelectionState FromA, EBFSelectionState ToA, EBFSelectionState FromB, EBFSelectionState ToB)
{
	FChanges Changes;
	for (auto& [Key, Entry] : DriverStates)
	{
		// Entries in neither source state are left as they are and not recorded.
		if (Entry.State == FromA || Entry.State == FromB)
		{
			const EBFSelectionState New = Entry.State == FromA ? ToA : ToB;
			Changes.push_back({Key, Entry.State, New});
			// Only the state is written here. The entry itself stays in the map, which keeps the
			// walk valid and lets listeners find it as Unselected.
			Entry.State = New;
		}
	}
	if (Changes.empty())
	{
		return;
	}
	AnnounceDriverChanges(Operation, Changes);
	for (const FBFSelectionKeyStateChange& Change : Changes)
	{
		// Looked up again instead of relying on the recorded change: a listener may have removed
		// the entry or given it a new state, and then it must not be dropped.
		if (const FBFSelectionDriverState* Entry = DriverStates.Find(Change.Key); Entry != nullptr && Entry->State == Unselected)
		{
			DriverStates.Remove(Change.Key);
		}
	}
}

void UBFSelectionData::ClearDriverSelection()
{
	// For example, with A Selected, B HoveredAndSelected and C Hovered, A leaves the map, B
	// becomes Hovered and C is untouched.
	MoveStates("ClearDriverSelection", Selected, Unselected, HoveredAndSelected, Hovered);
}

void UBFSelectionData::ClearHoveredObjects()
{
	// The mirror of ClearDriverSelection: a key that is only hovered leaves, and one that is also
	// selected stays as Selected.
	MoveStates("ClearHoveredObjects", Hovered, Unselected, HoveredAndSelected, Selected);
}

void UBFSelectionData::SetHoveredObject(const FBFSelectionKey& Key)
{
	const FBFSelectionDriverState* Entry = DriverStates.Find(Key);
	// Both states are worked out before the clearing below, which can remove the entry and leave
	// the pointer dangling.
	const EBFSelectionState Previous = Entry != nullptr ? Entry->State : Unselected;
	const EBFSelectionState New = Entry != nullptr && IsSelected(Entry->State) ? HoveredAndSelected : Hovered;
	// The same key at another elevation is not a repeat. Going from 2.0 to 3.0 on a hovered key
	// first announces Hovered to Unselected through the clearing, then Hovered to Hovered with the
	// new elevation stored.
	if (Entry != nullptr && Entry->State == New && SameElevation(Entry->Elevation, Key.Elevation))
	{
		return;
	}
	ClearHoveredObjects();
	WriteEntry(Key, New, Key.Elevation);
	AnnounceDriverChanges("SetHoveredObject", {{Key, Previous, New}});
}

void UBFSelectionData::RecalculateExtendedSelection()
{
	// The old extended keys are remembered and removed first, so that only keys selected in their
	// own right are left to derive from.
	TSet<FBFSelectionKey, FBFSelectionDriverKeySetFuncs> OldExtended;
	for (const auto& [Key, Entry] : DriverStates)
	{
		if (IsSelected(Entry.State) && Key.bIsExtendedKey)
		{
			OldExtended.Add(Key);
		}
	}
	for (const FBFSelectionKey& Key : OldExtended)
	{
		DriverStates.Remove(Key);
	}
	// Copied out of the map, because AddExtendedKeys writes to it while this list is walked.
	std::vector<FBFSelectionKey> StillSelected;
	for (const auto& [Key, Entry] : DriverStates)
	{
		if (IsSelected(Entry.State))
		{
			StillSelected.push_back(Key);
		}
	}
	TSet<FBFSelectionKey, FBFSelectionDriverKeySetFuncs> NewExtended;
	for (const FBFSelectionKey& Key : StillSelected)
	{
		// These lists only feed NewExtended. Announcing them would report keys as new that were
		// merely removed and put back by this function.
		FChanges Unannounced;
		AddExtendedKeys(Key, Unannounced);
		for (const FBFSelectionKeyStateChange& Change : Unannounced)
		{
			NewExtended.Add(Change.Key);
		}
	}
	// Only the difference is announced: with A and B before and B and C after, C becomes selected,
	// A becomes unselected and B is not mentioned.
	FChanges Changes;
	for (const FBFSelectionKey& Key : NewExtended)
	{
		if (!OldExtended.Contains(Key))
		{
			Changes.push_back({Key, Unselected, Selected});
		}
	}
	for (const FBFSelectionKey& Key : OldExtended)
	{
		if (!NewExtended.Contains(Key))
		{
			Changes.push_back({Key, Selected, Unselected});
		}
	}
	if (!Changes.empty())
	{
		AnnounceDriverChanges("RecalculateExtendedSelection", Changes);
	}
}

void UBFSelectionData::RebroadcastSelectionState()
{
	FChanges Changes;
	Changes.reserve(static_cast<std::size_t>(DriverStates.Num()));
	for (const auto& [Key, Entry] : DriverStates)
	{
		// Old and new state are equal, so listeners can take in the present state without a real
		// change. The announcement goes out even for an empty map, with an empty list.
		Changes.push_back({Key, Entry.State, Entry.State});
	}
	AnnounceDriverChanges("RebroadcastSelectionState", Changes);
}

void UBFSelectionData::RemoveKeysReferencing(UObject* Object)
{
	// Gathered first, since RemoveSelectedObject changes the map.
	TSet<FBFSelectionKey, FBFSelectionDriverKeySetFuncs> Referencing;
	for (const auto& [Key, Entry] : DriverStates)
	{
		const bool bInHierarchy = std::find(Key.ParentHierarchy.begin(), Key.ParentHierarchy.end(), Object) != Key.ParentHierarchy.end();
		const auto Is = [Object](const TObjectPtr<UBFBaseDataObject>& Part) { return Part != nullptr && static_cast<UObject*>(Part.Get()) == Object; };
		if (Is(Key.MainObject) || Is(Key.SubObject1) || Is(Key.SubObject2) || bInHierarchy)
		{
			Referencing.Add(Key);
		}
	}
	for (const FBFSelectionKey& Key : Referencing)
	{
		// An earlier removal may have taken this key along as an extended key; without the test it
		// would be announced a second time.
		if (DriverStates.Contains(Key))
		{
			RemoveSelectedObject(Key);
		}
	}
}

void UBFSelectionData::SelectHoveredObject(EBFSelectionMode Mode)
{
	// With several keys hovered there is no single one to act on, so nothing is selected or
	// cleared.
	if (bHoverSuspended || GetHoveredCount() > 1)
	{
		return;
	}
	FBFSelectionKey HoveredKey;
	if (!GetFirstHoveredKey(HoveredKey))
	{
		// Acting on empty space clears the selection in exclusive mode only; the additive and
		// toggle modes keep it.
		if (Mode == EBFSelectionMode::Exclusive)
		{
			ClearDriverSelection();
		}
		return;
	}
	const bool bSelected = IsSelected(GetState(HoveredKey));
	const bool bProductSelection = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductSelection);
	switch (Mode)
	{
	case EBFSelectionMode::Exclusive:
		// A key that is already selected leaves the whole selection as it is, including the other
		// selected keys.
		if (bSelected)
		{
			return;
		}
		// Clearing leaves the hovered key in place, as it is only Hovered. Adding it then makes it
		// HoveredAndSelected, so the hover survives the selection.
		ClearDriverSelection();
		AddSelectedDriverObject(HoveredKey, /*bWithExtendedKeys=*/true);
		if (bProductSelection)
		{
			ClearProductSelection();
		}
		return;
	case EBFSelectionMode::Additive:
		AddSelectedDriverObject(HoveredKey, /*bWithExtendedKeys=*/true);
		if (bProductSelection)
		{
			ClearProductSelection();
		}
		return;
	case EBFSelectionMode::Toggle:
		if (bSelected)
		{
			RemoveSelectedObject(HoveredKey);
		}
		else
		{
			AddSelectedDriverObject(HoveredKey, /*bWithExtendedKeys=*/true);
		}
		return;
	}
}

// Products -------------------------------------------------------------------------------------

bool UBFSelectionData::AddSelectedProductObject(const FBFProductInstanceKey& Key)
{
	const EBFSelectionState* State = ProductStates.Find(Key);
	if (State != nullptr && IsSelected(*State))
	{
		return false;
	}
	// The selected states have returned above, so an entry found here is a hovered one and keeps
	// its hover.
	ProductStates.Add(Key, State == nullptr ? Selected : HoveredAndSelected);
	AnnounceProductChange("AddSelectedProductObject");
	return true;
}

void UBFSelectionData::SetHoveredProduct(const FBFProductInstanceKey& Key)
{
	// A product that is already hovered returns early, so repeated traces over it announce
	// nothing.
	if (const EBFSelectionState* State = ProductStates.Find(Key); State != nullptr && IsHovered(*State))
	{
		return;
	}
	ClearHoveredProducts();
	// Looked up again, because the clearing above may have removed entries and runs listeners.
	const EBFSelectionState* State = ProductStates.Find(Key);
	ProductStates.Add(Key, State != nullptr && *State == Selected ? HoveredAndSelected : Hovered);
	AnnounceProductChange("SetHoveredProduct");
}

void UBFSelectionData::MoveProductStates(
	std::string_view Operation, EBFSelectionState FromA, EBFSelectionState ToA, EBFSelectionState FromB, EBFSelectionState ToB)
{
	bool bChanged = false;
	for (auto& [Key, State] : ProductStates)
	{
		if (State == FromA || State == FromB)
		{
			// The right side is evaluated before the assignment, so the test still sees the old
			// state.
			State = State == FromA ? ToA : ToB;
			bChanged = true;
		}
	}
	if (!bChanged)
	{
		return;
	}
	AnnounceProductChange(Operation);
	// Collected first and removed in a second loop, as the map must not shrink while it is walked.
	// The listeners above could still find these entries as Unselected.
	std::vector<FBFProductInstanceKey> Unselect;
	for (const auto& [Key, State] : ProductStates)
	{
		if (State == Unselected)
		{
			Unselect.push_back(Key);
		}
	}
	for (const FBFProductInstanceKey& Key : Unselect)
	{
		ProductStates.Remove(Key);
	}
}

void UBFSelectionData::ClearHoveredProducts()
{
	MoveProductStates("ClearHoveredProducts", Hovered, Unselected, HoveredAndSelected, Selected);
}

void UBFSelectionData::ClearProductSelection()
{
	MoveProductStates("ClearProductSelection", Selected, Unselected, HoveredAndSelected, Hovered);
}

void UBFSelectionData::SetProductSelectionKeys(const TSet<FBFProductInstanceKey>& SelectedKeys, const TSet<FBFProductInstanceKey>& HoveredKeys)
{
	// Taken before the map is emptied, and only for the keys passed in; a key not found here
	// counts as Unselected before.
	TMap<FBFProductInstanceKey, EBFSelectionState> Old;
	for (const TSet<FBFProductInstanceKey>* Keys : {&SelectedKeys, &HoveredKeys})
	{
		for (const FBFProductInstanceKey& Key : *Keys)
		{
			if (const EBFSelectionState* State = ProductStates.Find(Key))
			{
				Old.Add(Key, *State);
			}
		}
	}
	ProductStates.Empty();
	for (const FBFProductInstanceKey& Key : SelectedKeys)
	{
		ProductStates.Add(Key, Selected);
	}
	// Must follow the loop over the selected keys: a key in both sets is found here and becomes
	// HoveredAndSelected.
	for (const FBFProductInstanceKey& Key : HoveredKeys)
	{
		ProductStates.Add(Key, ProductStates.Contains(Key) ? HoveredAndSelected : Hovered);
	}
	bool bChanged = false;
	for (const auto& [Key, State] : ProductStates)
	{
		const EBFSelectionState* Before = Old.Find(Key);
		bChanged |= State != (Before != nullptr ? *Before : Unselected);
	}
	if (bChanged)
	{
		AnnounceProductChange("SetProductSelectionKeys");
	}
}

void UBFSelectionData::SelectHoveredProduct(EBFSelectionMode Mode)
{
	// The same rule as for driver keys: more than one hovered product selects nothing.
	if (bHoverSuspended || GetHoveredProductCount() > 1)
	{
		return;
	}
	FBFProductInstanceKey HoveredKey;
	if (!GetFirstHoveredProductKey(HoveredKey))
	{
		if (Mode == EBFSelectionMode::Exclusive)
		{
			ClearProductSelection();
		}
		return;
	}
	if (Mode == EBFSelectionMode::Exclusive)
	{
		// An already selected product keeps the whole selection; otherwise the others are cleared
		// first, which does not touch the hover of this one.
		if (!IsSelected(ProductStates.FindRef(HoveredKey)))
		{
			ClearProductSelection();
			AddSelectedProductObject(HoveredKey);
		}
	}
	else if (Mode == EBFSelectionMode::Additive)
	{
		AddSelectedProductObject(HoveredKey);
	}
}

// Garbage collection ---------------------------------------------------------------------------

void UBFSelectionData::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	const UBFSelectionData* This = static_cast<UBFSelectionData*>(InThis);
	// The driver map is not among the properties registered below, so the collector learns of the
	// objects in its keys only here. An object held by nothing else would otherwise be collected
	// and leave its key with a dangling pointer.
	for (const auto& [Key, Entry] : This->DriverStates)
	{
		for (const UObject* Object : {static_cast<const UObject*>(Key.MainObject.Get()), static_cast<const UObject*>(Key.SubObject1.Get()),
				 static_cast<const UObject*>(Key.SubObject2.Get())})
		{
			// Sub-objects and parents can be null, and only set ones are reported.
			if (Object != nullptr)
			{
				Collector.HandleStableReference(Object, InThis);
			}
		}
		for (const TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
		{
			if (Parent != nullptr)
			{
				Collector.HandleStableReference(Parent.Get(), InThis);
			}
		}
	}
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_CLASS(UBFSelectionData, "/Script/Brackenfold")
{
	// A new member that holds objects needs an entry here or a report in AddReferencedObjects to
	// keep them alive.
	Class.Property("CurrentSelectionCandidateIndex", &ThisClass::CurrentSelectionCandidateIndex);
	Class.Property("HoveredInferenceable", &ThisClass::HoveredInferenceable);
	Class.Property("Clipboard", &ThisClass::Clipboard);
}
