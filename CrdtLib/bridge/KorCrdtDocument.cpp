// The registration and document functions of the C interface: opening, pumping, saving and
// destroying the documents the HTML application makes current.
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/bridge/CString.h"
#include "CrdtLib/bridge/Fatal.h"
#include "CrdtLib/bridge/Registration.h"
#include "CrdtLib/bridge/SaveTask.h"
#include "CrdtLib/bridge/ServerBox.h"
#include "CrdtLib/bridge/Utf8Check.h"

#include "kor_crdt.h"

using namespace kor_crdt;

namespace
{
// Handle must be a live record built by handle_of, which stored a WsDocConnection behind this
// untyped pointer; the cast relies on that and nothing is checked here.
WsDocConnection& connection_of(const CrdtDocumentHandle* Handle)
{
	return *static_cast<WsDocConnection*>(Handle->connection);
}

// Moves an opened document into the record the caller owns from now on.
CrdtDocumentHandle* handle_of(std::unique_ptr<OpenedDocument> Opened)
{
	// Value-initialised, so each field is null or zero until it is filled below.
	auto* Handle = new CrdtDocumentHandle{};
	Handle->url = copy_c_string(Opened->Url);
	// The doc is reached through the connection, so it has to be taken before release() on the
	// next line leaves Opened->Connection empty.
	Handle->doc = new CrdtDoc{Opened->Connection->awareness()->Document->doc()};
	Handle->connection = Opened->Connection.release();
	Handle->cancel = new CancellationToken(Opened->Cancel);
	Handle->primary = new AwarenessLock(std::move(Opened->Primary));
	return Handle;
}
}

extern "C" bool crdt_server_open_registration(CrdtServerRecord* server, const char* schema_version, CrdtOnDocumentFn on_document)
{
	return guard_c_call("crdt_server_open_registration", [&]
		{
			// server_box stops on a null record or one without a runtime, so server->url can be
			// read further down without a check of its own.
			ServerBox& Box = server_box(server);
			if (schema_version == nullptr)
			{
				fatal_missing("the schema version");
			}
			if (on_document == nullptr)
			{
				fatal_missing("the on-document callback");
			}
			const std::string SchemaVersion(schema_version);
			require_utf8(SchemaVersion, "the schema version");
			require_utf8(server->url, "the server URL");
			// The registration and the connections of every document it opens share one worker.
			const ConnectionContext Connections{&Box.Relay.runtime().next_context(), server->url, Box.MakeDocument};
			auto Task = std::make_unique<TaskBox>();
			// The lambda holds the function pointer by value because it runs on a runtime worker,
			// possibly after this call has returned. Each record it passes on belongs to the
			// callback's side, which gives it back through crdt_document_destroy.
			Task->bDone = open_registration(Connections, SchemaVersion, [on_document](std::unique_ptr<OpenedDocument> Opened)
				{ on_document(handle_of(std::move(Opened))); });
			// A repeated call replaces the previous task box. On the first call the field is still
			// null from crdt_server_start_on_port, and deleting null does nothing.
			delete static_cast<TaskBox*>(server->registration_task);
			server->registration_task = Task.release();
			// True says that the registration was started. Whether the client has registered is
			// told later by the flag in bDone.
			return true;
		});
}

extern "C" bool crdt_document_apply_next_message(CrdtDocumentHandle* handle)
{
	return guard_c_call("crdt_document_apply_next_message", [&] { return connection_of(handle).apply_next_message(); });
}

extern "C" bool crdt_document_save(uint32_t timestamp, CrdtServerRecord* server, CrdtDocumentHandle* handle, CrdtOnBytesFn on_bytes)
{
	return guard_c_call("crdt_document_save", [&]
		{
			ServerBox& Box = server_box(server);
			if (on_bytes == nullptr)
			{
				fatal_missing("the bytes callback");
			}
			// The save works on the primary connection's lock, not on the caller-facing connection
			// that crdt_document_apply_next_message pumps. The callback gets a pointer and a
			// 32-bit length without taking ownership of the bytes.
			SaveTask::spawn(Box.Relay.runtime().next_context(), *static_cast<AwarenessLock*>(handle->primary), *static_cast<CancellationToken*>(handle->cancel),
				timestamp, [on_bytes](std::span<const std::uint8_t> Bytes) { on_bytes(Bytes.data(), static_cast<uint32_t>(Bytes.size())); });
			return true;
		});
}

// Undoes handle_of piece by piece: what was made there with new, released from a unique_ptr or
// copied as a string is freed here once. The handle and its doc pointer are dead afterwards.
extern "C" void crdt_document_destroy(CrdtDocumentHandle* handle)
{
	guard_c_call("crdt_document_destroy", [&]
		{
			// The token ends the primary pump and any save still waiting on this document.
			auto* Cancel = static_cast<CancellationToken*>(handle->cancel);
			Cancel->cancel();
			delete Cancel;
			delete static_cast<AwarenessLock*>(handle->primary);
			delete handle->doc;
			// The reference leads back to the very object that handle_of released, so its address
			// can be deleted. This has to come before the handle itself goes, since the pointer is
			// read from it.
			delete &connection_of(handle);
			free_c_string(handle->url);
			delete handle;
		});
}
