/*
 * Keeps the focus as a list of object keys and answers questions about it by looking the keys up
 * in a project on each call. Comparisons such as Contains and Equals work on the keys alone and
 * need no project. The type and placeable searches go through GetFocusables, which drops what does
 * not resolve, while the root and tip queries look at one fixed entry. GetFocusState combines both
 * kinds to classify a single object against the tip, the chain and the root.
 */
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace
{
	bool SameEntry(const FBFDataObjectKey& A, const FBFDataObjectKey& B) { return A.GetHash() == B.GetHash() && A.GetId() == B.GetId(); }
}

std::shared_ptr<FJsonObject> FBFFocusChain::GetJSONObject() const
{
	std::vector<std::shared_ptr<FJsonValue>> Guids;
	for (const FBFDataObjectKey& Entry : Entries)
	{
		Guids.push_back(std::make_shared<FJsonValueString>(Entry.GetId().ToString()));
	}
	auto Json = std::make_shared<FJsonObject>();
	Json->SetArrayField("Guids", Guids);
	return Json;
}

void FBFFocusChain::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)Project;
	// Cleared before the input is checked, so a null object or one without "Guids" leaves an empty
	// chain.
	Entries.clear();
	const std::vector<std::shared_ptr<FJsonValue>>* Guids = nullptr;
	if (!JsonObject || !JsonObject->TryGetArrayField("Guids", Guids))
	{
		return;
	}
	for (const std::shared_ptr<FJsonValue>& Element : *Guids)
	{
		FGuid Id;
		std::string Text;
		if (Element && Element->TryGetString(Text))
		{
			FGuid::Parse(Text, Id);
		}
		// An unreadable element still adds an entry, so the chain keeps its length and the other
		// entries keep their positions.
		Entries.emplace_back(Id);
	}
}

FBFFocusChain& FBFFocusChain::EnsureNotEmpty(UBFProjectData* Project)
{
	if (!Entries.empty() || Project == nullptr)
	{
		return *this;
	}
	const std::vector<TObjectPtr<UBFTopLevelDesignOptionData>>& Options = Project->GetDesignOptions();
	// Only the first option is considered: a null one in front ends the program even if others
	// follow.
	if (Options.empty() || Options.front() == nullptr)
	{
		LowLevelFatalError("The focus chain was empty and could not be repaired to continue operation.");
	}
	Entries.emplace_back(Options.front()->GetObjectId());
	return *this;
}

bool FBFFocusChain::Contains(const UBFBaseDataObject* Object) const
{
	// Since null becomes the zero GUID, asking for null answers true when the chain holds a zero
	// entry, such as one read from a bad JSON element.
	const FBFDataObjectKey Key(UBFBaseDataObject::GetObjectIdSafe(Object));
	for (const FBFDataObjectKey& Entry : Entries)
	{
		if (SameEntry(Entry, Key))
		{
			return true;
		}
	}
	return false;
}

bool FBFFocusChain::Equals(const FBFFocusChain& Other) const
{
	if (Entries.size() != Other.Entries.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < Entries.size(); ++Index)
	{
		if (!SameEntry(Entries[Index], Other.Entries[Index]))
		{
			return false;
		}
	}
	return true;
}

UBFFocusableDataObject* FBFFocusChain::GetRootFocus(const UBFProjectData* Project) const
{
	if (Entries.empty())
	{
		BF_REPORT_FAILED_ASSERTION("Trying to get root focus, but the focus chain is empty.");
		return nullptr;
	}
	UBFFocusableDataObject* Root =
		Project != nullptr ? Project->FindObjectByGuid<UBFFocusableDataObject>(Entries.front().GetId()) : nullptr;
	if (Root == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("Root focus object is not valid.");
	}
	return Root;
}

UBFBaseDataObject* FBFFocusChain::GetTipObject(const UBFProjectData* Project) const
{
	if (Entries.empty() || Project == nullptr)
	{
		return nullptr;
	}
	// Looks at the last entry only. There is no fallback to an earlier one, unlike taking the back
	// of GetFocusables.
	return Project->FindObjectByGuid(Entries.back().GetId());
}

std::vector<UBFBaseDataObject*> FBFFocusChain::GetFocusables(const UBFProjectData* Project) const
{
	std::vector<UBFBaseDataObject*> Focusables;
	if (Project == nullptr)
	{
		return Focusables;
	}
	for (const FBFDataObjectKey& Entry : Entries)
	{
		// Positions can shift against Entries: for entries A, B, C with B gone from the project
		// the result is A, C.
		if (UBFBaseDataObject* Object = Project->FindObjectByGuid(Entry.GetId()))
		{
			Focusables.push_back(Object);
		}
	}
	return Focusables;
}

bool FBFFocusChain::ContainsObjectOfType(const UBFProjectData* Project, const UClass* Class) const
{
	if (Class == nullptr)
	{
		return false;
	}
	// A null project gives no focusables, so the answer is then false.
	for (const UBFBaseDataObject* Object : GetFocusables(Project))
	{
		if (Object->IsA(Class))
		{
			return true;
		}
	}
	return false;
}

IBFPlaceableData* FBFFocusChain::GetFocusedPlaceable(const UBFProjectData* Project) const
{
	const std::vector<UBFBaseDataObject*> Focusables = GetFocusables(Project);
	for (auto It = Focusables.rbegin(); It != Focusables.rend(); ++It)
	{
		if (IBFPlaceableData* Placeable = Cast<IBFPlaceableData>(*It))
		{
			return Placeable;
		}
	}
	return nullptr;
}

EBFFocusState FBFFocusChain::GetFocusState(const UObject* Object) const
{
	// A null object or one of another class casts to null and ends as None, without a report, like
	// an object that has no project.
	const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object);
	const UBFProjectData* Project = DataObject != nullptr ? DataObject->GetProjectData(/*bThroughDataOwner=*/false) : nullptr;
	if (Project == nullptr)
	{
		return EBFFocusState::None;
	}
	// An empty chain, an unresolved last entry and a tip that is not focusable all end here, and
	// are reported.
	const UBFFocusableDataObject* Tip = Cast<UBFFocusableDataObject>(GetTipObject(Project));
	if (Tip == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION(
			"Trying to get focus state for a focusable object, but the focus chain is returning no valid current focus.");
		return EBFFocusState::None;
	}
	// The order matters: the descendant test before the ancestor test, the sibling test before the
	// relation to the root.
	if (Tip == DataObject)
	{
		return EBFFocusState::ImmediatelyFocused;
	}
	// For a chain Option, Building, an object the Building counts among its focus descendants
	// stops here, even if the Option would count it too.
	if (Tip->IsFocusDescendant(DataObject))
	{
		return EBFFocusState::DescendantOfFocused;
	}
	// The tip itself has already returned above, so a match here is an entry nearer the root.
	if (Contains(DataObject))
	{
		return EBFFocusState::AncestorOfFocused;
	}
	EBFFocusState SiblingState = EBFFocusState::None;
	// The tip decides whether the object is its sibling and, if so, which state that gives.
	if (Tip->GetSiblingFocusState(DataObject, SiblingState))
	{
		return SiblingState;
	}
	// The last resort, reached by objects with no closer tie to the tip. GetRootFocus reports an
	// unresolved root itself, so here that only leads to None.
	const UBFFocusableDataObject* Root = GetRootFocus(Project);
	if (Root != nullptr && Root->IsFocusDescendant(DataObject))
	{
		return EBFFocusState::RelatedToFocused;
	}
	return EBFFocusState::None;
}

// Entries is not listed as a property here; the JSON methods above carry it.
IMPLEMENT_STRUCT(FBFFocusChain, "/Script/Brackenfold") { Struct.Super<FBFSerializableStructLegacy>(); }
