// IBFDeleteableData: the deletion protocol of data objects. MarkForDeletion is the only way to
// delete one: it runs once, through the container's DeletionOverride when one is bound (the
// container takes the item out first), else through StartDeletion, which broadcasts the deletion
// events and cascades to the deletable objects directly inside.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class UBFDeleteableData : public UInterface
{
	DECLARE_CLASS(UBFDeleteableData, UInterface)
};

class IBFDeleteableData
{
	DECLARE_INTERFACE(IBFDeleteableData, UBFDeleteableData)

public:
	UObject* _getUObject() const;

	// Off the game thread it reports and runs later on the game thread.
	virtual void MarkForDeletion();
	virtual bool IsBeingDeleted() const { return bBeingDeleted; }
	virtual bool CanBeDeleted() const { return true; }
	// Between OnPreDeletion and the deletion of the objects inside.
	virtual void OnDeletionStarted() {}
	// Last.
	virtual void OnDeletionFinished() {}

	void StartDeletion(UObject* Object);

	// First, so that it shares a cache line with the interface's table pointer.
	bool bBeingDeleted = false;
	TBFNamedEvent<UObject*> OnPreDeletion;
	TBFNamedEvent<UObject*> OnPostDeletion;
	// The user asked to delete an object whose CanBeDeleted answers false.
	TBFNamedEvent<UObject*> OnUserDeleteRejected;
	// Once per action: deferred to the end of the current event context.
	TBFNamedEvent<> OnAfterDeletionUnique;
	TDelegate<void(UObject*)> DeletionOverride;

private:
	// The cascade: every deletable object directly inside is marked in turn.
	static void MarkInnersForDeletion(UObject* Object);
};
