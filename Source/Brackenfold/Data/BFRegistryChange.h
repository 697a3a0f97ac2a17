// FBFRegistryChange: one entry of a project registry's change log, which tells the change broker
// which objects came or went since it last looked, so it can bring its snapshot up to date
// without walking the whole project.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <vector>

class UBFBaseDataObject;

enum class EBFRegistryChangeKind : uint8
{
	Registered,
	Unregistered,
	// The object's deletion started (it unregisters right after when it is registered).
	DeletionStarted,
};

struct FBFRegistryChange
{
	FGuid Id;
	TWeakObjectPtr<UBFBaseDataObject> Object;
	EBFRegistryChangeKind Kind = EBFRegistryChangeKind::Registered;
};

struct FBFRegistryChangeLog
{
	// A log is dropped once it holds this many changes and more than three for every four objects
	// registered: whoever reads it then walks the project instead. A batch that adds a part of the
	// project (a paste) stays logged; one that fills a project from nothing (an open) does not.
	static constexpr std::size_t MaxChanges = 4096;
	static bool IsTooLong(std::size_t NumChanges, std::size_t NumRegistered)
	{
		return NumChanges >= MaxChanges && 4 * NumChanges > 3 * NumRegistered;
	}

	std::vector<FBFRegistryChange> Changes;
	bool bOverflowed = false;
};
