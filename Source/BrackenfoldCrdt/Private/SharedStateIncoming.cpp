// The incoming phase: the page's changed paths become changed objects and a snapshot of the whole
// document, which the data owner applies on the game thread.
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include "Platform/Object/Object.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

void FSharedStateDocument::StartIncoming(IBFSharedStateDataOwner* DataOwner)
{
	Phase.store(EBFSharedStateDocumentPhase::Incoming);
	SetDataOwner(DataOwner);
	// Rooted for the phase unless something else keeps it rooted already.
	UObject* OwnerObject = DataOwner != nullptr ? DataOwner->GetOwnerObject() : nullptr;
	RootedDataOwner = OwnerObject != nullptr && !OwnerObject->IsRooted() ? OwnerObject : nullptr;
	if (RootedDataOwner != nullptr)
	{
		RootedDataOwner->AddToRoot();
	}
	if (RunsOffGameThread())
	{
		AsyncTask(ENamedThreads::AnyThread, [this] { ProcessIncoming(); });
	}
	else
	{
		ProcessIncoming();
	}
}

void FSharedStateDocument::ProcessIncoming()
{
	{
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::Incoming);
		FBFCrdtTransaction Transaction(Doc, /*bInWrite=*/false);
		for (std::vector<FBFCrdtPathSegment>& Segments : TakeIncomingPaths())
		{
			FBFChangedPath Changed(std::move(Segments));
			Changed.ResolveInDocument(RootMap, Transaction);
			if (!Changed.Objects.empty() && !ChangedPaths.Contains(Changed))
			{
				ChangedPaths.Add(std::move(Changed));
			}
		}
		Snapshot.reset();
		if (Transaction.IsValid())
		{
			// A new id; the reader replaces it with the document's own "_id".
			std::shared_ptr<FBFSchemaObject> Project = BFSchema::project::Create();
			FBFCrdtSchemaReader Reader(RootMap, Transaction);
			Project->VisitFields(Reader);
			Transaction.TrackReadObject(Project);
			Snapshot.emplace(Project, Transaction.GetReadObjects());
		}
	}
	if (IsInGameThread())
	{
		ApplyIncoming();
	}
	else
	{
		EnqueueGameThreadTask([this] { ApplyIncoming(); });
	}
}

void FSharedStateDocument::ApplyIncoming()
{
	TSet<FBFChangedPath> Changed = std::move(ChangedPaths);
	ChangedPaths = TSet<FBFChangedPath>();
	if (IBFSharedStateDataOwner* DataOwner = LiveDataOwner())
	{
		DataOwner->ProcessIncomingChanges(std::move(Changed), Snapshot);
	}
	if (RootedDataOwner != nullptr)
	{
		RootedDataOwner->RemoveFromRoot();
		RootedDataOwner = nullptr;
	}
	Phase.store(EBFSharedStateDocumentPhase::Idle);
}
