// UBFJoinTool: joins open polylines whose ends touch, once, on the selection, when it starts:
// segments of one polyline whose first and last nodes touch close it; segments of several
// polylines touching end to end in a chain make one polyline of the chain. A single selected
// segment finds its partner at its polyline's first node. Two positions touch when they differ by
// at most 1 unit on each axis.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <vector>

class UBFNodeData;

class UBFJoinTool : public UBFTool
{
	DECLARE_CLASS(UBFJoinTool, UBFTool)

public:
	// Shows the tool as "Join" and joins the selection.
	void StartUsingTool(const FBFCursorContext& Context) override;

	void Join();
	// Closes the polyline of A by dropping its first node (its last when B's and A's smaller
	// indices are no end); false, with nothing changed, when neither names an end.
	bool JoinSameAndClose(const FBFSelectionKey& A, const FBFSelectionKey& B);
	// One polyline from the chain of touching segments through the keys; false, with nothing
	// changed, when a key fails, a node is touched twice or a touch is not at a polyline end.
	bool JoinSeparate(std::vector<FBFSelectionKey> Keys);
	// The index of the segment's end that the node touches (its first end tried first); -1 for
	// none, and with bExcludeOwnNodes also when the node is one of the segment's own.
	static int32 FindTouchingEnd(const UBFNodeData* Node, const FBFSelectionKey& Segment, bool bExcludeOwnNodes);
	static bool Touches(const FVector2D& A, const FVector2D& B);

private:
	// The open segments at polyline ends near the first node of the key's polyline in its container.
	std::vector<FBFSelectionKey> FindPartnerKeys(const FBFSelectionKey& Key) const;
};
