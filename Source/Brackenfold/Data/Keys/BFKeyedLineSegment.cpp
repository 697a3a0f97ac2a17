/*
 * Builds plan segments from a selection key, from two points or from two nodes, and tells whether
 * an object is one of a segment's end nodes. Each factory starts from the default constructor,
 * which allocates an empty key, and then fills in or replaces that key. Coordinates are read once
 * at construction, so a segment does not follow a node that moves later.
 */
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFNodeData.h"

FBFKeyedLineSegment::FBFKeyedLineSegment()
	: Key(std::make_shared<FBFSelectionKey>())
{
}

FBFKeyedLineSegment FBFKeyedLineSegment::FromNodeKey(const FBFSelectionKey& Key)
{
	// An end whose sub-object is not a node keeps its default coordinates; the key is copied in
	// either case.
	FBFKeyedLineSegment Segment;
	if (const UBFNodeData* First = Cast<UBFNodeData>(Key.SubObject1))
	{
		Segment.Start = First->GetNodeCoords();
	}
	if (const UBFNodeData* Second = Cast<UBFNodeData>(Key.SubObject2))
	{
		Segment.End = Second->GetNodeCoords();
	}
	Segment.Key = std::make_shared<FBFSelectionKey>(Key);
	return Segment;
}

FBFKeyedLineSegment FBFKeyedLineSegment::FromPoints(const FVector2D& InStart, const FVector2D& InEnd, const FBFSelectionKey& Key)
{
	FBFKeyedLineSegment Segment;
	Segment.Start = InStart;
	Segment.End = InEnd;
	Segment.Key = std::make_shared<FBFSelectionKey>(Key);
	return Segment;
}

FBFKeyedLineSegment FBFKeyedLineSegment::FromNodes(UBFNodeData* First, UBFNodeData* Second)
{
	FBFKeyedLineSegment Segment;
	if (First == nullptr || Second == nullptr)
	{
		// With a node missing, the result has the constructor's empty key, so the key pointer can
		// still be dereferenced.
		return Segment;
	}
	Segment.Start = First->GetNodeCoords();
	Segment.End = Second->GetNodeCoords();
	// Writing through the pointer is fine here because the key was just allocated and no copy of
	// the segment shares it yet.
	Segment.Key->MainObject = Cast<UBFBaseDataObject>(First->GetOuter());
	Segment.Key->SubObject1 = First;
	Segment.Key->SubObject2 = Second;
	Segment.Key->KeyType = EBFSelectionKeyType::Unknown;
	return Segment;
}

bool FBFKeyedLineSegment::HasEndNode(const UObject* Object) const
{
	if (Object == nullptr || Key == nullptr)
	{
		return false;
	}
	const auto IsEndNode = [Object](const TObjectPtr<UBFBaseDataObject>& SubObject) { return SubObject.Get() == Object && Cast<UBFNodeData>(SubObject.Get()) != nullptr; };
	return IsEndNode(Key->SubObject1) || IsEndNode(Key->SubObject2);
}
