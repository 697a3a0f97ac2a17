/*
 * Runs the deletion of a data object and of the deletable objects inside it. MarkForDeletion moves
 * the call to the game thread, sets the flag that stops a second run, and hands over to the
 * override or to StartDeletion. StartDeletion calls MarkForDeletion on the inner objects, so the
 * cascade goes down level by level and each object's own override is respected.
 */
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"

#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/ObjectLiveness.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <vector>

UObject* IBFDeleteableData::_getUObject() const
{
	return CastDetail::ToObject(this);
}

void IBFDeleteableData::MarkForDeletion()
{
	UObject* Self = _getUObject();
	if (!IsInGameThread())
	{
		// Data objects belong to the game thread: the deletion runs there instead of racing it.
		BF_REPORT_FAILED_ASSERTION("An object has been called for delete from a nongame thread.");
		// The task holds the object weakly: if it is gone by the time the task runs, the cast
		// gives null and nothing happens.
		AsyncTask(ENamedThreads::GameThread, [Weak = TWeakObjectPtr<UObject>(Self)]() {
			if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Weak.Get()))
			{
				Deleteable->MarkForDeletion();
			}
		});
		return;
	}
	if (IsBeingDeleted())
	{
		return;
	}
	// Set before any handler runs, so a handler that marks the same object again returns at the
	// check above.
	bBeingDeleted = true;
	ObjectLiveness::NoteChange();
	// A bound override replaces StartDeletion, so the events and the cascade run only if the
	// override starts them itself.
	if (DeletionOverride.IsBound())
	{
		DeletionOverride.Execute(Self);
	}
	else
	{
		StartDeletion(Self);
	}
	// Marked last, so the override or the deletion handlers still work on an object this call has
	// not yet turned into garbage.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion))
	{
		Self->MarkAsGarbage();
	}
}

void IBFDeleteableData::StartDeletion(UObject* Object)
{
	{
		// The inner braces close the event scope before OnPreDeletion is broadcast.
		constexpr const char* UniqueNoticeName = "OnAfterDeletionUnique";
		FBFScopedEvent Scope(UniqueNoticeName, /*bJoinExisting=*/true);
		OnAfterDeletionUnique.SetName(UniqueNoticeName);
		if (FBFEventContext* Context = FBFEventContext::GetThreadContext())
		{
			Context->DeferUniqueBroadcast(OnAfterDeletionUnique, BFDeferPriority::DeletionAndMeshes, Object);
		}
		else
		{
			OnAfterDeletionUnique.Broadcast(UniqueNoticeName);
		}
	}

	OnPreDeletion.Broadcast("IBFDeleteableData::StartDeletion::OnPreDeletion", Object);
	OnDeletionStarted();
	MarkInnersForDeletion(Object);
	OnPostDeletion.Broadcast("IBFDeleteableData::StartDeletion::OnPostDeletion", Object);
	OnDeletionFinished();
}

void IBFDeleteableData::MarkInnersForDeletion(UObject* Object)
{
	// Under strict deletion an object already marked as garbage has been deleted: it is skipped,
	// whether it was garbage before the cascade started or became so during it.
	const bool bSkipGarbage = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Object, Inners, /*bIncludeNestedObjects=*/false, RF_NoFlags,
		bSkipGarbage ? EInternalObjectFlags::Garbage : EInternalObjectFlags::None);
	// Held weakly because deleting one inner object can run handlers that destroy another one
	// still waiting in this list.
	std::vector<TWeakObjectPtr<UObject>> Deleteables;
	for (UObject* Inner : Inners)
	{
		if (Cast<IBFDeleteableData>(Inner) != nullptr)
		{
			Deleteables.emplace_back(Inner);
		}
	}
	for (const TWeakObjectPtr<UObject>& Inner : Deleteables)
	{
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Inner.Get(/*bEvenIfGarbage=*/!bSkipGarbage)))
		{
			Deleteable->MarkForDeletion();
		}
	}
}

IMPLEMENT_CLASS(UBFDeleteableData, "/Script/Brackenfold")
{
}
