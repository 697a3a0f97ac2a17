/*
 * Collects outgoing change paths in order of arrival and turns away a path whose segments equal
 * those of one already queued. The segments are written as bytes into one common buffer, and an
 * open-addressing hash table finds them there by offset and length. Add looks up the bytes and
 * fills the free slot it gets; Take hands out the paths and empties table and buffer together.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFOutgoingChangeQueue.h"

#include "Platform/Core/CoreTypes.h"

#include <functional>
#include <utility>

namespace
{
constexpr std::size_t FirstSlots = 64;

void AppendNumber(std::string& Out, uint32 Number)
{
	for (int32 Shift = 0; Shift < 32; Shift += 8)
	{
		// Lowest byte first: 258 becomes 02 01 00 00.
		Out.push_back(static_cast<char>((Number >> Shift) & 0xFF));
	}
}

// Equal bytes for equal segments and only for them: each segment is its kind and, for a key, its
// length and its bytes with ASCII letters lowered, for an index its four bytes.
void WriteSegments(const std::vector<FBFCrdtPathSegment>& Segments, std::string& Out)
{
	Out.clear();
	for (const FBFCrdtPathSegment& Segment : Segments)
	{
		Out.push_back(static_cast<char>(Segment.Kind));
		if (Segment.Kind == FBFCrdtPathSegment::KeyKind)
		{
			const std::string_view Key = Segment.Key ? std::string_view(*Segment.Key) : std::string_view();
			// The length in front marks where the key ends, so the single key "ab" cannot give the
			// bytes of the keys "a" and "b".
			AppendNumber(Out, static_cast<uint32>(Key.size()));
			for (const char Character : Key)
			{
				Out.push_back(Character >= 'A' && Character <= 'Z' ? static_cast<char>(Character - 'A' + 'a') : Character);
			}
		}
		else
		{
			AppendNumber(Out, static_cast<uint32>(Segment.Index.value_or(0)));
		}
	}
}
}

FBFOutgoingChangeQueue::FSlot* FBFOutgoingChangeQueue::FindFreeSlot(std::string_view Segments, std::size_t Hash)
{
	// At most half of the slots are used, so the probe below always meets a free one and ends.
	// With 64 slots the 32nd path still fits (2 * 32 = 64) and the 33rd doubles the table.
	if (2 * (NumUsed + 1) > Slots.size())
	{
		Grow();
	}
	// Stands in for a modulo, which works because the slot count is a power of two: 64, then
	// doubled.
	const std::size_t Mask = Slots.size() - 1;
	std::size_t Position = Hash & Mask;
	for (; Slots[Position].bUsed; Position = (Position + 1) & Mask)
	{
		if (Slots[Position].Hash == Hash && WrittenAt(Slots[Position]) == Segments)
		{
			return nullptr;
		}
	}
	return &Slots[Position];
}

void FBFOutgoingChangeQueue::Fill(FSlot& Slot, std::string_view Segments, std::size_t Hash)
{
	// The offset has to be taken before the segments are appended.
	Slot = FSlot{Hash, Written.size(), Segments.size(), true};
	++NumUsed;
	Written += Segments;
}

bool FBFOutgoingChangeQueue::Add(FBFCrdtChangePath Path)
{
	if (!Path.HasRoot())
	{
		// Reported and dropped when taken, it stands for no place.
		Paths.push_back(std::move(Path));
		return true;
	}
	WriteSegments(Path.Segments, Scratch);
	const std::size_t Hash = std::hash<std::string_view>()(Scratch);
	FSlot* Slot = FindFreeSlot(Scratch, Hash);
	if (Slot == nullptr)
	{
		return false;
	}
	Fill(*Slot, Scratch, Hash);
	Paths.push_back(std::move(Path));
	return true;
}

// Form must be what FormOf gives for this same Path, as it is not compared with it here.
bool FBFOutgoingChangeQueue::Add(const FBFCrdtChangePath& Path, const FBFOutgoingPathForm& Form)
{
	if (!Path.HasRoot())
	{
		Paths.push_back(Path);
		return true;
	}
	FSlot* Slot = FindFreeSlot(Form.Written, Form.Hash);
	if (Slot == nullptr)
	{
		return false;
	}
	Fill(*Slot, Form.Written, Form.Hash);
	Paths.push_back(Path);
	return true;
}

FBFOutgoingPathForm FBFOutgoingChangeQueue::FormOf(const FBFCrdtChangePath& Path)
{
	FBFOutgoingPathForm Form;
	WriteSegments(Path.Segments, Form.Written);
	Form.Hash = std::hash<std::string_view>()(Form.Written);
	return Form;
}

void FBFOutgoingChangeQueue::Grow()
{
	const std::size_t NumSlots = Slots.empty() ? FirstSlots : 2 * Slots.size();
	const std::vector<FSlot> Old = std::exchange(Slots, std::vector<FSlot>(NumSlots));
	const std::size_t Mask = Slots.size() - 1;
	// Just the slots move; their bytes stay in Written, so the offsets hold.
	for (const FSlot& Slot : Old)
	{
		if (!Slot.bUsed)
		{
			continue;
		}
		std::size_t Position = Slot.Hash & Mask;
		while (Slots[Position].bUsed)
		{
			Position = (Position + 1) & Mask;
		}
		Slots[Position] = Slot;
	}
}

std::vector<FBFCrdtChangePath> FBFOutgoingChangeQueue::Take()
{
	std::vector<FBFCrdtChangePath> Taken = std::exchange(Paths, {});
	Clear();
	return Taken;
}

void FBFOutgoingChangeQueue::Clear()
{
	Paths.clear();
	Written.clear();
	Slots.clear();
	NumUsed = 0;
}
