// Moving, rotating and scaling a polyline's nodes, whole or by selection keys.
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFPolylineChangeJournal.h"
#include "Source/Brackenfold/Data/BFPolylineOwnNodeBox.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
// The nodes met so far: a short list is searched, a long one hashed.
class FNodesMet
{
public:
	FNodesMet() { Listed.reserve(ListLimit); }

	// False when the node was met before.
	bool Add(const UBFNodeData* Node)
	{
		// Neighbouring segments share a node, which then comes twice in a row.
		if (Node == Last && Node != nullptr)
		{
			return false;
		}
		Last = Node;
		if (Hashed.empty())
		{
			if (std::find(Listed.begin(), Listed.end(), Node) != Listed.end())
			{
				return false;
			}
			if (Listed.size() < ListLimit)
			{
				Listed.push_back(Node);
				++NumMet;
				return true;
			}
			Hashed.insert(Listed.begin(), Listed.end());
		}
		const bool bNew = Hashed.insert(Node).second;
		NumMet += bNew ? 1 : 0;
		return bNew;
	}
	bool IsEmpty() const { return Listed.empty(); }
	std::size_t Num() const { return NumMet; }

private:
	static constexpr std::size_t ListLimit = 32;
	std::vector<const UBFNodeData*> Listed;
	std::unordered_set<const UBFNodeData*> Hashed;
	const UBFNodeData* Last = nullptr;
	std::size_t NumMet = 0;
};

// Cast<UBFNodeData> for a pass in which nothing else runs, remembering the last object that is not a
// node: the keys of one polyline name it as their main object one after another, and its class is
// not walked again for each. An object of the node class itself is known without the walk.
class FNodeCast
{
public:
	// Nodes: the polyline's own, by which a key's sub-object at its index is known as a node without
	// reading the object.
	explicit FNodeCast(const std::vector<TObjectPtr<UBFNodeData>>* InNodes = nullptr)
		: Nodes(InNodes)
	{
	}

	// The sub-object named at Index of the polyline's nodes.
	UBFNodeData* operator()(UBFBaseDataObject* Object, int32 Index)
	{
		if (Nodes != nullptr && Index >= 0 && static_cast<std::size_t>(Index) < Nodes->size() && Object != nullptr
			&& (*Nodes)[static_cast<std::size_t>(Index)].Get() == Object)
		{
			return (*Nodes)[static_cast<std::size_t>(Index)].Get();
		}
		return (*this)(Object);
	}

	UBFNodeData* operator()(UBFBaseDataObject* Object)
	{
		if (Object == nullptr || Object == LastOther)
		{
			return nullptr;
		}
		if (Object->GetClass() == NodeClass)
		{
			return static_cast<UBFNodeData*>(Object);
		}
		UBFNodeData* Node = Cast<UBFNodeData>(Object);
		if (Node == nullptr)
		{
			LastOther = Object;
		}
		return Node;
	}

private:
	const std::vector<TObjectPtr<UBFNodeData>>* Nodes = nullptr;
	const UBFBaseDataObject* LastOther = nullptr;
	const UClass* NodeClass = UBFNodeData::StaticClass();
};

// The change broker of a polyline's nodes, as each node's GetChangeBroker finds it: a node is no
// data owner, so the search goes on from its outer, this polyline, whose owner is found once and
// again only after some object's outer changed (the inner-list revision moves with every change).
class FNodeBroker
{
public:
	explicit FNodeBroker(const UBFPolyLineData& InPolyline)
		: Polyline(InPolyline)
	{
	}

	UBFDataObjectChangeBroker* For(const UBFNodeData& Node)
	{
		if (Node.GetOuter() != &Polyline)
		{
			return Node.GetChangeBroker();
		}
		const uint64 Revision = FUObjectHashTables::Get().GetInnerListRevision();
		if (!bOwnerKnown || Revision != OwnerRevision)
		{
			Owner = Polyline.GetDataOwner();
			OwnerRevision = Revision;
			bOwnerKnown = true;
		}
		return Owner != nullptr ? Owner->Broker.Get() : nullptr;
	}

private:
	const UBFPolyLineData& Polyline;
	const UBFDataOwner* Owner = nullptr;
	uint64 OwnerRevision = 0;
	bool bOwnerKnown = false;
};

// After a move that met as many nodes as the polyline has, whose nodes are then still in the cache:
// the box they lie in, kept for the snap far test and left with the polyline's journal entry for the
// snap index, when every node is the polyline's own and finite (else the readers measure as before).
void KeepMovedNodeBox(const UBFPolyLineData& Polyline, FBFPolylineNodeBounds& Bounds)
{
	FVector2D Min;
	FVector2D Max;
	if (!BFMeasureOwnNodeBox(Polyline, Min, Max))
	{
		return;
	}
	Bounds.Keep(Polyline.GetNodes(), Min, Max);
	FBFPolylineChangeJournal::Get().NoteMeasured(&Polyline, Min, Max);
}

// How many keys ahead of the one at hand a move asks for the memory of the key's nodes. The object
// table's slots their reports read were read by the cast of the keys just before.
constexpr std::size_t LookAhead = 6;

// Asks the processor to start loading what a node's move reads: its first line (the outer its
// report goes to), the broker's look-up kept on it (which its report reads), its change event, whose
// first and last fields lie in two cache lines, and its coordinates.
void PrefetchNodeMove(const UBFNodeData* Node)
{
	if (Node != nullptr)
	{
		__builtin_prefetch(static_cast<const UObject*>(Node));
		const char* LookUp = reinterpret_cast<const char*>(&Node->GetWatchLookup());
		__builtin_prefetch(LookUp);
		__builtin_prefetch(LookUp + sizeof(FBFWatchLookup) - 1);
		const char* Event = reinterpret_cast<const char*>(&Node->OnChanged);
		__builtin_prefetch(Event);
		__builtin_prefetch(Event + sizeof(Node->OnChanged) - 1);
		__builtin_prefetch(static_cast<const FBFNodeCoordinates*>(Node));
	}
}

// The nodes among the keys' main objects and sub-objects, in order, for the role's check (none
// unless asked for); with OutSubObjectNodes, each key's two sub-objects as nodes, null where not one.
// A sub-object that is the polyline's node at the key's index is known as one without being read.
std::vector<UBFNodeData*> CastKeyedNodes(const std::vector<FBFSelectionKey>& Keys, const std::vector<TObjectPtr<UBFNodeData>>& OwnNodes,
	bool bNamedForRole, std::vector<std::pair<UBFNodeData*, UBFNodeData*>>* OutSubObjectNodes)
{
	std::vector<UBFNodeData*> Named;
	if (bNamedForRole)
	{
		Named.reserve(Keys.size() * 2);
	}
	if (OutSubObjectNodes != nullptr)
	{
		OutSubObjectNodes->reserve(Keys.size());
	}
	FNodeCast AsNode(&OwnNodes);
	// A key's first node is mostly the one before's second, which is then cast once.
	const FBFSelectionKey* Previous = nullptr;
	UBFNodeData* PreviousSecond = nullptr;
	for (const FBFSelectionKey& Key : Keys)
	{
		UBFNodeData* First =
			Previous != nullptr && Key.SubObject1 == Previous->SubObject2 ? PreviousSecond : AsNode(Key.SubObject1.Get(), Key.SubObjIndex1);
		UBFNodeData* Second = AsNode(Key.SubObject2.Get(), Key.SubObjIndex2);
		Previous = &Key;
		PreviousSecond = Second;
		if (OutSubObjectNodes != nullptr)
		{
			OutSubObjectNodes->emplace_back(First, Second);
		}
		if (!bNamedForRole)
		{
			continue;
		}
		for (UBFNodeData* Node : {AsNode(Key.MainObject.Get()), First, Second})
		{
			if (Node != nullptr)
			{
				Named.push_back(Node);
			}
		}
	}
	return Named;
}
}

bool UBFPolyLineData::OffsetObjectPosition(const FVector& Offset)
{
	std::vector<UBFNodeData*> Moved = GatherSegmentNodes();
	if (Moved.empty() && NumNodes() == 1 && Nodes[0] != nullptr)
	{
		Moved.push_back(Nodes[0]);
	}
	const FVector2D Offset2D(Offset.X, Offset.Y);
	for (UBFNodeData* Node : Moved)
	{
		Node->SetNodeCoords(Node->GetNodeCoords() + Offset2D);
	}
	return !Moved.empty();
}

bool UBFPolyLineData::CanMoveKeyedNodes(const std::vector<FBFSelectionKey>& Keys) const
{
	return RoleComponent == nullptr || RoleComponent->CanMoveNodes(this, CastKeyedNodes(Keys, Nodes, /*bNamedForRole=*/true, nullptr));
}

bool UBFPolyLineData::TransformKeyedNodes(const std::vector<FBFSelectionKey>& Keys, const std::function<FVector2D(const FVector2D&)>& Transform)
{
	// Each key's sub-objects as nodes, cast once for the role's check and for the move.
	std::vector<std::pair<UBFNodeData*, UBFNodeData*>> SubObjectNodes;
	const std::vector<UBFNodeData*> Named = CastKeyedNodes(Keys, Nodes, /*bNamedForRole=*/RoleComponent != nullptr, &SubObjectNodes);
	if (RoleComponent != nullptr && !RoleComponent->CanMoveNodes(this, Named))
	{
		return false;
	}
	FNodesMet Processed;
	FNodeBroker Broker(*this);
	auto Process = [&](UBFNodeData* Node) {
		if (Processed.Add(Node))
		{
			Node->SetNodeCoords(Transform(Node->GetNodeCoords()), [&Broker, Node] { return Broker.For(*Node); });
		}
	};
	// The first keys' nodes are asked for at once, each later one as many keys ahead.
	if (!SubObjectNodes.empty())
	{
		PrefetchNodeMove(SubObjectNodes[0].first);
	}
	for (std::size_t Index = 0; Index < std::min(LookAhead, SubObjectNodes.size()); ++Index)
	{
		PrefetchNodeMove(SubObjectNodes[Index].second);
	}
	for (std::size_t Index = 0; Index < SubObjectNodes.size(); ++Index)
	{
		if (Index + LookAhead < SubObjectNodes.size())
		{
			PrefetchNodeMove(SubObjectNodes[Index + LookAhead].second);
		}
		const auto& [First, Second] = SubObjectNodes[Index];
		if (First == nullptr)
		{
			continue;
		}
		Process(First);
		if (Second != nullptr)
		{
			Process(Second);
		}
	}
	if (Processed.Num() >= Nodes.size())
	{
		KeepMovedNodeBox(*this, NodeBounds);
	}
	return !Processed.IsEmpty();
}

bool UBFPolyLineData::OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset)
{
	const FVector2D Offset2D(Offset.X, Offset.Y);
	return TransformKeyedNodes(Keys, [&Offset2D](const FVector2D& Point) { return Point + Offset2D; });
}

bool UBFPolyLineData::RotateObject(std::vector<FBFSelectionKey> Keys, const FVector& Pivot, float AngleDegrees)
{
	const FVector2D Pivot2D(Pivot.X, Pivot.Y);
	const bool bRotated = TransformKeyedNodes(
		Keys, [&Pivot2D, AngleDegrees](const FVector2D& Point) { return BFUtils2D::RotatePointAroundPivot(Point, Pivot2D, AngleDegrees); });
	// The move asks the role first and moves nothing it refuses: only a move of no node leaves
	// the question open, and then nothing has changed since.
	if (!bRotated && !CanMoveKeyedNodes(Keys))
	{
		return false;
	}
	UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(RoleComponent);
	if (Bay == nullptr)
	{
		return bRotated;
	}
	const double Radians = static_cast<double>(AngleDegrees) * (std::numbers::pi / 180.0);
	const double Cos = std::cos(Radians);
	const double Sin = std::sin(Radians);
	bool bTurnedHeading = false;
	for (const FBFSelectionKey& Key : Keys)
	{
		if (Key.MainObject != this)
		{
			continue;
		}
		const FVector2D Heading = Bay->BayHeading;
		Bay->BayHeading = FVector2D(Heading.X * Cos - Heading.Y * Sin, Heading.Y * Cos + Heading.X * Sin);
		bTurnedHeading = true;
	}
	if (bTurnedHeading)
	{
		MarkAssetChanged();
	}
	return bRotated;
}

bool UBFPolyLineData::ScaleObject(std::vector<FBFSelectionKey> Keys, const FVector& Origin, float Factor, std::optional<FVector2D> Direction)
{
	const FVector2D Origin2D(Origin.X, Origin.Y);
	return TransformKeyedNodes(Keys, [&Origin2D, Factor, &Direction](const FVector2D& Point) {
		return BFUtils2D::ScalePointAboutOrigin(Point, Origin2D, Factor, Direction);
	});
}
