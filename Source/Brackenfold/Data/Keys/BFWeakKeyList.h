// FBFWeakKeyList: a fixed list of weak selection keys whose valid keys are asked for again and again
// (a gesture's keys, at each of its steps). It knows the distinct objects its set keys name and, once
// one has been seen, that object's deletion side, so a check asks each object once whether it still
// lives, is not garbage and is not being deleted. While every one of them passes, the valid keys are
// the set keys, kept ready; otherwise they are filtered afresh. Either way they are
// BFSelectionKeys::FilterValidKeys' for the list as it was given. Answers found under one object
// liveness revision (and deletion rule) are given again, without asking, while it stays the same:
// a gesture's later steps cost nothing while no object went.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/FunctionRef.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"

#include <vector>

class IBFDeleteableData;
class UObject;

class FBFWeakKeyList
{
public:
	FBFWeakKeyList() = default;
	explicit FBFWeakKeyList(std::vector<FBFWeakSelectionKey> InKeys);

	const std::vector<FBFWeakSelectionKey>& GetKeys() const { return Keys; }

	// The keys that are set and whose every object is still valid and not deleted, in order; the
	// reference holds until the next call.
	[[nodiscard]] const std::vector<FBFSelectionKey>& GetValidKeys();
	// Some valid key satisfies the test (asked in order, until one does; only the keys that satisfy
	// it have their objects checked).
	[[nodiscard]] bool AnyValid(TFunctionRef<bool(const FBFSelectionKey&)> Test);
	// Asks the processor to start loading what the next check reads (each object's first lines and
	// deletion side, where the object was when last seen), so a caller working through several
	// lists has the next one on its way while it handles this one. Reads no object.
	void Prefetch() const;

private:
	struct FObjectReference
	{
		FWeakObjectPtr Object;
		// Where the object lay when it was last found: a loading hint, never read through.
		const UObject* Address = nullptr;
		const IBFDeleteableData* Deleteable = nullptr;
		// Where the deletion side's flag lay, taken while the object lived: a loading hint too.
		const bool* DeletionFlag = nullptr;
		bool bDeleteableKnown = false;
	};

	bool IsUsable(FObjectReference& Reference, bool bStrictDeletion);
	// Each distinct object's answer into Usable; true when all of them pass.
	bool CheckObjects();

	std::vector<FBFWeakSelectionKey> Keys;
	// The set keys, in order: the valid keys while every object passes.
	std::vector<FBFSelectionKey> SetKeys;
	std::vector<FObjectReference> Objects;
	// The objects of set key I are ObjectIndices[KeyObjects[I]] up to ObjectIndices[KeyObjects[I + 1]].
	std::vector<uint32> KeyObjects;
	std::vector<uint32> ObjectIndices;
	std::vector<uint8> Usable;
	std::vector<FBFSelectionKey> Filtered;
	// The liveness revision and deletion rule GetValidKeys last checked under (revision 0: never),
	// and whether every object passed then.
	uint64 CheckedRevision = 0;
	bool bCheckedStrict = false;
	bool bAllUsable = false;
};
