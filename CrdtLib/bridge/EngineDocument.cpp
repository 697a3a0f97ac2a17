#include "CrdtLib/bridge/EngineDocument.h"

#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/types/MapRef.h"

namespace kor_crdt
{
namespace
{
constexpr std::string_view RootName = "root";
constexpr std::string_view CurrentDocumentKey = "currentDocumentId";
constexpr std::string_view RegisteredClientsKey = "registeredClients";
constexpr std::string_view SaveStampKey = "_lastSaveTimestamp";
constexpr std::string_view RegistrationObserverKey = "registration";
}

EngineDocument::EngineDocument() : EngineDocument(wefta::doc::default_options()) {}

EngineDocument::EngineDocument(wefta::DocOptions Options)
	: Document(std::move(Options))
	, Root(wefta::doc::get_or_create_root_map(Document, RootName))
{
}

DocumentFactory EngineDocument::factory()
{
	return [] { return std::make_unique<EngineDocument>(); };
}

wefta::StateVector EngineDocument::state_vector() const
{
	return wefta::doc::state_vector(Document);
}

std::vector<std::uint8_t> EngineDocument::encode_state_as_update(const wefta::StateVector& Remote) const
{
	return wefta::doc::encode_state_as_update(Document, Remote).payload;
}

wefta::Status<wefta::ReadError> EngineDocument::apply_remote_update(std::span<const std::uint8_t> Update)
{
	wefta::ReadResult<wefta::Update> Decoded = wefta::Update::decode_v1(Update);
	if (!Decoded)
	{
		return wefta::fail(Decoded.error());
	}
	return wefta::doc::apply_remote_update(Document, std::move(*Decoded));
}

ConnectionDocument::Subscription EngineDocument::observe_update(UpdateObserver Observer)
{
	std::optional<wefta::Subscription> Subscribed = wefta::doc::observe_update(Document,
		[Observer = std::move(Observer)](wefta::WriteTransaction& Txn, const std::vector<std::uint8_t>& Update)
		{
			const std::string_view Origin = Txn.origin() ? std::string_view(Txn.origin()->bytes) : std::string_view();
			Observer(Origin, Update);
		});
	if (!Subscribed)
	{
		return nullptr;
	}
	return std::make_shared<wefta::Subscription>(std::move(*Subscribed));
}

void EngineDocument::register_client(std::string_view SchemaVersion)
{
	wefta::WriteTransaction Txn = wefta::doc::begin_write(Document);
	const wefta::MapRef Map(Root);
	Map.insert_any(Txn, CurrentDocumentKey, wefta::Any::undefined());
	const wefta::MapRef Clients = Map.insert_new_map(Txn, RegisteredClientsKey);
	Clients.insert_bool(Txn, SchemaVersion, true);
}

ConnectionDocument::Subscription EngineDocument::observe_current_document(CurrentDocumentObserver Observer)
{
	const wefta::MapRef Map(Root);
	// Keyed: it stays as long as the map does, and a second registration would replace it.
	Map.observe_with_key(RegistrationObserverKey, [Map, Observer = std::move(Observer)](wefta::WriteTransaction& Txn, wefta::Event& Event)
		{
			if (!Event.changed.keys.count(wefta::SharedString(CurrentDocumentKey)))
			{
				return;
			}
			wefta::ReadResult<wefta::Any> Value = Map.get_value(Txn, CurrentDocumentKey);
			if (Value && Value->is(wefta::AnyKind::String))
			{
				Observer(std::string(Value->as_string()));
			}
		});
	return nullptr;
}

std::optional<double> EngineDocument::last_save_timestamp() const
{
	// Busy means the pump is applying a message; the save simply looks again later.
	wefta::Result<wefta::ReadTransaction, wefta::TxnAcquireError> Txn = wefta::doc::try_begin_read(Document);
	if (!Txn)
	{
		return std::nullopt;
	}
	const std::optional<wefta::Value> Stamp = wefta::MapRef(Root).get(SaveStampKey);
	if (!Stamp || !Stamp->is_any() || !Stamp->as_any().is(wefta::AnyKind::Number))
	{
		return std::nullopt;
	}
	return Stamp->as_any().as_number();
}

void EngineDocument::encode_whole(const std::function<void(std::span<const std::uint8_t>)>& Consumer) const
{
	wefta::ReadTransaction Txn = wefta::doc::begin_read(Document);
	const std::vector<std::uint8_t> Bytes = wefta::store::encode_state_as_update_v1(Txn.store(), wefta::StateVector());
	Consumer(Bytes);
}
}
