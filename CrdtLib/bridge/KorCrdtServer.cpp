// The server functions of the C interface: start, origin list and stop.
#include "CrdtLib/bridge/CString.h"
#include "CrdtLib/bridge/EngineDocument.h"
#include "CrdtLib/bridge/Fatal.h"
#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/ServerBox.h"

#include "kor_crdt.h"

#include <memory>
#include <string>

namespace kor_crdt
{
ServerBox& server_box(const CrdtServerRecord* Server)
{
	if (Server == nullptr)
	{
		fatal("assertion failed: !server.is_null()");
	}
	if (Server->runtime == nullptr)
	{
		fatal_missing("the server record holds no runtime");
	}
	return *static_cast<ServerBox*>(Server->runtime);
}
}

using namespace kor_crdt;

extern "C" CrdtServerRecord crdt_server_start(void)
{
	return crdt_server_start_on_port(0);
}

// A server that cannot start (port out of range or taken, a call from a runtime thread) is
// reported on standard error and gives the all-zero record, whose null `url` the caller sees.
extern "C" CrdtServerRecord crdt_server_start_on_port(uint32_t port)
{
	return guard_c_call("crdt_server_start_on_port", [&]
		{
			auto Box = std::make_unique<ServerBox>();
			Box->MakeDocument = EngineDocument::factory();
			const Result<std::uint16_t> Started = Box->Relay.start(port);
			if (!Started.has_value())
			{
				log_error("kor_crdt - Failed to start the websocket server: " + Started.error().Text);
				return CrdtServerRecord{};
			}
			CrdtServerRecord Record{};
			Record.url = copy_c_string(Box->Relay.url());
			Record.runtime = Box.release();
			Record.accept_task = new TaskBox();
			return Record;
		});
}

extern "C" void crdt_server_allow_origin(CrdtServerRecord* server, const char* origin)
{
	guard_c_call("crdt_server_allow_origin", [&]
		{
			ServerBox& Box = server_box(server);
			if (origin == nullptr)
			{
				fatal("assertion failed: !origin.is_null()");
			}
			Box.Relay.allow_origin(origin);
		});
}

extern "C" void crdt_server_stop(CrdtServerRecord server)
{
	guard_c_call("crdt_server_stop", [&]
		{
			if (auto* Box = static_cast<ServerBox*>(server.runtime))
			{
				// The runtime goes first: no task may still reach what is freed below.
				Box->Relay.stop();
				delete Box;
			}
			delete static_cast<TaskBox*>(server.registration_task);
			delete static_cast<TaskBox*>(server.accept_task);
			free_c_string(server.url);
		});
}
