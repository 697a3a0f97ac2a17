/*
 * Walks closed node loops and writes one selection key per side into records the caller hands out,
 * so the caller decides where the keys are stored.
 */
#include "Source/Brackenfold/Data/Keys/BFForEachLoopSegmentKey.h"

#include "Source/Brackenfold/Data/BFNodeData.h"

namespace BF
{
void ForEachLoopSegmentKey(const std::vector<FBFNodeLoop>& Loops, const std::function<FBFSelectionKey&()>& AddRecordKey)
{
	for (const FBFNodeLoop& Loop : Loops)
	{
		const int32 Count = static_cast<int32>(Loop.Nodes.size());
		if (Count < 2)
		{
			continue;
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The remainder closes the loop: with three nodes, index 2 gives (2 + 1) % 3 = 0. Two
			// nodes give two keys, 0 to 1 and 1 to 0.
			const int32 Next = (Index + 1) % Count;
			FBFSelectionKey& Key = AddRecordKey();
			// Clears a reused record, so no parent hierarchy or elevation of an earlier key stays
			// in it.
			Key = FBFSelectionKey();
			Key.MainObject = Loop.Owner;
			Key.SubObject1 = Loop.Nodes[Index].Get();
			Key.SubObject2 = Loop.Nodes[Next].Get();
			Key.SubObjIndex1 = Index;
			Key.SubObjIndex2 = Next;
			Key.KeyType = EBFSelectionKeyType::LineSegment;
		}
	}
}
}
