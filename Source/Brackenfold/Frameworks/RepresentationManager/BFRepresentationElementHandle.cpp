/*
 * Applies styles and keys to the content of an update still being built, through entry indices, so
 * growth of its arrays does not upset a handle.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationElementHandle.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationUpdate.h"

FBFRepresentationUpdate* FBFRepresentationElementHandle::FindUpdate() const
{
	// The lock keeps the shared pointer cell alive, not the update itself; an expired cell and a
	// cell holding null both end as null.
	const std::shared_ptr<FBFRepresentationUpdate*> Living = Update.lock();
	FBFRepresentationUpdate* Found = Living ? *Living : nullptr;
	ensureMsgf(Found != nullptr, "A representation element handle was used after its update was committed or destroyed");
	return Found;
}

FBFRepresentationElementHandle& FBFRepresentationElementHandle::WithStyle(const FBFRepresentationStyle& Style)
{
	// The explicit copy is an rvalue and so picks the overload below; passing Style itself would
	// call this one again without end.
	return WithStyle(FBFRepresentationStyle(Style));
}

FBFRepresentationElementHandle& FBFRepresentationElementHandle::WithStyle(FBFRepresentationStyle&& Style)
{
	if (FBFRepresentationUpdate* Owner = FindUpdate())
	{
		const int32 StyleIndex = Owner->FindOrAddStyle(std::move(Style));
		for (const int32 Entry : Entries)
		{
			Owner->Content.Entries[static_cast<std::size_t>(Entry)].StyleIndex = StyleIndex;
		}
	}
	return *this;
}

FBFRepresentationElementHandle& FBFRepresentationElementHandle::WithKey(const std::optional<FBFProductInstanceKey>& Key)
{
	if (FBFRepresentationUpdate* Owner = FindUpdate())
	{
		for (const int32 Entry : Entries)
		{
			Owner->Content.Keys[static_cast<std::size_t>(Owner->Content.Entries[static_cast<std::size_t>(Entry)].KeyIndex)] = Key;
		}
	}
	return *this;
}
