/*
 * Builds key plan snapshots out of images, which are duplicates of the children with their data
 * events unbound. Capture lists the children to copy, duplicates the key plan without them as a
 * shell, and gets each child's image from ImageOf, which makes a new one only when Images has none
 * to offer. NoteChanged drops entries and NoteRestored adds them. The map holds weak pointers
 * only, so it keeps no image alive itself.
 */
#include "Source/Brackenfold/Data/BFHistoryImages.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

namespace
{
	// What a copy of the key plan would copy: live children not held back from duplication, nor
	// transient (a tool's widgets).
	template <typename PointerType> std::vector<UBFBaseDataObject*> CopiedChildren(const std::vector<PointerType>& Children)
	{
		std::vector<UBFBaseDataObject*> Copied;
		Copied.reserve(Children.size());
		for (const PointerType& Child : Children)
		{
			UBFBaseDataObject* Object = Child.Get();
			if (Object != nullptr && IsValid(Object) && !Object->IsUnreachable()
				&& !Object->HasAnyFlags(RF_Transient | RF_DuplicateTransient | RF_NonPIEDuplicateTransient))
			{
				Copied.push_back(Object);
			}
		}
		return Copied;
	}

	// The key plan's own values: a copy with its children held back, their lists emptied.
	UBFKeyPlanData* CopyShell(UBFKeyPlanData& KeyPlan, const std::vector<const std::vector<UBFBaseDataObject*>*>& Children, UObject* Outer)
	{
		std::vector<UBFBaseDataObject*> Flagged;
		for (const std::vector<UBFBaseDataObject*>* List : Children)
		{
			for (UBFBaseDataObject* Child : *List)
			{
				// Only flags set here are noted, so the clearing below touches no others.
				if (!Child->HasAnyFlags(RF_DuplicateTransient))
				{
					Child->SetFlags(RF_DuplicateTransient);
					Flagged.push_back(Child);
				}
			}
		}
		// The flag makes the duplication pass over the children. It has to be cleared even when no
		// shell results, or CopiedChildren would leave these children out of the next snapshot.
		UBFKeyPlanData* Shell = DuplicateObject<UBFKeyPlanData>(&KeyPlan, Outer);
		for (UBFBaseDataObject* Child : Flagged)
		{
			Child->ClearFlags(RF_DuplicateTransient);
		}
		if (Shell != nullptr)
		{
			Shell->UnbindDataEvents();
			Shell->KeyplanItems = FBFCanvasArray();
			Shell->Spaces.clear();
			Shell->DeckRegions.clear();
		}
		return Shell;
	}
}

UBFKeyPlanSnapshot* FBFHistoryImages::Capture(UBFKeyPlanData& KeyPlan, UObject* Outer)
{
	// Collected once, before any flag is set, so the shell holds back exactly the children that
	// get images.
	const std::vector<UBFBaseDataObject*> Items = CopiedChildren(KeyPlan.KeyplanItems.GetAllItems());
	const std::vector<UBFBaseDataObject*> Spaces = CopiedChildren(KeyPlan.Spaces);
	const std::vector<UBFBaseDataObject*> DeckRegions = CopiedChildren(KeyPlan.DeckRegions);

	UBFKeyPlanSnapshot* Snapshot = NewObject<UBFKeyPlanSnapshot>(Outer);
	Snapshot->KeyPlanId = KeyPlan.GetObjectId();
	Snapshot->Shell = CopyShell(KeyPlan, {&Items, &Spaces, &DeckRegions}, Outer);
	Snapshot->Items = ImagesOf(Items, Outer);
	Snapshot->Spaces = ImagesOf(Spaces, Outer);
	Snapshot->DeckRegions = ImagesOf(DeckRegions, Outer);
	const UBFProjectData* Project = KeyPlan.GetProjectData(/*bThroughDataOwner=*/false);
	if (const UBFAppState* AppState = Project != nullptr ? Project->AppState.Get() : nullptr)
	{
		Snapshot->bHasPriorityRange = true;
		Snapshot->LowestPriority = AppState->LowestPriority;
		Snapshot->HighestPriority = AppState->HighestPriority;
	}
	Prune(Items.size() + Spaces.size() + DeckRegions.size());
	return Snapshot;
}

void FBFHistoryImages::NoteRestored(const UBFBaseDataObject* Live, UBFBaseDataObject* Image)
{
	if (Live != nullptr && Image != nullptr)
	{
		// Replaces any older entry for this address, so the next snapshot reuses the image instead
		// of copying the restored child again.
		Images[Live] = FImage{const_cast<UBFBaseDataObject*>(Live), Image};
	}
}

bool FBFHistoryImages::Holds(const UBFBaseDataObject* Live, const UBFBaseDataObject* Image) const
{
	const auto Found = Images.find(Live);
	return Found != Images.end() && Found->second.Live.Get() == Live && Found->second.Image.Get() == Image;
}

void FBFHistoryImages::NoteChanged(const UObject* Object)
{
	if (Images.empty())
	{
		return;
	}
	// Walks outwards from the object: a change to something inside a space drops that space's
	// image, while its siblings keep theirs.
	for (const UObject* Outer = Object; Outer != nullptr; Outer = Outer->GetOuter())
	{
		Images.erase(Outer);
	}
}

UBFBaseDataObject* FBFHistoryImages::ImageOf(UBFBaseDataObject* Child, UObject* Outer)
{
	const auto Found = Images.find(Child);
	// A found entry can be stale in two ways, a new object at an old address or an image that is
	// gone; both fall through to a fresh copy, which overwrites the entry.
	if (Found != Images.end() && Found->second.Live.Get() == Child)
	{
		if (UBFBaseDataObject* Image = Found->second.Image.Get())
		{
			return Image;
		}
	}
	UBFBaseDataObject* Image = DuplicateObject<UBFBaseDataObject>(Child, Outer);
	if (Image != nullptr)
	{
		Image->UnbindDataEvents();
		Images[Child] = FImage{Child, Image};
	}
	return Image;
}

std::vector<TObjectPtr<UBFBaseDataObject>> FBFHistoryImages::ImagesOf(const std::vector<UBFBaseDataObject*>& Children, UObject* Outer)
{
	std::vector<TObjectPtr<UBFBaseDataObject>> Result;
	Result.reserve(Children.size());
	for (UBFBaseDataObject* Child : Children)
	{
		// A child whose duplication fails is skipped, so the result can be shorter than the list
		// of children.
		if (UBFBaseDataObject* Image = ImageOf(Child, Outer))
		{
			Result.emplace_back(Image);
		}
	}
	return Result;
}

void FBFHistoryImages::Prune(std::size_t NumLive)
{
	// The slack keeps most captures from scanning the map: with 500 children the limit is 2 * 500
	// + 1024 = 2024, so the sweep starts at 2025 entries. It removes only entries whose child or
	// image is gone, so the map may stay above the limit.
	if (Images.size() <= 2 * NumLive + 1024)
	{
		return;
	}
	std::erase_if(Images, [](const auto& Entry) { return Entry.second.Live.Get() == nullptr || Entry.second.Image.Get() == nullptr; });
}
