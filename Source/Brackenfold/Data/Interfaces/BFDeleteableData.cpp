#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"

#include "Platform/Object/ObjectHash.h"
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
	bBeingDeleted = true;
	if (DeletionOverride.IsBound())
	{
		DeletionOverride.Execute(Self);
	}
	else
	{
		StartDeletion(Self);
	}
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion))
	{
		Self->MarkAsGarbage();
	}
}

void IBFDeleteableData::StartDeletion(UObject* Object)
{
	{
		FBFScopedEvent Scope("OnAfterDeletionUnique", /*bJoinExisting=*/true);
		OnAfterDeletionUnique.SetName("OnAfterDeletionUnique");
		if (FBFEventContext* Context = FBFEventContext::GetThreadContext())
		{
			Context->DeferToEnd(&OnAfterDeletionUnique, BFDeferPriority::DeletionAndMeshes, [Weak = TWeakObjectPtr<UObject>(Object)]() {
				if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Weak.Get(/*bEvenIfGarbage=*/true)))
				{
					Deleteable->OnAfterDeletionUnique.Broadcast("OnAfterDeletionUnique");
				}
			});
		}
		else
		{
			OnAfterDeletionUnique.Broadcast("OnAfterDeletionUnique");
		}
	}

	OnPreDeletion.Broadcast("IBFDeleteableData::StartDeletion::OnPreDeletion", Object);
	OnDeletionStarted();

	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Object, Inners, /*bIncludeNestedObjects=*/false);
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
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Inner.Get()))
		{
			Deleteable->MarkForDeletion();
		}
	}

	OnPostDeletion.Broadcast("IBFDeleteableData::StartDeletion::OnPostDeletion", Object);
	OnDeletionFinished();
}

IMPLEMENT_CLASS(UBFDeleteableData, "/Script/Brackenfold")
{
}
