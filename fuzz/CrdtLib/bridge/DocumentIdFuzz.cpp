// Document ids as a peer can announce them: the bytes once as an id of their own, and once as an
// update to a registration document, whose observer reports every "currentDocumentId" text. An id
// that counts as usable must name exactly one path segment: its address parses, with the id and
// the channel as the two segments of the request target.
#include "CrdtLib/bridge/EngineDocument.h"
#include "CrdtLib/bridge/Registration.h"
#include "CrdtLib/bridge/WsUrl.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
void check_id(const std::string& DocumentId)
{
	if (!kor_crdt::is_usable_document_id(DocumentId))
	{
		return;
	}
	const std::string Url = kor_crdt::document_url("ws://127.0.0.1:4000", DocumentId, "primary");
	const kor_crdt::Result<kor_crdt::WsUrl> Parsed = kor_crdt::parse_ws_url(Url);
	if (!Parsed.has_value() || Parsed.value().Target != "/" + DocumentId + "/primary")
	{
		std::abort();
	}
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	check_id(std::string(reinterpret_cast<const char*>(data), size));

	kor_crdt::EngineDocument Registration;
	Registration.register_client("20251002_151405");
	std::vector<std::string> Announced;
	(void)Registration.observe_current_document([&Announced](std::string DocumentId) { Announced.push_back(std::move(DocumentId)); });
	(void)Registration.apply_remote_update({data, size});
	for (const std::string& DocumentId : Announced)
	{
		check_id(DocumentId);
	}
	return 0;
}
