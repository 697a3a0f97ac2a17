// FBFDocumentHeldIds: the ids of the buildings, design options and placements the shared document is
// known to have held, read from it or written into it by a change path's writer (on whichever
// thread the outgoing phase runs). One of these that the document no longer holds was deleted by
// the page; one it never held is the application's own, not written yet.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <mutex>

class FBFDocumentHeldIds
{
public:
	void Clear();
	void Note(const FGuid& Id);
	// The project's buildings, design options and their placements.
	void NoteProject(const BFSchema::project& Object);
	// The option and the placements on its canvas.
	void NoteDesignOption(const BFSchema::designOption& Object);
	TSet<FGuid> Get() const;

private:
	mutable std::mutex Lock;
	TSet<FGuid> Ids;
};
