// What the shared-state document asks of the data owner, which stands above this module: its
// queued outgoing change paths, its current project, the rebuild of that project from a newly
// adopted document, the application of the page's changes, the change paths of a duplicated
// object and its copy, and the records written for it.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFChangedPath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFSchemaSnapshot.h"

#include <optional>
#include <utility>
#include <vector>

class UObject;

class IBFSharedStateDataOwner
{
public:
	virtual ~IBFSharedStateDataOwner() = default;

	// The data owner as an engine object: the incoming phase keeps it in the root set while its
	// worker runs and reads it back through a weak pointer. Null for an owner that is no object.
	virtual UObject* GetOwnerObject() = 0;
	// Moves the queued outgoing change paths out, leaving the list empty.
	virtual std::vector<FBFCrdtChangePath> TakeOutgoingChanges() = 0;
	// The project the change paths resolve against; opaque here.
	virtual UObject* GetCurrentProject() = 0;
	// Reads the project from the current document (through ReadProjectSnapshot).
	virtual void SetCurrentProjectFromSharedDocument() = 0;
	// Game thread: applies the page's changed objects from the snapshot of the whole document.
	virtual void ProcessIncomingChanges(TSet<FBFChangedPath> ChangedPaths, const std::optional<FBFSchemaSnapshot>& Snapshot) = 0;
	// The change paths of the source and of the copy (source first); both empty unless both objects
	// are in the current project and alive.
	virtual std::pair<FBFCrdtChangePath, FBFCrdtChangePath> GetDuplicatePairChangePaths(const FGuid& Source, const FGuid& Copy) = 0;
	// Game thread: a record the outgoing phase writes into the document at its commit.
	virtual void NoteRecordWritten(const FBFSchemaObject& Written) { (void)Written; }
};
