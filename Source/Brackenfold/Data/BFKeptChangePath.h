// A change path kept with what it was built from, for an owner whose many items each start their
// path with the owner's: building a path formats every id on it again and grows its lists step by
// step. The path is built again as soon as one of the objects on its owner chain is another one (by
// identity: a new object at a freed one's address is another) or has another id.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <array>
#include <cstddef>
#include <optional>

class UObject;

// The objects a path is built from, with their ids; a null object stands for one that is missing.
class FBFChangePathSources
{
public:
	static constexpr std::size_t MaxObjects = 3;

	void Add(const UObject* Object, const FGuid& Id)
	{
		Objects[Count] = FWeakObjectPtr(Object);
		Ids[Count] = Id;
		++Count;
	}

	friend bool operator==(const FBFChangePathSources&, const FBFChangePathSources&) = default;

private:
	std::array<FWeakObjectPtr, MaxObjects> Objects;
	std::array<FGuid, MaxObjects> Ids;
	std::size_t Count = 0;
};

class FBFKeptChangePath
{
public:
	// The kept path when it was built from the same sources; otherwise the one Build makes, kept
	// from now on.
	template <typename BuildType>
	const FBFCrdtChangePath& Get(const FBFChangePathSources& Sources, BuildType&& Build)
	{
		if (!KeptSources.has_value() || !(*KeptSources == Sources))
		{
			Path = Build();
			KeptSources = Sources;
			BuildNumber = NextBuildNumber();
		}
		return Path;
	}
	// Tells the builds apart, of this and of every other kept path in the process: paths kept by
	// others as the start of theirs hold while it stays the same. 0 before the first.
	uint64 GetBuildNumber() const { return BuildNumber; }

private:
	static uint64 NextBuildNumber()
	{
		static uint64 Last = 0;
		return ++Last;
	}

	std::optional<FBFChangePathSources> KeptSources;
	FBFCrdtChangePath Path;
	uint64 BuildNumber = 0;
};
