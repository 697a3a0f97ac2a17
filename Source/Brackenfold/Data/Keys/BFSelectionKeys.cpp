/*
 * Turns snap records and object hierarchies into selection keys. The snap conversion works on a
 * copy of the point's key and decides whether a hit between two nodes means one node or the whole
 * segment. An empty key stands for "nothing to select", so callers have to expect one.
 */
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <cmath>
#include <utility>

// A key that is not of Point kind, or whose sub-objects are not both nodes, leaves here unchanged,
// whatever the point's type.
FBFSelectionKey BFSelectionKeys::KeyFromSnappablePoint(const FBFSnappablePoint& Point)
{
	FBFSelectionKey Key = Point.Key;
	if (Key.MainObject == nullptr)
	{
		return FBFSelectionKey();
	}
	UBFNodeData* First = Cast<UBFNodeData>(Key.SubObject1.Get());
	UBFNodeData* Second = Cast<UBFNodeData>(Key.SubObject2.Get());
	if (Key.KeyType != EBFSelectionKeyType::Point || First == nullptr || Second == nullptr)
	{
		return Key;
	}
	const auto DistanceSquared = [&Point](const UBFNodeData* Node) { return (Node->GetNodeCoords() - Point.Location).SizeSquared(); };
	// The nearer node comes first; on equal distances the second node counts as the nearer.
	if (!(DistanceSquared(First) < DistanceSquared(Second)))
	{
		std::swap(Key.SubObject1, Key.SubObject2);
		// The indices move with their objects; swapping only one pair would leave each index
		// describing the other node.
		std::swap(Key.SubObjIndex1, Key.SubObjIndex2);
	}
	Key.KeyType = EBFSelectionKeyType::LineSegment;
	switch (Point.PointType)
	{
	case EBFSnappablePointType::NormalPoint:
	{
		// With nodes at (0, 0) and (10, 0), a point at (0.5, 0.5) has offset (-0.5, -0.5) and
		// selects the first node, while one at (2, 0) gives the empty key. An offset of exactly 1
		// still counts.
		const FVector2D Offset = Cast<UBFNodeData>(Key.SubObject1.Get())->GetNodeCoords() - Point.Location;
		if (std::abs(Offset.X) > 1.0 || std::abs(Offset.Y) > 1.0)
		{
			return FBFSelectionKey();
		}
		Key.SubObject2 = nullptr;
		Key.SubObjIndex2 = -1;
		Key.KeyType = EBFSelectionKeyType::Point;
		return Key;
	}
	case EBFSnappablePointType::NearPoint:
	case EBFSnappablePointType::GridPoint:
		return Key;
	default:
		return FBFSelectionKey();
	}
}

std::vector<FBFDataObjectKey> BFSelectionKeys::GetParentKeysAbove(const FBFSelectionKey& Key, const UObject* Object)
{
	std::vector<FBFDataObjectKey> Keys;
	// The hierarchy is stored innermost first, so the walk runs backwards: for {Inner, Middle,
	// Root} and Object Middle only Root's key comes out. Object itself is left out, and containers
	// that are not data objects are skipped.
	for (auto It = Key.ParentHierarchy.rbegin(); It != Key.ParentHierarchy.rend() && It->Get() != Object; ++It)
	{
		if (const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(It->Get()))
		{
			Keys.emplace_back(DataObject->GetObjectId());
		}
	}
	return Keys;
}

// The polyline is the last parameter here but the first id of the key.
FBFWeakRefSelectionKey BFSelectionKeys::MakeLineSegmentKey(const FGuid& FirstNodeId, const FGuid& SecondNodeId, const FGuid& PolylineId)
{
	return FBFWeakRefSelectionKey(EBFSelectionKeyType::LineSegment, FBFDataObjectKey(PolylineId), FBFDataObjectKey(FirstNodeId),
		FBFDataObjectKey(SecondNodeId));
}
