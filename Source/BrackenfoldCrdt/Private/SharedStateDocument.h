// The native side of the open project's shared document: the handle of the current document, its
// root map and deep observer, the handles the collaboration library has handed over and not yet
// taken, the queues between the document and the data objects, and the phase machine that the
// player controller's tick drives once a frame.
//
// At most one phase runs at a time. Only the game thread starts one, only from Idle; a phase ends by
// setting Idle on whichever thread finishes its last piece. With the feature flag
// CrdtInteractionsOffMainThread the document's work runs on workers and only the pieces that touch
// data objects come back to the game thread as game-thread tasks; without it (or while
// bForceSynchronous is set) everything runs inline.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Time/Timespan.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFChangedPath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFSchemaSnapshot.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FBFCrdtTransaction;
struct FBFCrdtRecordReport;
class IBFSharedStateDataOwner;
class UObject;

enum class EBFSharedStateDocumentPhase : uint8
{
	Idle = 0,
	Pumping = 1,
	Adopting = 2,
	Outgoing = 3,
	Incoming = 4,
	SynchronousSave = 5,
	// Final: nothing starts again.
	ShuttingDown = 6,
};

// A duplicated data object and its copy, waiting for the document-only data of the source.
struct FBFCrdtDuplicatePair
{
	FGuid Source;
	FGuid Copy;
};

// An object the outgoing phase diff-writes onto a branch at its commit.
struct FBFCrdtPendingWrite
{
	CrdtBranchId Target;
	std::shared_ptr<FBFSchemaObject> Object;
};

class FSharedStateDocument
{
public:
	FSharedStateDocument() = default;
	FSharedStateDocument(const FSharedStateDocument&) = delete;
	FSharedStateDocument& operator=(const FSharedStateDocument&) = delete;

	// The document of the loaded shared-state module; null while the module is not loaded.
	static FSharedStateDocument* Get();

	// The schema version as a new zero-terminated UTF-8 block.
	static std::unique_ptr<char[]> GetSchemaVersionUtf8();

	bool IsBusy() const { return Phase.load() != EBFSharedStateDocumentPhase::Idle; }
	bool IsShuttingDown() const { return Phase.load() == EBFSharedStateDocumentPhase::ShuttingDown; }

	// Game thread, once a frame: adopts a handed-over document, or runs the next step of the rotation
	// (incoming changes, then duplicate pairs or outgoing changes once the user has been idle for
	// bf.Vell.InactivityBeforeOutgoingUpdateMs, then the pump). Nothing while a phase runs.
	void Tick(IBFSharedStateDataOwner* DataOwner, bool& bIsInSuspense, FTimespan TimeSinceLastActivity);

	// Game thread: makes the newest handed-over document current, frees the older ones and the one
	// that was current, drops what was queued for it, and lets the data owner rebuild its project.
	// True when a document was adopted.
	bool AdoptPendingDocument(IBFSharedStateDataOwner* DataOwner);
	// Game thread, at exit: waits for the running phase (running queued game-thread tasks
	// meanwhile, so a phase waiting for its own game-thread piece finishes) and frees every handle.
	void Shutdown();
	// Frees the handles handed over after the shut-down.
	void FreePendingHandles();
	// Applies every received message to the current document, inline.
	void PumpInline();
	// The whole root map read as a new project; null, reported, without a current document.
	std::shared_ptr<FBFSchemaObject> ReadProjectSnapshot();
	// Game thread, for the project built from a newly adopted document: the whole root map read
	// with what the read found unfit, told on stderr as the incoming phase tells it, each line
	// saying it came from Source ("the page", "the file"). Empty without a current document.
	std::optional<FBFSchemaSnapshot> ReadAdoptedProject(std::string_view Source);

	// Game thread: every pending step runs inline (pump, incoming, outgoing), then the project
	// record is diff-written into the root map. Reported and nothing done without a document.
	void SaveSynchronously(const std::shared_ptr<FBFSchemaObject>& Project, IBFSharedStateDataOwner* DataOwner);

	// Game thread, right after a duplication, for every data object it copied.
	void QueueDuplicatePair(const FGuid& Source, const FGuid& Copy);

	// Game thread: takes the data owner's outgoing changes over and writes them (inside Transaction
	// when given, inline). False when nothing was taken: the list is empty or there is no document.
	bool BeginOutgoingChanges(IBFSharedStateDataOwner* DataOwner, FBFCrdtTransaction* Transaction);
	// Game thread: turns the queued paths into changed objects and a new snapshot and hands them to
	// the data owner.
	void StartIncoming(IBFSharedStateDataOwner* DataOwner);
	// Game thread: applies every received message, on a worker or inline.
	void StartPump();

	// The deep observer of the root map: queues the paths of the page's changes.
	static void OnDocumentChanged(void* State, uint32_t Count, const CrdtEvent* Events);

	// The queued incoming paths, moved out.
	std::vector<std::vector<FBFCrdtPathSegment>> TakeIncomingPaths();
	bool HasIncomingPaths();

	// Position in the rotation: 1 incoming, 2 outgoing, 0 pump. Game thread only.
	int32 StepCounter = 0;
	std::atomic<bool> bForceSynchronous{false};
	std::atomic<EBFSharedStateDocumentPhase> Phase{EBFSharedStateDocumentPhase::Idle};
	// An EBFCrdtLockReason; 0 while the interface is free.
	std::atomic<int32> LockReason{0};
	CrdtSubscription* Observer = nullptr;
	// The current document and its root-level map "root"; null before the first adoption.
	CrdtDoc* Doc = nullptr;
	CrdtBranch* RootMap = nullptr;
	CrdtDocumentHandle* CurrentHandle = nullptr;
	// Guards PendingHandles, which the library fills from its own threads; held for the adoption.
	FCriticalSection HandoverLock;
	// Handed over by the library and not yet adopted, oldest first.
	std::vector<CrdtDocumentHandle*> PendingHandles;
	FCriticalSection IncomingLock;
	// Set while this process writes into the document: the observer ignores every event then.
	std::atomic<bool> bLocalWriteInProgress{false};
	std::vector<std::vector<FBFCrdtPathSegment>> IncomingPaths;
	// Filled by the incoming phase's worker, emptied by its application.
	TSet<FBFChangedPath> ChangedPaths;
	std::optional<FBFSchemaSnapshot> Snapshot;
	// Every incoming phase reads the whole document, not only what its paths changed (the read the
	// partial one must equal).
	bool bReadWholeDocument = false;
	// The stderr lines told of a record's unfit values, with the records around it.
	struct FToldIssues
	{
		std::vector<std::string> Lines;
		std::vector<FGuid> Enclosing;
	};
	// By record, until the record is read without them or written by this process.
	TMap<FGuid, FToldIssues> ToldIssues;
	// Taken over from the data owner for the running outgoing phase.
	std::vector<FBFCrdtChangePath> OutgoingChanges;
	TWeakObjectPtr<UObject> ProjectWeak;
	// The data owner of the last tick, with its object read back through the weak pointer.
	IBFSharedStateDataOwner* DataOwnerInterface = nullptr;
	TWeakObjectPtr<UObject> DataOwnerWeak;
	bool bDataOwnerIsObject = false;
	std::vector<FBFCrdtDuplicatePair> DuplicatePairs;
	std::vector<FBFCrdtPendingWrite> PendingWrites;
	// Saves asked of the library whose bytes have not arrived.
	std::atomic<int32> SavesWaiting{0};

private:
	void FreeCurrentHandle();
	bool RunsOffGameThread() const;
	// The step after the current one.
	int32 AdvanceStep();
	void SetDataOwner(IBFSharedStateDataOwner* DataOwner);
	// The data owner of the last tick while it lives; null once it is gone.
	IBFSharedStateDataOwner* LiveDataOwner() const;
	// Runs on the pump's worker or inline.
	void RunPump();

	// The incoming phase's pieces.
	void ProcessIncoming();
	// Into Snapshot: the whole document when a change lies in the project's own map, else the
	// deepest object of every changed path.
	void ReadChangedObjects(FBFCrdtTransaction& Transaction);
	// Game thread, while the application runs: the object of that id on a changed path, with every
	// object read with it.
	std::vector<std::shared_ptr<FBFSchemaObject>> ReadForApplication(
		const FGuid& Id, const TMap<FGuid, CrdtBranchId>& Places, const FGuid& RootId, FBFCrdtRecordReport& Report);
	void ApplyIncoming();
	void ReportIncomingIssues(const FBFSchemaSnapshot& Read, std::string_view Source = "the page");
	// After this process wrote the object of that id (the whole project for the root): what was
	// told of the records in it is the document's no more.
	void ForgetToldIssuesWithin(const FGuid& Written, bool bWholeProject);

	// The outgoing phase's pieces; Transaction is the caller's, or null for their own.
	void ResolveOutgoingInDocument(FBFCrdtTransaction* Transaction);
	void ResolveOutgoingAgainstProject(FBFCrdtTransaction* Transaction);
	void CommitOutgoing(FBFCrdtTransaction* Transaction);

	// The tick's step for duplicated objects, inline: outgoing changes first, then the pairs, in one
	// transaction.
	void RunDuplicatePairStep(IBFSharedStateDataOwner* DataOwner);
	void ApplyDuplicatePairs(IBFSharedStateDataOwner* DataOwner, FBFCrdtTransaction& Transaction);

	// Game thread: waits until Idle, running queued game-thread tasks meanwhile. False when the
	// document shut down instead.
	bool WaitUntilIdle();

	// The data owner the running incoming phase keeps in the root set.
	UObject* RootedDataOwner = nullptr;
};
