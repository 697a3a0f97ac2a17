#include "Source/Brackenfold/Data/BFKeyPlanRestore.h"

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFHistoryImages.h"
#include "Source/Brackenfold/Data/BFHistoryRestore.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <initializer_list>
#include <vector>

namespace
{
	// One list of children as the snapshot has it, and what had to change to get there.
	struct FRestoredList
	{
		std::vector<UBFBaseDataObject*> Children;
		// Copies of images, in place of a live child of the same GUID or new.
		std::vector<std::pair<UBFBaseDataObject*, UBFBaseDataObject*>> Copies;
		// Live polylines that take their image's shape in place, as a page's edit reshapes them.
		std::vector<std::pair<UBFPolyLineData*, UBFPolyLineData*>> Reshaped;
		// Live children left out: replaced by a copy or gone from the snapshot.
		std::vector<UBFBaseDataObject*> LeftOut;
		bool bChanged = false;
	};

	template <typename PointerType> std::vector<UBFBaseDataObject*> LiveChildren(const std::vector<PointerType>& Children)
	{
		std::vector<UBFBaseDataObject*> Live;
		Live.reserve(Children.size());
		for (const PointerType& Child : Children)
		{
			if (Child != nullptr)
			{
				Live.push_back(Child.Get());
			}
		}
		return Live;
	}

	// A polyline whose role stays takes its image's nodes, closed flag, priority and role values in
	// place; a new role would be a new role component, so such a polyline is replaced instead.
	bool CanReshape(const UBFBaseDataObject& Child, const UBFBaseDataObject& Image)
	{
		const UBFPolyLineData* Live = Cast<UBFPolyLineData>(&Child);
		const UBFPolyLineData* Kept = Cast<UBFPolyLineData>(&Image);
		if (Live == nullptr || Kept == nullptr)
		{
			return false;
		}
		const UBFPolylineRole* LiveRole = Live->GetRoleComponent();
		const UBFPolylineRole* KeptRole = Kept->GetRoleComponent();
		return LiveRole != nullptr && KeptRole != nullptr && LiveRole->GetClass() == KeptRole->GetClass();
	}

	FRestoredList RestoreList(const std::vector<UBFBaseDataObject*>& Current, const std::vector<TObjectPtr<UBFBaseDataObject>>& Wanted,
		UBFKeyPlanData& KeyPlan, const FBFHistoryImages& Images)
	{
		FRestoredList Out;
		TMap<FGuid, UBFBaseDataObject*> ById;
		for (UBFBaseDataObject* Child : Current)
		{
			if (ById.Find(Child->GetObjectId()) == nullptr)
			{
				ById.Add(Child->GetObjectId(), Child);
			}
		}
		TSet<UBFBaseDataObject*> Kept;
		for (const TObjectPtr<UBFBaseDataObject>& Image : Wanted)
		{
			if (Image == nullptr)
			{
				continue;
			}
			UBFBaseDataObject* const* Found = ById.Find(Image->GetObjectId());
			UBFBaseDataObject* Child = Found != nullptr ? *Found : nullptr;
			if (Child != nullptr && !Kept.Contains(Child) && Images.Holds(Child, Image.Get()))
			{
				Out.Children.push_back(Child);
				Kept.Add(Child);
				continue;
			}
			if (Child != nullptr && !Kept.Contains(Child) && CanReshape(*Child, *Image))
			{
				Out.Children.push_back(Child);
				Out.Reshaped.emplace_back(Cast<UBFPolyLineData>(Child), Cast<UBFPolyLineData>(Image.Get()));
				Kept.Add(Child);
				continue;
			}
			UBFBaseDataObject* Copy = DuplicateObject<UBFBaseDataObject>(Image.Get(), &KeyPlan);
			if (Copy != nullptr)
			{
				Out.Children.push_back(Copy);
				Out.Copies.emplace_back(Copy, Image.Get());
			}
		}
		for (UBFBaseDataObject* Child : Current)
		{
			if (Kept.Contains(Child))
			{
				continue;
			}
			// A tool's widgets are no part of any snapshot: they stay as they are.
			if (Child->HasAnyFlags(RF_Transient))
			{
				Out.Children.push_back(Child);
			}
			else
			{
				Out.LeftOut.push_back(Child);
			}
		}
		Out.bChanged = Out.Children != Current;
		return Out;
	}

	// The child's place in the shared document.
	std::vector<FBFCrdtPathSegment> PlaceOf(const UBFBaseDataObject* Child)
	{
		if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Child))
		{
			return Polyline->GetChangePath().Segments;
		}
		if (const UBFSpaceData* Space = Cast<UBFSpaceData>(Child))
		{
			return Space->GetChangePath().Segments;
		}
		if (const UBFDeckRegion* Region = Cast<UBFDeckRegion>(Child))
		{
			return Region->GetChangePath().Segments;
		}
		return {};
	}

	void QueueWhole(UBFBaseDataObject* Child, UBFDataOwner& Owner)
	{
		if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Child))
		{
			Owner.QueueOutgoingChange(Polyline->GetChangePath());
		}
		else if (const UBFSpaceData* Space = Cast<UBFSpaceData>(Child))
		{
			Owner.QueueOutgoingChange(Space->GetChangePath());
		}
		else if (const UBFDeckRegion* Region = Cast<UBFDeckRegion>(Child))
		{
			Owner.QueueOutgoingChange(Region->GetChangePath());
		}
	}

	void UnregisterAll(UBFBaseDataObject* Child, UBFProjectData& Project)
	{
		std::vector<UObject*> Inside{Child};
		GetObjectsWithOuter(Child, Inside, /*bIncludeNestedObjects=*/true);
		for (UObject* Object : Inside)
		{
			if (UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object))
			{
				Project.UnregisterCreatedObject(DataObject);
			}
		}
	}

	// The live child and the copy taking its place (or none) as the document and the registry see
	// them: what waits for the document below the old child's place would write its state, and a
	// deletion would take the place from the copy, so the copy's own path is queued first.
	void TakeOut(UBFBaseDataObject* Child, UBFProjectData& Project, UBFDataOwner* Owner)
	{
		if (Owner != nullptr)
		{
			const std::vector<FBFCrdtPathSegment> Place = PlaceOf(Child);
			if (!Place.empty())
			{
				Owner->DropOutgoingChangesBelow(Place);
			}
		}
		UnregisterAll(Child, Project);
	}

	void Delete(UBFBaseDataObject* Child)
	{
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Child))
		{
			Deleteable->MarkForDeletion();
		}
		Child->UnbindDataEvents();
	}

	template <typename T> std::vector<TObjectPtr<T>> Typed(const std::vector<UBFBaseDataObject*>& Children)
	{
		std::vector<TObjectPtr<T>> Result;
		Result.reserve(Children.size());
		for (UBFBaseDataObject* Child : Children)
		{
			if (T* Typed = Cast<T>(Child))
			{
				Result.emplace_back(Typed);
			}
		}
		return Result;
	}

	// As drawing moves it: in the model only, the document hears of it with the app state's next write.
	void RestorePriorityRange(const UBFKeyPlanSnapshot& Snapshot, UBFProjectData& Project)
	{
		UBFAppState* AppState = Project.AppState;
		if (!Snapshot.bHasPriorityRange || AppState == nullptr
			|| (AppState->LowestPriority == Snapshot.LowestPriority && AppState->HighestPriority == Snapshot.HighestPriority))
		{
			return;
		}
		AppState->LowestPriority = Snapshot.LowestPriority;
		AppState->HighestPriority = Snapshot.HighestPriority;
	}

	void NoteReshaped(std::initializer_list<FRestoredList*> Lists, FBFHistoryImages& Images)
	{
		for (FRestoredList* List : Lists)
		{
			for (const auto& [Polyline, Image] : List->Reshaped)
			{
				Images.NoteRestored(Polyline, Image);
			}
		}
	}

	void RestoreOwnValues(const UBFKeyPlanData& Shell, UBFKeyPlanData& Live, UBFDataOwner* Owner)
	{
		Live.CreationTime = Shell.CreationTime;
		Live.AnalyzedStructuralBays = Shell.AnalyzedStructuralBays;
		if (Live.Name != Shell.Name)
		{
			Live.Name = Shell.Name;
			Live.QueueKeyPlanChanged();
			if (Owner != nullptr)
			{
				Owner->QueueOutgoingChange(Live.GetChangePath());
			}
		}
	}
}

namespace BFKeyPlanRestore
{
	int Apply(const UBFKeyPlanSnapshot& Snapshot, UBFKeyPlanData& Live, UBFProjectData& Project, FBFHistoryImages& Images)
	{
		UBFDataOwner* Owner = Project.GetDataOwner();
		if (Snapshot.Shell != nullptr)
		{
			RestoreOwnValues(*Snapshot.Shell, Live, Owner);
		}
		RestorePriorityRange(Snapshot, Project);
		FRestoredList Items = RestoreList(LiveChildren(Live.KeyplanItems.GetAllItems()), Snapshot.Items, Live, Images);
		FRestoredList Spaces = RestoreList(LiveChildren(Live.Spaces), Snapshot.Spaces, Live, Images);
		FRestoredList DeckRegions = RestoreList(LiveChildren(Live.DeckRegions), Snapshot.DeckRegions, Live, Images);
		int Touched = 0;
		for (FRestoredList* List : {&Items, &Spaces, &DeckRegions})
		{
			for (const auto& [Polyline, Image] : List->Reshaped)
			{
				Polyline->ApplyCrdtShape(*Image->WriteCrdtObject(), &Project);
				if (Owner != nullptr)
				{
					QueueWhole(Polyline, *Owner);
				}
				++Touched;
			}
		}
		if (!Items.bChanged && !Spaces.bChanged && !DeckRegions.bChanged)
		{
			NoteReshaped({&Items, &Spaces, &DeckRegions}, Images);
			return Touched;
		}
		for (FRestoredList* List : {&Items, &Spaces, &DeckRegions})
		{
			for (UBFBaseDataObject* Child : List->LeftOut)
			{
				TakeOut(Child, Project, Owner);
			}
		}
		if (Items.bChanged)
		{
			FBFCanvasArray Rebuilt;
			for (UBFBaseDataObject* Item : Items.Children)
			{
				Rebuilt.Add(Item);
			}
			Live.KeyplanItems = std::move(Rebuilt);
		}
		if (Spaces.bChanged)
		{
			Live.Spaces = Typed<UBFSpaceData>(Spaces.Children);
		}
		if (DeckRegions.bChanged)
		{
			Live.DeckRegions = Typed<UBFDeckRegion>(DeckRegions.Children);
		}
		for (FRestoredList* List : {&Items, &Spaces, &DeckRegions})
		{
			for (const auto& [Copy, Image] : List->Copies)
			{
				BFHistoryRestore::BindKeyPlanChild(Copy, Live, Project);
				if (Owner != nullptr)
				{
					QueueWhole(Copy, *Owner);
				}
			}
		}
		if (UBFDataObjectChangeBroker* Broker = Project.GetChangeBroker())
		{
			Broker->NoteReferencesChanged(&Live);
		}
		for (FRestoredList* List : {&Items, &Spaces, &DeckRegions})
		{
			for (UBFBaseDataObject* Child : List->LeftOut)
			{
				Delete(Child);
			}
			for (const auto& [Copy, Image] : List->Copies)
			{
				Copy->PublishChange(EBFDataObjectChangeFlags::Added);
			}
			Touched += static_cast<int>(List->LeftOut.size() + List->Copies.size());
		}
		// Last: every report above would mark the copies changed.
		for (FRestoredList* List : {&Items, &Spaces, &DeckRegions})
		{
			for (const auto& [Copy, Image] : List->Copies)
			{
				Images.NoteRestored(Copy, Image);
			}
		}
		NoteReshaped({&Items, &Spaces, &DeckRegions}, Images);
		return Touched;
	}
}
