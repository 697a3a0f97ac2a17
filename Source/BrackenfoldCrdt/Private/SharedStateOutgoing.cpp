// The outgoing phase: the data owner's queued change paths are resolved to the deepest objects that
// still exist in the document and the project, and those objects are diff-written in one transaction.
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaDiffWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace
{
	// Sorted by the length of the segments Of gives, fewest first; a path is kept only when no path
	// kept before it is a prefix of it (an empty one is a prefix of every path).
	template <typename SegmentsOfType>
	std::vector<FBFCrdtChangePath*> WithoutCoveredPaths(std::vector<FBFCrdtChangePath>& Paths, SegmentsOfType SegmentsOf)
	{
		std::vector<FBFCrdtChangePath*> Sorted;
		Sorted.reserve(Paths.size());
		for (FBFCrdtChangePath& Path : Paths)
		{
			Sorted.push_back(&Path);
		}
		std::stable_sort(Sorted.begin(), Sorted.end(),
			[&](const FBFCrdtChangePath* A, const FBFCrdtChangePath* B) { return SegmentsOf(*A).size() < SegmentsOf(*B).size(); });
		std::vector<FBFCrdtChangePath*> Kept;
		for (FBFCrdtChangePath* Candidate : Sorted)
		{
			const bool bCovered = std::any_of(Kept.begin(), Kept.end(),
				[&](const FBFCrdtChangePath* Taken) { return BFCrdtPath::IsPrefixOf(SegmentsOf(*Taken), SegmentsOf(*Candidate)); });
			if (!bCovered)
			{
				Kept.push_back(Candidate);
			}
		}
		return Kept;
	}

	// A debugging aid behind a feature flag: every commit starts 30 seconds late.
	void SynthesizeDelay()
	{
		if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SynthesizeCrdtDelay))
		{
			return;
		}
		const auto Start = std::chrono::steady_clock::now();
		while (std::chrono::steady_clock::now() - Start < std::chrono::seconds(30))
		{
			std::this_thread::sleep_for(std::chrono::seconds(0));
		}
	}
}

bool FSharedStateDocument::BeginOutgoingChanges(IBFSharedStateDataOwner* DataOwner, FBFCrdtTransaction* Transaction)
{
	if (DataOwner == nullptr || Doc == nullptr)
	{
		return false;
	}
	std::vector<FBFCrdtChangePath> Taken = DataOwner->TakeOutgoingChanges();
	// A path built without a project to start from cannot be resolved: it would call an empty
	// root writer, or climb above the root.
	std::erase_if(Taken,
		[](const FBFCrdtChangePath& Path)
		{
			if (Path.HasRoot())
			{
				return false;
			}
			FDebug::EnsureFailedf("HasRoot", __FILE__, __LINE__,
				"An outgoing change path without a project root (%d segments) is skipped; nothing of it is written.",
				static_cast<int32>(Path.Segments.size()));
			return true;
		});
	if (Taken.empty())
	{
		return false;
	}
	if (Transaction == nullptr)
	{
		Phase.store(EBFSharedStateDocumentPhase::Outgoing);
	}
	ProjectWeak = DataOwner->GetCurrentProject();
	OutgoingChanges = std::move(Taken);
	if (RunsOffGameThread() && Transaction == nullptr)
	{
		AsyncTask(ENamedThreads::AnyThread, [this] { ResolveOutgoingInDocument(nullptr); });
	}
	else
	{
		ResolveOutgoingInDocument(Transaction);
	}
	return true;
}

void FSharedStateDocument::ResolveOutgoingInDocument(FBFCrdtTransaction* Transaction)
{
	std::vector<FBFCrdtChangePath> Kept;
	for (FBFCrdtChangePath* Path : WithoutCoveredPaths(OutgoingChanges, [](const FBFCrdtChangePath& P) -> const auto& { return P.Segments; }))
	{
		Kept.push_back(std::move(*Path));
	}
	OutgoingChanges = std::move(Kept);
	{
		std::optional<FBFCrdtApiLock> ApiLock;
		std::optional<FBFCrdtTransaction> Own;
		if (Transaction == nullptr)
		{
			ApiLock.emplace(EBFCrdtLockReason::OutgoingResolve);
			// Resolution only reads: a read transaction sends the page no empty update.
			Own.emplace(Doc, /*bInWrite=*/false);
		}
		FBFCrdtTransaction& Scope = Transaction != nullptr ? *Transaction : *Own;
		for (FBFCrdtChangePath& Path : OutgoingChanges)
		{
			Path.ResolveInDocument(RootMap, Scope);
		}
		// The own transaction ends before the lock reason is cleared.
		Own.reset();
	}
	if (IsInGameThread())
	{
		ResolveOutgoingAgainstProject(Transaction);
	}
	else
	{
		EnqueueGameThreadTask([this] { ResolveOutgoingAgainstProject(nullptr); });
	}
}

void FSharedStateDocument::ResolveOutgoingAgainstProject(FBFCrdtTransaction* Transaction)
{
	UObject* Project = ProjectWeak.Get();
	for (FBFCrdtChangePath& Path : OutgoingChanges)
	{
		Path.ResolveAgainstProject(Project);
	}
	IBFSharedStateDataOwner* DataOwner = LiveDataOwner();
	for (FBFCrdtChangePath* Path : WithoutCoveredPaths(OutgoingChanges, [](const FBFCrdtChangePath& P) -> const auto& { return P.ResolvedSegments; }))
	{
		if (Path->TargetBranch && Path->TargetObject)
		{
			PendingWrites.push_back(FBFCrdtPendingWrite{*Path->TargetBranch, Path->TargetObject});
			if (DataOwner != nullptr)
			{
				DataOwner->NoteRecordWritten(*Path->TargetObject);
			}
		}
	}
	if (!PendingWrites.empty())
	{
		if (RunsOffGameThread() && Transaction == nullptr)
		{
			AsyncTask(ENamedThreads::AnyThread, [this] { CommitOutgoing(nullptr); });
		}
		else
		{
			CommitOutgoing(Transaction);
		}
		return;
	}
	OutgoingChanges.clear();
	// Inside a caller's transaction the caller ends the phase.
	if (Transaction == nullptr)
	{
		Phase.store(EBFSharedStateDocumentPhase::Idle);
	}
}

void FSharedStateDocument::CommitOutgoing(FBFCrdtTransaction* Transaction)
{
	bLocalWriteInProgress.store(true);
	SynthesizeDelay();
	{
		std::optional<FBFCrdtApiLock> ApiLock;
		std::optional<FBFCrdtTransaction> Own;
		if (Transaction == nullptr)
		{
			ApiLock.emplace(EBFCrdtLockReason::OutgoingCommit);
			Own.emplace(Doc, /*bInWrite=*/true);
		}
		FBFCrdtTransaction& Scope = Transaction != nullptr ? *Transaction : *Own;
		for (FBFCrdtPendingWrite& Write : PendingWrites)
		{
			if (CrdtBranch* Target = Scope.IsValid() ? crdt_branch_from_id(&Write.Target, Scope.Get()) : nullptr)
			{
				FBFCrdtSchemaDiffWriter::WriteOnto(Target, Scope, *Write.Object);
				ForgetToldIssuesWithin(Write.Object->GetId(), BFCrdtBranch::SameBranch(Write.Target, crdt_branch_id(RootMap)));
			}
		}
		// The commit: the observer, called during it on this thread, sees the local write.
		Own.reset();
	}
	PendingWrites.clear();
	OutgoingChanges.clear();
	bLocalWriteInProgress.store(false);
	if (Transaction == nullptr)
	{
		Phase.store(EBFSharedStateDocumentPhase::Idle);
	}
}
