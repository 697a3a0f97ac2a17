// The synchronous save: every pending step runs inline, then the project record is diff-written into
// the root map. The bytes follow later through the module's SaveDocument.
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaDiffWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"

void FSharedStateDocument::SaveSynchronously(const std::shared_ptr<FBFSchemaObject>& Project, IBFSharedStateDataOwner* DataOwner)
{
	if (CurrentHandle == nullptr || Doc == nullptr || RootMap == nullptr)
	{
		FDebug::EnsureFailedf("CurrentHandle", __FILE__, __LINE__, "SaveSynchronously: no shared document has been adopted; nothing is saved.");
		return;
	}
	if (!WaitUntilIdle())
	{
		return;
	}
	bForceSynchronous.store(true);
	StartPump();
	if (DataOwner != nullptr)
	{
		if (HasIncomingPaths())
		{
			StartIncoming(DataOwner);
		}
		(void)BeginOutgoingChanges(DataOwner, nullptr);
	}
	bForceSynchronous.store(false);
	if (!Project)
	{
		return;
	}
	Phase.store(EBFSharedStateDocumentPhase::SynchronousSave);
	bLocalWriteInProgress.store(true);
	{
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::SaveSynchronously);
		FBFCrdtTransaction Transaction(Doc, /*bInWrite=*/true);
		FBFCrdtSchemaDiffWriter::WriteOnto(RootMap, Transaction, *Project);
	}
	bLocalWriteInProgress.store(false);
	Phase.store(EBFSharedStateDocumentPhase::Idle);
}
