// The native side of the open project's shared document: the handle of the current document, its
// root map, the handles the collaboration library has handed over and not yet taken, and why the
// library's interface is in use at the moment.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Tasks/CriticalSection.h"

#include <atomic>
#include <memory>
#include <vector>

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

	// An EBFCrdtLockReason; 0 while the interface is free.
	std::atomic<int32> LockReason{0};
	// The current document and its root-level map "root"; null before the first adoption.
	CrdtDoc* Doc = nullptr;
	CrdtBranch* RootMap = nullptr;
	CrdtDocumentHandle* CurrentHandle = nullptr;
	// Guards PendingHandles, which the library fills from its own threads.
	FCriticalSection HandoverLock;
	// Handed over by the library and not yet adopted, oldest first.
	std::vector<CrdtDocumentHandle*> PendingHandles;
};
