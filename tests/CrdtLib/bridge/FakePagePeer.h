#pragma once

#include "CrdtLib/bridge/ConnectionPump.h"
#include "CrdtLib/bridge/Registration.h"
#include "CrdtLib/bridge/Runtime.h"
#include "CrdtLib/bridge/WsDocConnection.h"

#include "tests/CrdtLib/bridge/FakeConnectionDocument.h"

#include <map>
#include <memory>
#include <string>

// The HTML application's side for the bridge's tests, on a runtime of its own: it joins the
// registration path and the two paths of each document it serves, pumps them all, and writes
// every document value into both of a document's connections, so they hold the same entries.
class FakePagePeer
{
public:
	FakePagePeer(std::string InServerUrl, std::string InSchemaVersion)
		: ServerUrl(std::move(InServerUrl))
		, SchemaVersion(std::move(InSchemaVersion))
		, PageRuntime(2)
	{
		Registration = join(kor_crdt::registration_url(ServerUrl));
	}

	~FakePagePeer() { PageRuntime.shutdown(); }

	// Joins the primary and the caller-facing path of the document and writes into both.
	void serve(const std::string& DocumentId)
	{
		Documents[DocumentId] = {join(kor_crdt::document_url(ServerUrl, DocumentId, "primary")),
			join(kor_crdt::document_url(ServerUrl, DocumentId, SchemaVersion))};
	}

	void announce(wefta::Any DocumentId) { registration().set("currentDocumentId", std::move(DocumentId)); }

	void set(const std::string& DocumentId, const std::string& Key, wefta::Any Value)
	{
		primary(DocumentId).set(Key, Value);
		caller_facing(DocumentId).set(Key, std::move(Value));
	}

	FakeConnectionDocument& registration() { return document_of(Registration); }
	FakeConnectionDocument& primary(const std::string& DocumentId) { return document_of(Documents.at(DocumentId).first); }
	FakeConnectionDocument& caller_facing(const std::string& DocumentId) { return document_of(Documents.at(DocumentId).second); }

private:
	// The lock keeps the document alive after its pump has ended.
	kor_crdt::AwarenessLock join(const std::string& Url)
	{
		auto Connection = std::make_unique<kor_crdt::WsDocConnection>(PageRuntime.context(), Url,
			std::make_unique<FakeConnectionDocument>(wefta::doc::default_options().client_id));
		kor_crdt::AwarenessLock Shared = Connection->awareness();
		kor_crdt::ConnectionPump::spawn(PageRuntime.context(), std::move(Connection), {});
		return Shared;
	}

	static FakeConnectionDocument& document_of(const kor_crdt::AwarenessLock& Shared)
	{
		return static_cast<FakeConnectionDocument&>(*Shared->Document);
	}

	std::string ServerUrl;
	std::string SchemaVersion;
	kor_crdt::Runtime PageRuntime;
	kor_crdt::AwarenessLock Registration;
	std::map<std::string, std::pair<kor_crdt::AwarenessLock, kor_crdt::AwarenessLock>> Documents;
};
