// UBFStreamedInstancedStaticMeshComponent::UpdateInstancesById: the smallest set of instance changes
// that brings the component to a given list of ids.
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace
{
	// The engine compares matrices with the single-precision 1e-4.
	const double MatrixTolerance = static_cast<double>(1e-4f);

	bool MatricesDiffer(const FMatrix& A, const FMatrix& B)
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			for (int32 Column = 0; Column < 4; ++Column)
			{
				// Written as a negated <= so that a NaN element counts as a difference; a plain >
				// would be false for NaN and hide it. A shift of 0.00005 is ignored, one of 0.0002
				// is not.
				if (!(std::abs(A.M[Row][Column] - B.M[Row][Column]) <= MatrixTolerance))
				{
					return true;
				}
			}
		}
		return false;
	}

	// A view into Words, not a copy, valid until the vector is resized. Index 2 with Count 3
	// covers words 6 to 8; a Count of 0 gives an empty view even on an empty vector.
	std::span<const uint32> BlockAt(const std::vector<uint32>& Words, std::size_t Index, std::size_t Count)
	{
		return std::span<const uint32>(Words).subspan(Index * Count, Count);
	}

	// Every instance's block brought to the new count: trimmed, or padded with zero words.
	std::vector<uint32> Relayout(const std::vector<uint32>& Words, std::size_t Instances, std::size_t OldCount, std::size_t NewCount)
	{
		// For two instances, going from 3 words to 2 turns a b c d e f into a b d e, and going
		// from 3 to 4 gives a b c 0 d e f 0.
		std::vector<uint32> Result(Instances * NewCount, 0u);
		for (std::size_t Instance = 0; Instance < Instances; ++Instance)
		{
			std::copy_n(Words.begin() + static_cast<std::ptrdiff_t>(Instance * OldCount), std::min(OldCount, NewCount),
				Result.begin() + static_cast<std::ptrdiff_t>(Instance * NewCount));
		}
		return Result;
	}

	// Removes the element at Index by moving the last one into its place.
	template <typename T>
	void RemoveAtSwap(std::vector<T>& Values, std::size_t Index)
	{
		// Values must not be empty. When Index is the last element it is assigned to itself and
		// then popped.
		Values[Index] = std::move(Values.back());
		Values.pop_back();
	}
}

bool UBFStreamedInstancedStaticMeshComponent::UpdateInstancesById(const std::vector<int32>& Ids, const std::vector<FTransform>& Transforms,
	const std::vector<FTransform>& PreviousTransforms, int32 NumCustomFloats, const std::vector<uint32>& CustomFloats)
{
	const std::size_t Count = Ids.size();
	// CustomFloats is looked at only when at least one float per instance is asked for. The
	// quotient rounds down, so it guarantees that every block read below lies inside the array.
	if (Transforms.size() != Count || PreviousTransforms.size() != Count ||
		(NumCustomFloats >= 1 && CustomFloats.size() / static_cast<std::size_t>(NumCustomFloats) != Count))
	{
		return false;
	}
	// An empty list on a component that still has instances goes on and removes them all.
	if (PerInstanceSMData.empty() && Ids.empty())
	{
		return false;
	}

	InstanceUpdateCmdBuffer.Reset();
	const std::size_t Words = static_cast<std::size_t>(std::max(NumCustomFloats, 0));
	const std::size_t Existing = PerInstanceSMData.size();
	// A changed count re-lays the stored blocks out first, so that old and new blocks compare and
	// move at one stride.
	if (static_cast<std::size_t>(NumCustomDataFloats) != Words)
	{
		PerInstanceSMCustomData = Relayout(PerInstanceSMCustomData, Existing, static_cast<std::size_t>(NumCustomDataFloats), Words);
	}
	NumCustomDataFloats = static_cast<int32>(Words);
	InstanceUpdateCmdBuffer.NumCustomDataFloats = NumCustomDataFloats;
	// Runs parallel to the stored instances. A set entry means an id of the list has taken that
	// slot; entries still clear after the loop are the instances to remove.
	std::vector<bool> Claimed(Existing, false);

	// Instances that stay are edited in place; new ones wait in the command buffer.
	const bool bMovable = Mobility == EComponentMobility::Movable;
	const bool bStatic = Mobility == EComponentMobility::Static;
	for (std::size_t Position = 0; Position < Count; ++Position)
	{
		const std::span<const uint32> Block = BlockAt(CustomFloats, Position, Words);
		// Stored indices hold still throughout this loop, since additions and removals are applied
		// only after it.
		const int32 Found = GetInstanceIndexForId(Ids[Position]);
		// An id listed twice edits its slot the first time; the second time the slot is claimed,
		// so that entry is queued as a new instance.
		if (Found < 0 || Claimed[static_cast<std::size_t>(Found)])
		{
			InstanceUpdateCmdBuffer.AddInstance(Ids[Position], Transforms[Position].ToMatrixWithScale(), PreviousTransforms[Position].ToMatrixWithScale(),
				std::vector<uint32>(Block.begin(), Block.end()));
			continue;
		}
		const std::size_t Index = static_cast<std::size_t>(Found);
		// Only a movable component takes new matrices. A stationary one can still take custom
		// data, and a static one keeps both as they are.
		if (bMovable)
		{
			const FMatrix Matrix = Transforms[Position].ToMatrixWithScale();
			// The previous transform is taken only together with a changed matrix; a difference in
			// it alone writes nothing.
			if (MatricesDiffer(Matrix, PerInstanceSMData[Index]))
			{
				PerInstanceSMData[Index] = Matrix;
				PerInstancePrevTransform[Index] = PreviousTransforms[Position].ToMatrixWithScale();
				InstanceUpdateCmdBuffer.UpdateInstance(Found, Matrix, PerInstancePrevTransform[Index]);
			}
		}
		// The words are compared as integers, so 0.0 and -0.0 differ while two NaNs with the same
		// bits are equal.
		if (Words >= 1 && !bStatic && !std::equal(Block.begin(), Block.end(), BlockAt(PerInstanceSMCustomData, Index, Words).begin()))
		{
			std::copy(Block.begin(), Block.end(), PerInstanceSMCustomData.begin() + static_cast<std::ptrdiff_t>(Index * Words));
			InstanceUpdateCmdBuffer.SetCustomData(Found, std::vector<uint32>(Block.begin(), Block.end()));
		}
		// Claimed even when nothing changed, otherwise an unchanged instance would be removed
		// below.
		Claimed[Index] = true;
	}

	for (std::size_t Index = 0; Index < Existing; ++Index)
	{
		if (!Claimed[Index])
		{
			// Recorded before any swap, so these indices, like those of the updates, refer to the
			// layout before compaction.
			InstanceUpdateCmdBuffer.RemoveInstance(static_cast<int32>(Index));
		}
	}

	// Compact by swap removal, looking at an index again once the last element has moved there.
	for (std::size_t Index = 0; Index < Claimed.size();)
	{
		// With slots kept, gone, gone, kept, slot 1 receives the last element and is kept on the
		// second look; slot 2 is then last and is dropped, leaving two. Each pass either advances
		// or shrinks the arrays, so the loop ends.
		if (Claimed[Index])
		{
			++Index;
			continue;
		}
		RemoveAtSwap(PerInstanceSMData, Index);
		RemoveAtSwap(PerInstancePrevTransform, Index);
		RemoveAtSwap(InstanceIds, Index);
		if (Words >= 1)
		{
			// The custom data block moves the same way as the matrix, so that block i still
			// belongs to instance i.
			const std::size_t Last = PerInstanceSMCustomData.size() - Words;
			std::copy_n(PerInstanceSMCustomData.begin() + static_cast<std::ptrdiff_t>(Last), Words,
				PerInstanceSMCustomData.begin() + static_cast<std::ptrdiff_t>(Index * Words));
			PerInstanceSMCustomData.resize(Last);
		}
		// Claimed shrinks with the arrays: it bounds the loop and must carry the flag of the
		// element moved in.
		Claimed[Index] = Claimed.back();
		Claimed.pop_back();
	}

	// Appended after compaction, so new instances follow the surviving ones in list order and the
	// swaps cannot move them.
	for (const FInstanceUpdateCmdBuffer::FInstanceUpdateCommand& Command : InstanceUpdateCmdBuffer.Cmds)
	{
		if (Command.Type == FInstanceUpdateCmdBuffer::EUpdateCommandType::Add)
		{
			PerInstanceSMData.push_back(Command.XForm);
			PerInstancePrevTransform.push_back(Command.PreviousXForm);
			InstanceIds.push_back(Command.InstanceId);
			PerInstanceSMCustomData.insert(PerInstanceSMCustomData.end(), Command.CustomDataFloats.begin(), Command.CustomDataFloats.end());
		}
	}
	// Swaps and appends have changed the indices, so the id lookup used by the next call has to be
	// rebuilt after both.
	RebuildInstanceIdMap();

	if (InstanceUpdateCmdBuffer.NumCommands() > 0)
	{
		MarkRenderStateDirty();
	}
	return true;
}
