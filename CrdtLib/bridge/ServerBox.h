#pragma once

#include "CrdtLib/bridge/ConnectionDocument.h"
#include "CrdtLib/bridge/RelayServer.h"

#include "kor_crdt.h"

#include <atomic>
#include <memory>

namespace kor_crdt
{
// What the `runtime` field of a server record points to: the relay server, which owns the
// runtime that every task of the library runs on.
struct ServerBox
{
	RelayServer Relay;
	// How the documents of the server's connections are made.
	DocumentFactory MakeDocument;
};

// What the task fields of a server record point to. Tasks run detached: dropping the handle
// never cancels one, it only forgets whether the task has done its work.
struct TaskBox
{
	std::shared_ptr<std::atomic<bool>> bDone = std::make_shared<std::atomic<bool>>(false);
};

// The server behind a record; a null record or one without a runtime is fatal.
ServerBox& server_box(const CrdtServerRecord* Server);
}
