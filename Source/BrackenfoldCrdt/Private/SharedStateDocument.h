// The native side of the open project's shared document: the handle of the current document, its
// root map and deep observer, the handles the collaboration library has handed over and not yet
// taken, the paths of the page's changes waiting for the incoming phase, and the phase that runs.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <atomic>
#include <memory>
#include <vector>

class IBFSharedStateDataOwner;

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

	// Game thread, from the tick while idle: makes the newest handed-over document current, frees
	// the older ones and the one that was current, drops what was queued for it, and lets the data
	// owner rebuild its project. True when a document was adopted.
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

	// The deep observer of the root map: queues the paths of the page's changes.
	static void OnDocumentChanged(void* State, uint32_t Count, const CrdtEvent* Events);

	// Copies of the queued incoming paths, for tests and the incoming phase.
	std::vector<std::vector<FBFCrdtPathSegment>> TakeIncomingPaths();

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
	// Saves asked of the library whose bytes have not arrived.
	std::atomic<int32> SavesWaiting{0};

private:
	void FreeCurrentHandle();
};
