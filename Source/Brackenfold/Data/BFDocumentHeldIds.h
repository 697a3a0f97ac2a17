// FBFDocumentHeldIds: the ids of the buildings, design options, placements and polylines the shared
// document is known to have held, read from it or written into it by the outgoing phase or a save
// (on whichever thread that runs). One of these that the document no longer holds was deleted by
// the page; one it never held is the application's own, not written yet.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <mutex>

class FBFSchemaObject;

class FBFDocumentHeldIds
{
public:
	void Clear();
	void Note(const FGuid& Id);
	// What the page deleted and the application took out.
	void Forget(const FGuid& Id);
	// The project's buildings with their polylines, its design options and their placements.
	void NoteProject(const BFSchema::project& Object);
	// The option, its annotation lines and the placements on its canvas with theirs.
	void NoteDesignOption(const BFSchema::designOption& Object);
	// Whatever record a write or a read carried, with the records of those kinds inside it.
	void NoteRecord(const FBFSchemaObject& Object);
	// The buildings, design options and placements.
	TSet<FGuid> Get() const;
	// Any of those or a polyline.
	bool Holds(const FGuid& Id) const;

private:
	void NoteBuildingLocked(const BFSchema::building& Object);
	void NoteKeyPlanLocked(const BFSchema::keyPlan& Object);
	void NoteDesignOptionLocked(const BFSchema::designOption& Object);
	void NotePlacementLocked(const BFSchema::buildingPlacement& Object);

	mutable std::mutex Lock;
	TSet<FGuid> Ids;
	TSet<FGuid> Lines;
};
