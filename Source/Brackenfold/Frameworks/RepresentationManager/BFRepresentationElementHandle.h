// FBFRepresentationElementHandle: the entries one add operation of an update created, so that the
// producer can style and key them. It is valid only while its update lives; used later it reports
// the misuse and changes nothing.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <memory>
#include <optional>
#include <vector>

class FBFRepresentationUpdate;

class FBFRepresentationElementHandle
{
public:
	FBFRepresentationElementHandle(std::weak_ptr<FBFRepresentationUpdate*> InUpdate, std::vector<int32> InEntries)
		: Update(std::move(InUpdate))
		, Entries(std::move(InEntries))
	{
	}

	// Every entry of the handle takes the style (stored once in the update), which the update keeps
	// even when the handle has no entries.
	FBFRepresentationElementHandle& WithStyle(const FBFRepresentationStyle& Style);
	FBFRepresentationElementHandle& WithStyle(FBFRepresentationStyle&& Style);
	// Every entry's key slot is reset, then set to the key when one is given.
	FBFRepresentationElementHandle& WithKey(const std::optional<FBFProductInstanceKey>& Key);

	[[nodiscard]] const std::vector<int32>& GetEntries() const { return Entries; }

private:
	// The living update, or null (reported) when it has gone.
	FBFRepresentationUpdate* FindUpdate() const;

	std::weak_ptr<FBFRepresentationUpdate*> Update;
	std::vector<int32> Entries;
};
