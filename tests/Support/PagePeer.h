#pragma once

#include "CrdtLib/bridge/ConnectionPump.h"
#include "CrdtLib/bridge/EngineDocument.h"
#include "CrdtLib/bridge/Registration.h"
#include "CrdtLib/bridge/Runtime.h"
#include "CrdtLib/bridge/WsDocConnection.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>

// The HTML application's side for the tests that reach a document through the relay, built on
// our engine and transport on a runtime of its own. It joins the registration path and, for every document it serves, the
// primary and the caller-facing path, and keeps the documents behind both paths as one: every
// change of one of them is applied to the other.
class PagePeer
{
public:
	PagePeer(std::string InServerUrl, std::string InSchemaVersion)
		: ServerUrl(std::move(InServerUrl))
		, SchemaVersion(std::move(InSchemaVersion))
		, PageRuntime(2)
		, Forwarding(boost::asio::make_strand(PageRuntime.context()))
	{
		Registration = join(kor_crdt::registration_url(ServerUrl));
	}

	// The strand goes before the runtime's context does, under the lock that a forwarding
	// observer running on a worker holds while it posts; the workers stop before the observers go.
	~PagePeer()
	{
		{
			const std::lock_guard Lock(ForwardingMutex);
			Forwarding.reset();
		}
		PageRuntime.shutdown();
		const std::lock_guard Lock(Mutex);
		Subscriptions.clear();
	}

	void serve(const std::string& DocumentId)
	{
		Served Document;
		Document.Primary = join(kor_crdt::document_url(ServerUrl, DocumentId, "primary"));
		Document.CallerFacing = join(kor_crdt::document_url(ServerUrl, DocumentId, SchemaVersion));
		forward(Document.Primary, Document.CallerFacing);
		forward(Document.CallerFacing, Document.Primary);
		count_updates(Document.CallerFacing, Document.Updates);
		const std::lock_guard Lock(Mutex);
		Documents[DocumentId] = std::move(Document);
	}

	void announce(wefta::Any DocumentId) { write(Registration, "currentDocumentId", std::move(DocumentId)); }

	// A page edit; it reaches the primary copy through the forwarding.
	void set(const std::string& DocumentId, const std::string& Key, wefta::Any Value) { write(served(DocumentId).CallerFacing, Key, std::move(Value)); }

	// A page edit of any shape, in one transaction: Edit(WriteTransaction&, const MapRef& Root).
	template <typename EditType>
	void edit(const std::string& DocumentId, EditType&& Edit)
	{
		const kor_crdt::AwarenessLock Connection = served(DocumentId).CallerFacing;
		const std::unique_lock Lock(Connection->Lock);
		const wefta::Doc& Doc = Connection->Document->doc();
		const wefta::MapRef Root(root_of(Doc));
		wefta::WriteTransaction Txn = wefta::doc::begin_write(Doc);
		Edit(Txn, Root);
	}

	// The page builds a document from a saved file's bytes (one update of the whole document).
	bool load(const std::string& DocumentId, const std::vector<std::uint8_t>& Update)
	{
		const kor_crdt::AwarenessLock Connection = served(DocumentId).CallerFacing;
		const std::unique_lock Lock(Connection->Lock);
		return static_cast<bool>(wefta::doc::apply_update_v1(Connection->Document->doc(), Update));
	}

	// Updates applied to the caller-facing copy that did not come from the primary one: the
	// page's own edits and what arrived from the application.
	int updates_seen(const std::string& DocumentId)
	{
		const std::lock_guard Lock(Mutex);
		return *Documents.at(DocumentId).Updates;
	}

	wefta::Any root_json(const kor_crdt::AwarenessLock& Connection) const
	{
		const std::unique_lock Lock(Connection->Lock);
		const wefta::Doc& Doc = Connection->Document->doc();
		wefta::ReadTransaction Txn = wefta::doc::begin_read(Doc);
		return wefta::MapRef(root_of(Doc)).to_json(Txn);
	}

	wefta::Any registration_json() const { return root_json(Registration); }
	wefta::Any primary_json(const std::string& DocumentId) { return root_json(served(DocumentId).Primary); }
	wefta::Any caller_facing_json(const std::string& DocumentId) { return root_json(served(DocumentId).CallerFacing); }

	static wefta::Branch* root_of(const wefta::Doc& Doc)
	{
		wefta::ReadTransaction Txn = wefta::doc::begin_read(Doc);
		return Txn.store().root_types.find(wefta::SharedString("root"))->second.get();
	}

private:
	struct Served
	{
		kor_crdt::AwarenessLock Primary;
		kor_crdt::AwarenessLock CallerFacing;
		std::shared_ptr<std::atomic<int>> Updates = std::make_shared<std::atomic<int>>(0);
	};

	void count_updates(const kor_crdt::AwarenessLock& Connection, std::shared_ptr<std::atomic<int>> Count)
	{
		const std::unique_lock Lock(Connection->Lock);
		auto Subscription = wefta::doc::observe_update(Connection->Document->doc(),
			[Count](wefta::WriteTransaction& Txn, const std::vector<std::uint8_t>&)
			{
				if (!(Txn.origin() && Txn.origin()->bytes == ForwardOrigin))
				{
					++*Count;
				}
			});
		const std::lock_guard Guard(Mutex);
		Subscriptions.push_back(std::make_shared<wefta::Subscription>(std::move(*Subscription)));
	}

	Served served(const std::string& DocumentId)
	{
		const std::lock_guard Lock(Mutex);
		return Documents.at(DocumentId);
	}

	// The lock keeps the document alive after its pump has ended.
	kor_crdt::AwarenessLock join(const std::string& Url)
	{
		auto Connection = std::make_unique<kor_crdt::WsDocConnection>(PageRuntime.context(), Url, std::make_unique<kor_crdt::EngineDocument>());
		kor_crdt::AwarenessLock Shared = Connection->awareness();
		kor_crdt::ConnectionPump::spawn(PageRuntime.context(), std::move(Connection), {});
		return Shared;
	}

	static void write(const kor_crdt::AwarenessLock& Connection, const std::string& Key, wefta::Any Value)
	{
		const std::unique_lock Lock(Connection->Lock);
		const wefta::Doc& Doc = Connection->Document->doc();
		const wefta::MapRef Root(root_of(Doc));
		wefta::WriteTransaction Txn = wefta::doc::begin_write(Doc);
		Root.insert_any(Txn, Key, std::move(Value));
	}

	// Changes of `From` that did not come from the other copy are applied to `To` later, under
	// `To`'s own lock, so no two connections' locks are ever held together.
	void forward(const kor_crdt::AwarenessLock& From, const kor_crdt::AwarenessLock& To)
	{
		const std::unique_lock Lock(From->Lock);
		std::weak_ptr<kor_crdt::SharedAwareness> Target = To;
		auto Subscription = wefta::doc::observe_update(From->Document->doc(),
			[this, Target](wefta::WriteTransaction& Txn, const std::vector<std::uint8_t>& Update)
			{
				if (Txn.origin() && Txn.origin()->bytes == ForwardOrigin)
				{
					return;
				}
				const std::lock_guard ForwardingLock(ForwardingMutex);
				if (!Forwarding)
				{
					return;
				}
				boost::asio::post(*Forwarding, [Target, Update]
					{
						if (auto Shared = Target.lock())
						{
							const std::unique_lock TargetLock(Shared->Lock);
							(void)wefta::doc::apply_update_v1(Shared->Document->doc(), Update, wefta::Origin(ForwardOrigin));
						}
					});
			});
		const std::lock_guard Guard(Mutex);
		Subscriptions.push_back(std::make_shared<wefta::Subscription>(std::move(*Subscription)));
	}

	static constexpr const char* ForwardOrigin = "forward";

	std::string ServerUrl;
	std::string SchemaVersion;
	kor_crdt::Runtime PageRuntime;
	std::mutex ForwardingMutex;
	std::optional<boost::asio::strand<boost::asio::io_context::executor_type>> Forwarding;
	kor_crdt::AwarenessLock Registration;
	mutable std::mutex Mutex;
	std::map<std::string, Served> Documents;
	std::vector<std::shared_ptr<wefta::Subscription>> Subscriptions;
};
