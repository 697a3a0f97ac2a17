// FBFSnapshotDiff: how a new snapshot of a project differs from the previous one, per object.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <string>
#include <unordered_map>
#include <vector>

class FBFProjectSnapshot;
struct FBFSnapshotNode;

namespace BFSnapshotDiffFlags
{
inline constexpr uint16 Added = 1;
inline constexpr uint16 Removed = 4;
inline constexpr uint16 ChildrenChanged = 8;
inline constexpr uint16 OrderedChildrenChanged = 16;
inline constexpr uint16 DescendantsChanged = 32;
}

// What the difference compares of a node's sets: sizes and order-independent hashes.
struct FBFSnapshotNodeSets
{
	uint32 OrderedChildrenHash = 0;
	int32 NumChildren = 0;
	uint64 ChildrenHash = 0;
	int32 NumDescendants = 0;
	uint64 DescendantsHash = 0;

	static FBFSnapshotNodeSets Of(const FBFSnapshotNode& Node);
};

class FBFSnapshotDiff
{
public:
	struct FEntry
	{
		// The new snapshot's node, or the previous snapshot's for a removed object.
		const FBFSnapshotNode* Node = nullptr;
		uint16 Flags = 0;
	};

	// New against Previous: removed objects first, in the previous snapshot's order, then the
	// new snapshot's objects in its order.
	static FBFSnapshotDiff Compute(const FBFProjectSnapshot& New, const FBFProjectSnapshot& Previous);

	void MarkChange(const FBFSnapshotNode& Node, uint16 Flag);
	// Flags 16, 8 and 32 where Node's sets differ from Before; equal sizes and hashes stand for equal sets.
	void MarkSetChanges(const FBFSnapshotNode& Node, const FBFSnapshotNodeSets& Before);

	bool IsEmpty() const { return Entries.IsEmpty(); }
	bool HasAny(uint16 Mask) const { return (PresentFlags & Mask) != 0; }
	// The nodes whose flags share a bit with Mask, in entry order; memoised per mask.
	const std::vector<const FBFSnapshotNode*>& CollectObjects(uint16 Mask) const;
	const TMap<FGuid, FEntry>& GetEntries() const { return Entries; }
	// Empty when both list the same objects in the same order with the same flags; else the first
	// difference.
	static std::string DescribeDifference(const FBFSnapshotDiff& Actual, const FBFSnapshotDiff& Expected);

private:
	TMap<FGuid, FEntry> Entries;
	uint16 PresentFlags = 0;
	mutable std::unordered_map<uint16, std::vector<const FBFSnapshotNode*>> CollectedByMask;
};
