// The current selection in the shared document: its change path, its outgoing change and the
// applier of the page's selection.
#include "Source/Brackenfold/Data/BFCurrentSelection.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFCrdtPathParts.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>
#include <optional>

namespace
{
// A resolved key with the focus it was found in; an empty chain fits every focus.
struct FSelectionRecord
{
	FBFSelectionKey Key;
	FBFFocusChain Chain;
};

// The focus in which a gathered key lives: the focusable containers of its parent hierarchy,
// which runs from the key outwards, root first.
FBFFocusChain FocusChainOf(const FBFSelectionKey& Key)
{
	FBFFocusChain Chain;
	// Walking backwards puts the outermost container first. For a hierarchy of A, B, C from the
	// key outwards, with A and C focusable, the chain is C, A.
	for (auto It = Key.ParentHierarchy.rbegin(); It != Key.ParentHierarchy.rend(); ++It)
	{
		if (const UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(It->Get()))
		{
			Chain.Entries.emplace_back(Focusable->GetObjectId());
		}
	}
	return Chain;
}

bool Contains(const std::vector<TObjectPtr<UObject>>& Hierarchy, const UObject* Object)
{
	return std::any_of(Hierarchy.begin(), Hierarchy.end(), [Object](const TObjectPtr<UObject>& Entry) { return Entry.Get() == Object; });
}

// Every focused object lies in the key's hierarchy, and the hierarchy holds no other focusable.
bool FitsFocus(const FBFSelectionKey& Key, const std::vector<UBFBaseDataObject*>& Focused)
{
	// With nothing focused this holds for every key, and the count below then admits just the keys
	// whose hierarchy has no focusable. The order of the focused objects is not compared.
	const bool bAllIn = std::all_of(Focused.begin(), Focused.end(), [&Key](const UBFBaseDataObject* Object) { return Contains(Key.ParentHierarchy, Object); });
	const auto NumFocusables = std::count_if(Key.ParentHierarchy.begin(), Key.ParentHierarchy.end(),
		[](const TObjectPtr<UObject>& Entry) { return Cast<UBFFocusableDataObject>(Entry.Get()) != nullptr; });
	return bAllIn && NumFocusables == static_cast<std::ptrdiff_t>(Focused.size());
}

// The parent hierarchy is left out, so one document key can match several candidates that show the
// same objects in different places.
bool SameObjects(const FBFSelectionKey& A, const FBFSelectionKey& B)
{
	return A.MainObject == B.MainObject && A.SubObject1 == B.SubObject1 && A.SubObject2 == B.SubObject2;
}

TSet<FBFProductInstanceKey> ResolveProductKeys(const std::vector<std::shared_ptr<BFSchema::productInstanceKey>>& Keys, const UBFProjectData& Project)
{
	TSet<FBFProductInstanceKey> Result;
	for (const std::shared_ptr<BFSchema::productInstanceKey>& Key : Keys)
	{
		// A key needs both ids valid, since the level is looked up first and the instance only
		// within that level's calculated plan. Whatever fails to resolve is skipped without
		// stopping the rest.
		if (Key == nullptr || !Key->Instance.Target.IsValid() || !Key->Level.Target.IsValid())
		{
			continue;
		}
		const UBFLevelData* Level = Project.FindObjectByGuid<UBFLevelData>(Key->Level.Target);
		UBFCalculatedStructuralPlan* Plan = Level != nullptr ? Level->CalculatedStructuralPlan.Get() : nullptr;
		const FBFProductInstance* Instance = Plan != nullptr ? Plan->Instances.Get(Key->Instance.Target) : nullptr;
		if (Instance != nullptr)
		{
			// The key is built from the ids stored in the instance and not from the document's.
			// The set folds repeated keys into one.
			Result.Add(FBFProductInstanceKey{Instance->InstanceId, Instance->LevelId});
		}
	}
	return Result;
}

// Resolves the document's selected drivers, moves the focus when none of them fits the current
// one, and selects those that fit the focus then; the selected keys.
std::vector<FBFSelectionKey> SelectDrivers(const UBFCurrentSelection& Current, const std::vector<std::shared_ptr<BFSchema::selectionKey>>& Keys,
	UBFProjectData& Project, UBFFocusManager& Focus, UBFSelectionData& Selection)
{
	FBFFocusChain FocusChain = Focus.GetFocusChain(&Project);
	std::vector<FSelectionRecord> Records;
	// Set once any key can be selected without moving the focus; a single such key is enough to
	// keep the focus where it is.
	bool bExact = false;
	// Gathered at the first key that names a sub-object and reused for the later ones, so a
	// selection of whole objects never pays for it. The focus does not move during the loop, so
	// the set stays current.
	std::optional<TSet<FBFSelectionKey>> InFocus;
	for (const std::shared_ptr<BFSchema::selectionKey>& SchemaKey : Keys)
	{
		FBFWeakRefSelectionKey Weak;
		Weak.SetFromSchema(SchemaKey);
		const FBFSelectionKey Key = Weak.ResolveKey(&Project).Key;
		if (Key.MainObject == nullptr)
		{
			continue;
		}
		// A key for a whole object is made by the object itself, without a search through the
		// candidates. Its chain stays empty, so the filter at the end keeps it in any focus.
		if (Key.SubObject1 == nullptr && Key.SubObject2 == nullptr)
		{
			IBFSelectableData* Selectable = Cast<IBFSelectableData>(Key.MainObject.Get());
			FBFSelectionKey Made;
			if (Selectable != nullptr && Selectable->MakeSelectionKeyFor(Key.MainObject.Get(), Made))
			{
				Records.push_back({Made, FBFFocusChain()});
				bExact = true;
			}
			continue;
		}
		if (!InFocus)
		{
			InFocus = Current.GetSelectableKeysInFocus();
		}
		// These point into InFocus, which is not changed after it is gathered, so they stay valid.
		std::vector<const FBFSelectionKey*> Matches;
		for (const FBFSelectionKey& Candidate : *InFocus)
		{
			if (SameObjects(Candidate, Key))
			{
				Matches.push_back(&Candidate);
			}
		}
		if (Matches.empty())
		{
			continue;
		}
		const std::vector<UBFBaseDataObject*> Focused = FocusChain.GetFocusables(&Project);
		const auto Fitting = std::find_if(Matches.begin(), Matches.end(), [&Focused](const FBFSelectionKey* Match) { return FitsFocus(*Match, Focused); });
		// A match in the present focus wins over the others. Failing that, the first match is
		// recorded with the focus it was found in, as a possible target for the move below.
		if (Fitting != Matches.end())
		{
			Records.push_back({**Fitting, FocusChain});
			bExact = true;
		}
		else
		{
			Records.push_back({*Matches.front(), FocusChainOf(*Matches.front())});
		}
	}
	if (Records.empty())
	{
		return {};
	}
	// The first record decides the new focus. With records in chains X, Y and X, the focus moves
	// to X, the first and third are selected and the second is dropped.
	if (!bExact)
	{
		std::vector<UBFFocusableDataObject*> Focusables;
		for (UBFBaseDataObject* Object : Records.front().Chain.GetFocusables(&Project))
		{
			if (UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Object))
			{
				Focusables.push_back(Focusable);
			}
		}
		Focus.SetNewFocusChain(&Project, std::move(Focusables));
		// Read again because the filter below compares with the chain the focus manager now
		// reports, which need not be the one requested.
		FocusChain = Focus.GetFocusChain(&Project);
	}
	std::vector<FBFSelectionKey> Selected;
	for (const FSelectionRecord& Record : Records)
	{
		// If one record fitted, the focus was not moved, so records from other focuses fall out
		// here. The result can therefore be shorter than the list of resolved keys.
		if (Record.Chain.Entries.empty() || Record.Chain.Equals(FocusChain))
		{
			Selected.push_back(Record.Key);
		}
	}
	Selection.SetObjectsSelected(Selected);
	return Selected;
}
}

void UBFCurrentSelection::UpdateFromCrdt(std::shared_ptr<BFSchema::selectionState> State, std::vector<FBFCrdtPathSegment> RelativeSegments)
{
	(void)RelativeSegments;
	if (State != nullptr)
	{
		ApplyCrdtSelection(*State);
	}
}

void UBFCurrentSelection::ApplyCrdtSelection(const BFSchema::selectionState& State)
{
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	UBFToolsManagerComponent* Tools = Owner != nullptr ? Owner->GetToolsManager() : nullptr;
	UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	UBFFocusManager* Focus = Owner != nullptr ? Owner->GetFocusManager() : nullptr;
	// Checked before anything is cleared, so a missing part leaves the present selection as it
	// was.
	if (Project == nullptr || Selection == nullptr || Focus == nullptr)
	{
		return;
	}
	// Clearing comes first because SelectDrivers returns without touching the selection when no
	// driver resolves; the old drivers would otherwise stay selected.
	Selection->ClearDriverSelection();
	Selection->ClearProductSelection();
	const std::vector<FBFSelectionKey> Drivers = SelectDrivers(*this, State.SelectedDrivers, *Project, *Focus, *Selection);
	const TSet<FBFProductInstanceKey> Selected = ResolveProductKeys(State.SelectedProductInstances, *Project);
	const TSet<FBFProductInstanceKey> Hovered = ResolveProductKeys(State.HoveredProductInstances, *Project);
	Selection->SetProductSelectionKeys(Selected, Hovered);
	// One resolved key of any kind, even a hovered product, is enough to keep the result. Keys
	// that were dropped beside it are not reported back by this method.
	if (Drivers.empty() && Selected.Num() == 0 && Hovered.Num() == 0)
	{
		// Nothing of the page's selection exists here: the document is told so.
		Selection->ClearDriverSelection();
		Selection->ClearProductSelection();
		QueueOutgoingChange();
	}
}

FBFCrdtChangePath UBFCurrentSelection::GetChangePath() const
{
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Project == nullptr || Project->AppState == nullptr)
	{
		return FBFCrdtChangePath();
	}
	FBFCrdtChangePath Path = Project->AppState->GetChangePath();
	const FGuid Id = GetObjectId();
	// The writer reads the selection at the time it is called, not when the path is made, so
	// changes in between are included. The resolver compares ids, so the path no longer resolves
	// once the app state holds a different current selection.
	Path.AddKey("currentSelection",
		BFCrdtPathParts::MakeWriter(this, [](const UBFCurrentSelection& Live) { return FBFCrdtMapping::WriteSelectionState(Live); }),
		BFCrdtPathParts::MakeResolver([Id](UBFProjectData& Found) {
			return Found.AppState != nullptr && Found.AppState->CurrentSelection != nullptr && Found.AppState->CurrentSelection->GetObjectId() == Id;
		}));
	return Path;
}

void UBFCurrentSelection::QueueOutgoingChange() const
{
	// Without a data owner there is no queue, and the change is not recorded.
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}
