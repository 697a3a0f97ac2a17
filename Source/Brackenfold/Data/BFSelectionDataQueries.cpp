// The selection data's queries, its filter, and what it does when the project, the visibility or
// the focus changes.
#include "Source/Brackenfold/Data/BFSelectionData.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Utils/BFSelectionUtils.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"

#include <algorithm>

namespace
{
using enum EBFSelectionState;

using BFSelectionStates::IsHovered;
using BFSelectionStates::IsSelected;

// The unit vector from one point to another; (0, 0) for points too close to give a direction.
FVector2D DirectionBetween(const FVector2D& From, const FVector2D& To)
{
	// The threshold applies to the squared length, so points 1e-4 or less apart give no direction:
	// a gap of 0.00005 squares to 2.5e-9 and yields (0, 0), while (0, 0) to (3, 4) yields (0.6,
	// 0.8).
	const FVector2D Delta = To - From;
	return Delta.SizeSquared() > 1e-8 ? Delta.GetSafeNormal() : FVector2D(0.0, 0.0);
}

// The segment between a key's two nodes; false when either is not node data.
bool MakeKeySegment(const FBFSelectionKey& Key, FVector2D& OutStart, FVector2D& OutEnd)
{
	// Cast gives null for a null object as well as for another class, so a key with an empty
	// sub-object fails here too. The outputs are written only on success.
	const UBFNodeData* First = Cast<UBFNodeData>(Key.SubObject1.Get());
	const UBFNodeData* Second = Cast<UBFNodeData>(Key.SubObject2.Get());
	if (First == nullptr || Second == nullptr)
	{
		return false;
	}
	OutStart = First->GetNodeCoords();
	OutEnd = Second->GetNodeCoords();
	return true;
}

// A data object of the new project under the old one's GUID, or null.
UBFBaseDataObject* FindInProject(const UBFProjectData* Project, const UObject* Object)
{
	// The project must not be null once the object casts; ConvertSelectionForNewProject returns
	// early to keep that rule.
	const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object);
	return DataObject != nullptr ? Project->FindObjectByGuid(DataObject->GetObjectId()) : nullptr;
}
}

std::vector<FBFSelectionKey> UBFSelectionData::GetSelectedKeys() const
{
	return GetSelectedKeysMatching([](const FBFSelectionKey&, EBFSelectionState State) { return IsSelected(State); });
}

int32 UBFSelectionData::GetSelectedKeyCount() const
{
	return static_cast<int32>(std::count_if(DriverStates.begin(), DriverStates.end(), [](const auto& Pair) { return IsSelected(Pair.Value.State); }));
}

// The predicate is called only for entries that are already selected, so it can narrow the
// selection but never widen it. The keys come in the map's iteration order.
std::vector<FBFSelectionKey> UBFSelectionData::GetSelectedKeysMatching(const FKeyStatePredicate& Predicate) const
{
	std::vector<FBFSelectionKey> Keys;
	for (const auto& [Key, Entry] : DriverStates)
	{
		if (IsSelected(Entry.State) && Predicate(Key, Entry.State))
		{
			Keys.push_back(Key);
		}
	}
	return Keys;
}

std::vector<FBFSelectionKey> UBFSelectionData::GetSelectedKeysInFocus(const FBFVisibilityState& VisibilityState, const FBFFocusChain& FocusChain) const
{
	// The set's key functions decide which keys count as equal, so a linked key that is also
	// selected appears once in the result.
	TSet<FBFSelectionKey, FBFSelectionDriverKeySetFuncs> Keys;
	const std::vector<FBFSelectionKey> Selected = GetSelectedKeys();
	for (const FBFSelectionKey& Key : Selected)
	{
		Keys.Add(Key);
	}
	// The focus chain and visibility state matter only in this mode. Links are taken from the
	// selected keys alone and not from the keys they bring in, so the expansion goes one step and
	// does not follow chains of links.
	if (bFuseMode)
	{
		std::vector<FBFSelectionKey> Related;
		for (const FBFSelectionKey& Key : Selected)
		{
			const std::vector<FBFSelectionKey> Linked = BFSelectionKeys::GetLinkedKeys(Key, FocusChain, VisibilityState);
			Related.insert(Related.end(), Linked.begin(), Linked.end());
		}
		for (const FBFSelectionKey& Key : Related)
		{
			Keys.Add(Key);
		}
	}
	return std::vector<FBFSelectionKey>(Keys.begin(), Keys.end());
}

bool UBFSelectionData::GetFirstHoveredKey(FBFSelectionKey& OutKey) const
{
	// First means first in map order, not the most recently hovered. The output key is left
	// untouched when nothing is hovered.
	for (const auto& [Key, Entry] : DriverStates)
	{
		if (IsHovered(Entry.State))
		{
			OutKey = Key;
			return true;
		}
	}
	return false;
}

int32 UBFSelectionData::GetHoveredCount(const FBFSelectionKeyFilterSet* FilterSet) const
{
	int32 Count = 0;
	for (const auto& [Key, Entry] : DriverStates)
	{
		// The condition adds 1 or 0. The null test comes first so that a caller without a filter
		// counts every hovered entry; with three hovered keys, one of them filtered out, the count
		// is 2.
		Count += IsHovered(Entry.State) && (FilterSet == nullptr || !FilterSet->IsFilteredOut(Key));
	}
	return Count;
}

TSet<FBFProductInstanceKey> UBFSelectionData::GetSelectedProductKeys() const
{
	TSet<FBFProductInstanceKey> Keys;
	for (const auto& [Key, State] : ProductStates)
	{
		if (IsSelected(State))
		{
			Keys.Add(Key);
		}
	}
	return Keys;
}

TSet<FBFProductInstanceKey> UBFSelectionData::GetHoveredProductKeys() const
{
	TSet<FBFProductInstanceKey> Keys;
	for (const auto& [Key, State] : ProductStates)
	{
		// Tests for the Hovered state itself rather than through IsHovered, so the size of this
		// set need not equal GetHoveredProductCount.
		if (State == Hovered)
		{
			Keys.Add(Key);
		}
	}
	return Keys;
}

bool UBFSelectionData::GetFirstHoveredProductKey(FBFProductInstanceKey& OutKey) const
{
	for (const auto& [Key, State] : ProductStates)
	{
		if (IsHovered(State))
		{
			OutKey = Key;
			return true;
		}
	}
	return false;
}

int32 UBFSelectionData::GetHoveredProductCount() const
{
	return static_cast<int32>(std::count_if(ProductStates.begin(), ProductStates.end(), [](const auto& Pair) { return IsHovered(Pair.Value); }));
}

bool UBFSelectionData::CanShowSnapIndicator() const
{
	if (bToolIdle)
	{
		return false;
	}
	// Without the flag the selection is irrelevant; with it, a single selected driver entry is
	// enough to hide the indicator.
	return !bSnapOnlyWithoutSelection || GetSelectedKeyCount() == 0;
}

// Filtering ------------------------------------------------------------------------------------

bool UBFSelectionData::IsKeyFilteredOut(const FBFSelectionKey& Key) const
{
	// Objects that cannot be edited are out whatever the filter allows.
	// HandleVisibilitySettingsChanged applies the same test to the same two objects, so a change
	// here belongs there too.
	if (!FBFVisibilityManager::AreObjectsEditable({Key.MainObject.Get(), Key.SubObject1.Get()}))
	{
		return true;
	}
	return SelectionFilter.IsFilteredOut(Key);
}

void UBFSelectionData::AddIgnoredObject(UObject* Object)
{
	SelectionFilter.IgnoredObjects.Add(Object);
}

void UBFSelectionData::RemoveIgnoredObject(UObject* Object)
{
	SelectionFilter.IgnoredObjects.Remove(Object);
}

// Adds the sub-objects of the selected keys but not their main objects, and returns by how much
// the ignored objects grew. Keys without a main object are passed over.
int32 UBFSelectionData::IgnoreSelectedSubObjects()
{
	const int32 Before = SelectionFilter.IgnoredObjects.Num();
	for (const auto& [Key, Entry] : DriverStates)
	{
		if (!IsSelected(Entry.State) || Key.MainObject == nullptr)
		{
			continue;
		}
		for (UObject* SubObject : {static_cast<UObject*>(Key.SubObject1.Get()), static_cast<UObject*>(Key.SubObject2.Get())})
		{
			if (SubObject != nullptr)
			{
				SelectionFilter.IgnoredObjects.Add(SubObject);
			}
		}
	}
	return SelectionFilter.IgnoredObjects.Num() - Before;
}

// Empties only the ignored objects and keeps the allowed kinds; ClearIgnoredObjects replaces the
// whole filter, so the allowed kinds are reset with it.
void UBFSelectionData::ResetIgnoredObjects()
{
	SelectionFilter.IgnoredObjects.Empty();
}

void UBFSelectionData::ClearIgnoredObjects()
{
	SelectionFilter = FBFSelectionKeyFilterSet();
}

void UBFSelectionData::ClearAllIgnoredObjects()
{
	SelectionFilter = FBFSelectionKeyFilterSet();
	SecondaryFilter = FBFSelectionKeyFilterSet();
}

void UBFSelectionData::RestrictSecondaryFilterToNodes()
{
	std::vector<FBFSelectionKeyClassFilter> Kinds;
	BFSelectionUtils::AddNodeKeyKind(Kinds);
	// The helper appends to a list, hence the temporary one; front() relies on it having added at
	// least one kind.
	SecondaryFilter.AllowedKinds.Add(Kinds.front());
}

void UBFSelectionData::RestrictToEndPoints()
{
	std::vector<FBFSelectionKeyClassFilter> Kinds;
	BFSelectionUtils::AddNodeKeyKind(Kinds);
	BFSelectionUtils::AddEdgeKeyKind(Kinds);
	UBFToolsManagerComponent* Tools = GetToolsManager();
	for (FBFSelectionKeyClassFilter& Kind : Kinds)
	{
		Kind.bIgnoreReferenceLevels = false;
		SelectionFilter.AllowedKinds.Add(Kind);
		// The mode is reset only after the kind has gone into the selection filter, so that filter
		// keeps the mode the helper gave it and only the tools' snappable filter gets 0. Swapping
		// the two steps would change the selection filter as well.
		Kind.Mode = 0;
		if (Tools != nullptr)
		{
			Tools->SnappableFilters.AllowedKinds.Add(Kind);
		}
	}
}

UBFToolsManagerComponent* UBFSelectionData::GetToolsManager() const
{
	// The tools component is found as this object's outer, so the result is null under any other
	// outer and callers have to test it.
	return Cast<UBFToolsManagerComponent>(GetOuter());
}

// Project, visibility and focus ----------------------------------------------------------------

void UBFSelectionData::ConvertSelectionForNewProject(UBFProjectData* NewProject)
{
	// The old map is moved out first, so the entries written below land in an empty map and cannot
	// mix with keys of the old project. The revision rises even when there is no new project and
	// the selection simply ends up empty.
	const FDriverStateMap Previous = std::exchange(DriverStates, {});
	++DriverRevision;
	if (NewProject == nullptr)
	{
		return;
	}
	for (const auto& [OldKey, Entry] : Previous)
	{
		FBFSelectionKey Key = OldKey;
		Key.MainObject = FindInProject(NewProject, OldKey.MainObject.Get());
		if (Key.MainObject == nullptr)
		{
			continue;
		}
		// Only a missing main object drops the entry. A sub-object or parent without a counterpart
		// becomes null in the new key, while state and elevation are carried over.
		Key.SubObject1 = FindInProject(NewProject, OldKey.SubObject1.Get());
		Key.SubObject2 = FindInProject(NewProject, OldKey.SubObject2.Get());
		for (TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
		{
			Parent = FindInProject(NewProject, Parent.Get());
		}
		WriteEntry(Key, Entry.State, Entry.Elevation);
	}
}

void UBFSelectionData::HandleVisibilitySettingsChanged()
{
	// The keys are collected first because removing an entry while iterating over the map would
	// disturb the iteration. The second loop looks each key up again in case an earlier removal
	// took it out too.
	std::vector<FBFSelectionKey> NotEditable;
	for (const auto& [Key, Entry] : DriverStates)
	{
		if (!FBFVisibilityManager::AreObjectsEditable({Key.MainObject.Get(), Key.SubObject1.Get()}))
		{
			NotEditable.push_back(Key);
		}
	}
	for (const FBFSelectionKey& Key : NotEditable)
	{
		if (DriverStates.Contains(Key))
		{
			RemoveSelectedObject(Key);
		}
	}
}

void UBFSelectionData::HandleFocusChanged()
{
	// An empty selection is left alone, so a focus change does not run the clearing for nothing.
	if (DriverStates.Num() > 0)
	{
		ClearDriverSelection();
	}
}

FPlane UBFSelectionData::GetSelectionPlane() const
{
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	const UBFDesignCanvas* Canvas = ToolsManager != nullptr ? ToolsManager->GetActiveCanvas() : nullptr;
	// A horizontal plane facing up, with the height as its fourth component: a canvas value of 50
	// gives the plane z = 50. Without a tools component or an active canvas it lies at z = 0.
	return FPlane(0.0, 0.0, 1.0, Canvas != nullptr ? Canvas->CanvasSelectionPlaneZ : 0.0f);
}

std::vector<FVector2D> UBFSelectionData::GetSelectionDirections() const
{
	const std::vector<FBFSelectionKey> Keys = GetSelectedKeys();
	// The emptiness test also protects the front() call below. Since the edges must be collinear
	// to get further, the first key can stand for all of them.
	if (Keys.empty() || !BFEdgeUtils::AreEdgesCollinear(Keys, &MakeKeySegment))
	{
		return {};
	}
	const FBFSelectionKey& First = Keys.front();
	if (const UBFNodeData* End = Cast<UBFNodeData>(First.SubObject2.Get()))
	{
		// A second sub-object marks the key as an edge, which gives one direction from start to
		// end. If the start is not a node, the origin takes its place.
		const UBFNodeData* Start = Cast<UBFNodeData>(First.SubObject1.Get());
		return {DirectionBetween(Start != nullptr ? Start->GetNodeCoords() : FVector2D(0.0, 0.0), End->GetNodeCoords())};
	}
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(First.MainObject.Get());
	if (Polyline == nullptr || Cast<IBFHasSpatialData>(First.MainObject.Get()) == nullptr)
	{
		return {};
	}
	const std::vector<TObjectPtr<UBFNodeData>>& Nodes = Polyline->GetNodes();
	const UObject* CornerNode = First.SubObject1.Get();
	// Without a second sub-object the key is read as a corner, and its node is looked up in the
	// polyline by identity, not by position. The null test keeps an empty sub-object from matching
	// an empty node entry.
	const auto Corner = std::find_if(Nodes.begin(), Nodes.end(), [CornerNode](const TObjectPtr<UBFNodeData>& Node) {
		return CornerNode != nullptr && static_cast<const UObject*>(Node.Get()) == CornerNode;
	});
	if (Corner == Nodes.end() || Nodes.size() < 2)
	{
		return {};
	}
	const std::size_t Index = static_cast<std::size_t>(Corner - Nodes.begin());
	// Neighbours wrap around the ends; adding the size before subtracting 1 keeps the unsigned
	// index from underflowing. With four nodes and index 0, the previous is (0 + 4 - 1) % 4 = 3
	// and the next is 1.
	const UBFNodeData* Previous = Nodes[(Index + Nodes.size() - 1) % Nodes.size()];
	const UBFNodeData* Next = Nodes[(Index + 1) % Nodes.size()];
	std::vector<FVector2D> Directions;
	for (const UBFNodeData* Neighbour : {Previous, Next})
	{
		if (Neighbour != nullptr)
		{
			// Both directions point from the neighbour towards the corner, so the two edges at a
			// corner give up to two results, previous first.
			Directions.push_back(DirectionBetween(Neighbour->GetNodeCoords(), (*Corner)->GetNodeCoords()));
		}
	}
	return Directions;
}
