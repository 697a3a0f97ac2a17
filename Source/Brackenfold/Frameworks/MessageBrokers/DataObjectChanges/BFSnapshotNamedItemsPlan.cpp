// BFSnapshotRefreshPlan::PlanNamedItems: a container's plan from the items named for it, when the
// rest of its references stayed as they were. Its canvas array tells where an item's first
// reference stands (its place in its class's bin); its other references, found before and after
// the array, are collected only where they may matter. New children go into the walk's order between the
// container's nearest made children around them.
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshPlan.h"

#include <algorithm>
#include <compare>
#include <optional>

using namespace BFSnapshotRefreshPlan;

namespace
{
// Items skipped while seeking an item's nearest made children before the whole container is
// looked at instead.
constexpr int32 MaxNeighbourSteps = 64;
// More items named for one container are planned from all of its references.
constexpr std::size_t MaxNamedItems = 64;
// How far apart the labels of children appended to the end of their bin are at most: items are
// mostly appended, and an even spread would leave each next one a fraction of the room.
constexpr uint64 AppendedLabelStep = uint64(1) << 20;

using FBin = std::vector<TObjectPtr<UBFBaseDataObject>>;

enum class ESegment : int32
{
	BeforeCanvas,
	Canvas,
	AfterCanvas,
};

// A place among the container's references in the order a walk meets them.
struct FPlace
{
	ESegment Segment = ESegment::BeforeCanvas;
	int32 Bin = 0;
	int32 Index = 0;

	friend auto operator<=>(const FPlace&, const FPlace&) = default;
};

// The container's references: those before its canvas array, the array's class bins, those after.
// The references around the array are collected only when an object is asked about that they may
// name, or a step leaves the array: a container's other members seldom hold what its array holds.
class FReferenceOrder
{
public:
	FReferenceOrder(UBFBaseDataObject& InContainer, const FBFCanvasArray& InCanvas)
		: Container(InContainer)
		, Canvas(InCanvas)
		, Bins(InCanvas.GetBinsInReferenceOrder())
	{
	}

	// Where the container first refers to Item, a live object.
	std::optional<FPlace> Find(const UBFBaseDataObject* Item) const
	{
		if (!MayBeAroundCanvas(Item))
		{
			return FindInCanvas(Item);
		}
		if (BeforeSet.Contains(Item))
		{
			const auto Found = std::find(Before.begin(), Before.end(), Item);
			return FPlace{ESegment::BeforeCanvas, 0, static_cast<int32>(Found - Before.begin())};
		}
		if (const std::optional<FPlace> InCanvas = FindInCanvas(Item))
		{
			return InCanvas;
		}
		const auto Found = std::find(After.begin(), After.end(), Item);
		if (Found != After.end())
		{
			return FPlace{ESegment::AfterCanvas, 0, static_cast<int32>(Found - After.begin())};
		}
		return std::nullopt;
	}

	// Whether any reference names Identity, without reading through it.
	bool RefersTo(const UBFBaseDataObject* Identity) const
	{
		CollectAroundCanvas();
		if (BeforeSet.Contains(Identity) || std::find(After.begin(), After.end(), Identity) != After.end())
		{
			return true;
		}
		return std::any_of(Bins.begin(), Bins.end(), [Identity](const FBin* Bin) { return std::find(Bin->begin(), Bin->end(), Identity) != Bin->end(); });
	}

	const UBFBaseDataObject* At(const FPlace& Place) const
	{
		switch (Place.Segment)
		{
		case ESegment::BeforeCanvas:
			return Before[static_cast<std::size_t>(Place.Index)];
		case ESegment::Canvas:
			return (*Bins[static_cast<std::size_t>(Place.Bin)])[static_cast<std::size_t>(Place.Index)].Get();
		case ESegment::AfterCanvas:
			return After[static_cast<std::size_t>(Place.Index)];
		}
		return nullptr;
	}

	bool IsLastOfBin(const FPlace& Place) const
	{
		return Place.Segment == ESegment::Canvas && Place.Index + 1 == SegmentSize(Place);
	}

	// Whether the walk meets the object at Place there first.
	bool IsFirstReference(const FPlace& Place) const
	{
		const UBFBaseDataObject* Object = At(Place);
		switch (Place.Segment)
		{
		case ESegment::BeforeCanvas:
			return true;
		case ESegment::Canvas:
		{
			const FBin& Bin = *Bins[static_cast<std::size_t>(Place.Bin)];
			return (!MayBeAroundCanvas(Object) || !BeforeSet.Contains(Object)) && std::find(Bin.begin(), Bin.end(), Object) - Bin.begin() == Place.Index;
		}
		case ESegment::AfterCanvas:
			return !FindInCanvas(Object).has_value();
		}
		return false;
	}

	// The next place in the walk's order (Forward) or the one before; false at either end.
	bool Step(FPlace& Place, bool bForward) const
	{
		if (bForward)
		{
			++Place.Index;
			while (Place.Index >= SegmentSize(Place))
			{
				if (!NextBinOrSegment(Place))
				{
					return false;
				}
			}
			return true;
		}
		--Place.Index;
		while (Place.Index < 0)
		{
			if (!PreviousBinOrSegment(Place))
			{
				return false;
			}
		}
		return true;
	}

private:
	// Whether the references around the array may name Object; true once they are collected, so
	// that the sets below may be asked.
	bool MayBeAroundCanvas(const UBFBaseDataObject* Object) const
	{
		if (!(bCollectedBefore && bCollectedAfter) && Object != nullptr && !FBFProjectSnapshot::MayReferOutsideCanvas(&Container, Object->GetClass()))
		{
			return false;
		}
		CollectAroundCanvas();
		return true;
	}

	void CollectAroundCanvas() const
	{
		CollectBeforeCanvas();
		CollectAfterCanvas();
	}

	void CollectBeforeCanvas() const
	{
		if (bCollectedBefore)
		{
			return;
		}
		bCollectedBefore = true;
		FBFProjectSnapshot::CollectChildCandidatesAroundCanvas(&Container, &Before, nullptr);
		for (const UBFBaseDataObject* Object : Before)
		{
			BeforeSet.Add(Object);
		}
	}

	void CollectAfterCanvas() const
	{
		if (!bCollectedAfter)
		{
			bCollectedAfter = true;
			FBFProjectSnapshot::CollectChildCandidatesAroundCanvas(&Container, nullptr, &After);
		}
	}

	std::optional<FPlace> FindInCanvas(const UBFBaseDataObject* Item) const
	{
		const FBin* Bin = Canvas.FindClassBin(Item->GetClass());
		if (Bin == nullptr)
		{
			return std::nullopt;
		}
		const auto Found = std::find(Bin->begin(), Bin->end(), Item);
		const auto BinIndex = std::find(Bins.begin(), Bins.end(), Bin);
		if (Found == Bin->end() || BinIndex == Bins.end())
		{
			return std::nullopt;
		}
		return FPlace{ESegment::Canvas, static_cast<int32>(BinIndex - Bins.begin()), static_cast<int32>(Found - Bin->begin())};
	}

	int32 SegmentSize(const FPlace& Place) const
	{
		switch (Place.Segment)
		{
		case ESegment::BeforeCanvas:
			return static_cast<int32>(Before.size());
		case ESegment::Canvas:
			return static_cast<int32>(Bins[static_cast<std::size_t>(Place.Bin)]->size());
		case ESegment::AfterCanvas:
			return static_cast<int32>(After.size());
		}
		return 0;
	}

	// The first place of the next bin or segment (which may be empty).
	bool NextBinOrSegment(FPlace& Place) const
	{
		Place.Index = 0;
		if (Place.Segment == ESegment::Canvas && Place.Bin + 1 < static_cast<int32>(Bins.size()))
		{
			++Place.Bin;
			return true;
		}
		if (Place.Segment == ESegment::BeforeCanvas && !Bins.empty())
		{
			Place.Segment = ESegment::Canvas;
			Place.Bin = 0;
			return true;
		}
		if (Place.Segment != ESegment::AfterCanvas)
		{
			CollectAfterCanvas();
			Place.Segment = ESegment::AfterCanvas;
			Place.Bin = 0;
			return true;
		}
		return false;
	}

	// The last place of the previous bin or segment (-1 when it is empty).
	bool PreviousBinOrSegment(FPlace& Place) const
	{
		if (Place.Segment == ESegment::Canvas && Place.Bin > 0)
		{
			--Place.Bin;
		}
		else if (Place.Segment == ESegment::AfterCanvas && !Bins.empty())
		{
			Place.Segment = ESegment::Canvas;
			Place.Bin = static_cast<int32>(Bins.size()) - 1;
		}
		else if (Place.Segment != ESegment::BeforeCanvas)
		{
			CollectBeforeCanvas();
			Place.Segment = ESegment::BeforeCanvas;
			Place.Bin = 0;
		}
		else
		{
			return false;
		}
		Place.Index = SegmentSize(Place) - 1;
		return true;
	}

	UBFBaseDataObject& Container;
	const FBFCanvasArray& Canvas;
	std::vector<const FBin*> Bins;
	mutable bool bCollectedBefore = false;
	mutable bool bCollectedAfter = false;
	mutable std::vector<UBFBaseDataObject*> Before;
	mutable std::vector<UBFBaseDataObject*> After;
	mutable FBFObjectIdentitySet BeforeSet;
};

// A new child with the container's made children nearest to it (null: none on that side).
struct FNewChild
{
	UBFBaseDataObject* Object = nullptr;
	FPlace Place;
	FBFSnapshotNode* Previous = nullptr;
	FBFSnapshotNode* Next = nullptr;
	std::size_t Subtree = 0;
};
}

EItemsPlan BFSnapshotRefreshPlan::PlanNamedItems(FBFProjectSnapshot& Snapshot, FBFProjectSnapshot& Scratch, FContainerPlan& Plan,
	const std::vector<FNamedItem>& Items, TSet<const FBFSnapshotNode*>& Removing)
{
	FBFSnapshotNode& Container = *Plan.Container;
	UBFBaseDataObject* Object = Container.WeakObject.Get();
	UBFProjectData* Project = Snapshot.GetProject();
	if (Object == nullptr || Project == nullptr)
	{
		return EItemsPlan::NotFromItems;
	}
	// So many items are found at less cost by one look at every reference than by seeking each
	// one's neighbours.
	const FBFCanvasArray* Canvas = Items.size() <= MaxNamedItems ? FBFProjectSnapshot::FindCanvasArray(Object) : nullptr;
	if (Canvas == nullptr)
	{
		return EItemsPlan::NotFromItems;
	}
	const FReferenceOrder Order(*Object, *Canvas);

	// What became of each item, decided before anything changes. Anything but an item of the array
	// coming, going or staying in place is left to the look at every reference.
	std::vector<FBFSnapshotNode*> Gone;
	std::vector<FNewChild> New;
	std::vector<std::pair<FBFSnapshotNode*, FPlace>> Kept;
	for (const FNamedItem& Item : Items)
	{
		std::optional<FPlace> Place;
		if (Item.Live != nullptr)
		{
			if (FBFProjectSnapshot::IsChildCandidate(Object, Item.Live))
			{
				Place = Order.Find(Item.Live);
			}
		}
		else if (Order.RefersTo(Item.Identity))
		{
			return EItemsPlan::NotFromItems;
		}
		if (Place.has_value() && Place->Segment != ESegment::Canvas)
		{
			return EItemsPlan::NotFromItems;
		}
		FBFSnapshotNode* Node = Snapshot.FindMutableNode(Item.Identity);
		if (Container.Children.Contains(Item.Identity))
		{
			if (Node == nullptr)
			{
				return EItemsPlan::NotFromItems;
			}
			if (!Place.has_value())
			{
				Gone.push_back(Node);
			}
			else if (Item.Live->GetObjectId() != Node->ObjectId || Removing.Contains(Node))
			{
				return EItemsPlan::NotFromItems;
			}
			else if (Node->Maker == Container.Object)
			{
				Kept.emplace_back(Node, *Place);
			}
			continue;
		}
		if (!Place.has_value())
		{
			continue;
		}
		const FGuid Id = Item.Live->GetObjectId();
		if (Node != nullptr || Snapshot.Contains(Id))
		{
			return EItemsPlan::NotFromItems;
		}
		if (Id.IsValid() && Project->FindObjectByGuid(Id) != nullptr)
		{
			New.push_back(FNewChild{Item.Live, *Place});
		}
	}

	// The made children around a place: those the walk meets first there and that stay.
	TSet<const FBFSnapshotNode*> Leaving;
	for (const FBFSnapshotNode* Node : Gone)
	{
		Leaving.Add(Node);
	}
	const auto MadeChildAt = [&](const FPlace& Place) -> FBFSnapshotNode* {
		const UBFBaseDataObject* Child = Order.At(Place);
		if (Child == nullptr || !FBFProjectSnapshot::IsChildCandidate(Object, Child) || !Order.IsFirstReference(Place))
		{
			return nullptr;
		}
		FBFSnapshotNode* Node = Snapshot.FindMutableNode(Child);
		if (Node == nullptr || Node->Maker != Container.Object || Leaving.Contains(Node) || Removing.Contains(Node)
			|| !Container.Children.Contains(Child))
		{
			return nullptr;
		}
		return Node;
	};
	const auto Nearest = [&](FPlace Place, bool bForward, FBFSnapshotNode*& OutNode) {
		OutNode = nullptr;
		for (int32 Steps = 0; Steps < MaxNeighbourSteps; ++Steps)
		{
			if (!Order.Step(Place, bForward))
			{
				return true;
			}
			if ((OutNode = MadeChildAt(Place)) != nullptr)
			{
				return true;
			}
		}
		return false;
	};
	for (const auto& [Node, Place] : Kept)
	{
		// A made child that moved among the others is walked in another order.
		FBFSnapshotNode* Previous = nullptr;
		FBFSnapshotNode* Next = nullptr;
		if (!Nearest(Place, /*bForward=*/false, Previous) || !Nearest(Place, /*bForward=*/true, Next)
			|| (Previous != nullptr && Previous->Position >= Node->Position) || (Next != nullptr && Next->Position <= Node->Position))
		{
			return EItemsPlan::NotFromItems;
		}
	}
	std::sort(New.begin(), New.end(), [](const FNewChild& A, const FNewChild& B) { return A.Place < B.Place; });
	for (FNewChild& Child : New)
	{
		if (!Nearest(Child.Place, /*bForward=*/false, Child.Previous) || !Nearest(Child.Place, /*bForward=*/true, Child.Next))
		{
			return EItemsPlan::NotFromItems;
		}
	}

	FindReceivers(Snapshot, Container, Plan.Receivers);
	for (FBFSnapshotNode* Node : Gone)
	{
		if (!PlanRemoval(Snapshot, Plan, *Node, Removing))
		{
			return EItemsPlan::Refused;
		}
	}
	std::vector<UBFBaseDataObject*> NewRoots;
	NewRoots.reserve(New.size());
	for (const FNewChild& Child : New)
	{
		NewRoots.push_back(Child.Object);
	}
	const std::size_t FirstSubtree = Scratch.NumSubtrees();
	if (!Scratch.PopulateSubtrees(NewRoots, Container, Snapshot))
	{
		return EItemsPlan::Refused;
	}
	for (std::size_t Index = 0; Index < New.size(); ++Index)
	{
		New[Index].Subtree = FirstSubtree + Index;
		Plan.NewSubtrees.push_back(New[Index].Subtree);
	}
	// Each run of new children between the same made children: their entries, then their walks.
	for (std::size_t First = 0; First < New.size();)
	{
		std::size_t End = First + 1;
		while (End < New.size() && New[End].Previous == New[First].Previous && New[End].Next == New[First].Next)
		{
			++End;
		}
		const FBFSnapshotNode* Previous = New[First].Previous;
		const FBFSnapshotNode* Next = New[First].Next;
		const uint64 EntriesLow = Previous != nullptr ? Previous->Position : Container.RangeStart;
		const uint64 EntriesHigh = Next != nullptr ? Next->Position : Container.ChildEntriesEnd;
		const uint64 WalksLow = Previous != nullptr ? Previous->RangeEnd : Container.ChildEntriesEnd;
		const uint64 WalksHigh = Next != nullptr ? Next->RangeStart : Container.RangeEnd;
		std::vector<FOrderItem> Entries{FOrderItem{EntriesLow, EntriesLow, {}}};
		std::vector<FOrderItem> Walks{FOrderItem{WalksLow, WalksLow, {}}};
		for (std::size_t Index = First; Index < End; ++Index)
		{
			const std::vector<FBFSnapshotNode*>& Subtree = Scratch.GetSubtree(New[Index].Subtree);
			Entries.push_back(FOrderItem{0, 0, {&Subtree.front()->Position}});
			Walks.push_back(FOrderItem{0, 0, SubtreeLabels(Subtree)});
		}
		Entries.push_back(FOrderItem{EntriesHigh, EntriesHigh, {}});
		Walks.push_back(FOrderItem{WalksHigh, WalksHigh, {}});
		const uint64 MaxStep = Order.IsLastOfBin(New[End - 1].Place) ? AppendedLabelStep : ~uint64(0);
		if (!PlaceLabels(Entries, MaxStep) || !PlaceLabels(Walks, MaxStep))
		{
			return EItemsPlan::Refused;
		}
		First = End;
	}
	return EItemsPlan::Planned;
}
