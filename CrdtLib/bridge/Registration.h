#pragma once

#include "CrdtLib/bridge/CancellationToken.h"
#include "CrdtLib/bridge/ConnectionDocument.h"
#include "CrdtLib/bridge/SharedAwareness.h"
#include "CrdtLib/bridge/WsDocConnection.h"

#include <boost/asio/io_context.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kor_crdt
{
// What the library needs to open connections: the runtime they run on, the relay's URL and
// how their documents are made.
struct ConnectionContext
{
	boost::asio::io_context* Context = nullptr;
	std::string ServerUrl;
	DocumentFactory MakeDocument;
};

// One opened document as the document-ready task hands it over: the caller-facing connection,
// the token shared with the primary pump, and the primary connection's awareness lock.
struct OpenedDocument
{
	std::string Url;
	std::unique_ptr<WsDocConnection> Connection;
	CancellationToken Cancel;
	AwarenessLock Primary;
};

using OnOpenedDocument = std::function<void(std::unique_ptr<OpenedDocument>)>;

// `kor_crdt_ffi::registration_url`
std::string registration_url(std::string_view ServerUrl);
// `ws_doc_connection::document_url`: the three texts joined with "/".
std::string document_url(std::string_view ServerUrl, std::string_view DocumentId, std::string_view Channel);
// Whether a document id can be put into a request path as it is: it must not be empty and
// hold only letters, digits and "-._~", so that it names exactly one path segment and the
// page and the library meet on the same room.
bool is_usable_document_id(std::string_view DocumentId);

// Opens the registration connection and spawns the registration task: it registers this
// client under the schema version, then pumps the registration document and, whenever the
// HTML application makes a document current, opens its primary and caller-facing connections.
// `OnDocument` runs on a runtime worker once per opened document. The flag turns true when
// the registration task has registered.
std::shared_ptr<std::atomic<bool>> open_registration(const ConnectionContext& Connections, std::string SchemaVersion, OnOpenedDocument OnDocument);

// Opens the two connections of one document (`ws_doc_connection::on_registration_change`).
void open_document(const ConnectionContext& Connections, const std::string& SchemaVersion, const std::string& DocumentId,
	OnOpenedDocument OnDocument);
}
