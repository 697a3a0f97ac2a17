// FBFSeedFreezeMessage: a notice to the spaces or deck-regions pipeline that a tool changing the
// key plan started or ended; the pipeline's seed stage picks it up in its next run.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

class UBFBaseDataObject;

enum class EBFSeedFreezeMessageKind : uint8
{
	None = 0,
	SpacesToolStarted = 1,
	SpacesToolEnded = 2,
	DeckRegionsToolStarted = 3,
	DeckRegionsToolEnded = 4,
};

struct FBFSeedFreezeMessage
{
	EBFSeedFreezeMessageKind Kind = EBFSeedFreezeMessageKind::None;
	// The zero key and no object in every message posted so far.
	FBFDataObjectKey Key;
	TWeakObjectPtr<UBFBaseDataObject> Object;
};
