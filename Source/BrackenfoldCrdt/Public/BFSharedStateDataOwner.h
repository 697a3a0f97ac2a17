// What the shared-state document asks of the data owner, which stands above this module: its
// queued outgoing change paths, its current project, and the rebuild of that project from a
// newly adopted document.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <vector>

class UObject;

class IBFSharedStateDataOwner
{
public:
	virtual ~IBFSharedStateDataOwner() = default;

	// Moves the queued outgoing change paths out, leaving the list empty.
	virtual std::vector<FBFCrdtChangePath> TakeOutgoingChanges() = 0;
	// The project the change paths resolve against; opaque here.
	virtual UObject* GetCurrentProject() = 0;
	// Reads the project from the current document (through ReadProjectSnapshot).
	virtual void SetCurrentProjectFromSharedDocument() = 0;
};
