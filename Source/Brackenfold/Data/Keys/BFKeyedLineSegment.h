// FBFKeyedLineSegment: one segment of something selected, in plan coordinates, with the selection
// key (shared between copies, never null) that names what it belongs to.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <memory>

class UBFNodeData;
class UObject;

struct FBFKeyedLineSegment
{
	FBFKeyedLineSegment();

	// From the coordinates of a key's first and second sub-objects, both nodes.
	static FBFKeyedLineSegment FromNodeKey(const FBFSelectionKey& Key);
	static FBFKeyedLineSegment FromPoints(const FVector2D& InStart, const FVector2D& InEnd, const FBFSelectionKey& Key);
	// A key of the first node's polyline naming both nodes, without indices.
	static FBFKeyedLineSegment FromNodes(UBFNodeData* First, UBFNodeData* Second);

	// Whether the object is one of the key's two sub-objects and node data.
	bool HasEndNode(const UObject* Object) const;

	FVector2D Start;
	FVector2D End;
	// Carried along by copies; free for the segment's users.
	int32 UserData[4] = {0, 0, 0, 0};
	std::shared_ptr<FBFSelectionKey> Key;
};
