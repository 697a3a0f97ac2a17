#pragma once

#include "CrdtLib/bridge/ConnectionDocument.h"
#include "CrdtLib/wefta/Awareness.h"

#include <memory>
#include <shared_mutex>

namespace kor_crdt
{
// The awareness of one document connection behind its reader-writer lock. The awareness owns
// the connection's document, so the lock guards the document's protocol work too: sync and
// awareness messages take it for writing, queries, content checks and saves for reading. The
// caller's own transactions on a handed-over document do not take it.
struct SharedAwareness
{
	explicit SharedAwareness(std::unique_ptr<ConnectionDocument> InDocument) : Document(std::move(InDocument)), Awareness(Document->doc()) {}

	std::shared_mutex Lock;
	std::unique_ptr<ConnectionDocument> Document;
	wefta::Awareness Awareness;
};

using AwarenessLock = std::shared_ptr<SharedAwareness>;
}
