/*
 * Speaks the sync protocol for one connection over a document and awareness guarded by a shared
 * lock. Construction sends the opening messages and subscribes two observers that encode later
 * changes into the sink; incoming bytes are decoded, then applied or answered through that same
 * sink. The observers copy shared pointers to the closed flag and the sink, so they never reach
 * into the connection object itself.
 */
#include "CrdtLib/bridge/DocConnection.h"

#include "CrdtLib/bridge/Log.h"

#include <mutex>
#include <shared_mutex>
#include <vector>

namespace kor_crdt
{
namespace
{
using wefta::SyncError;
using wefta::SyncErrorKind;
using wefta::SyncMessage;
using wefta::SyncMessageKind;

// The peer holds something this side lacks when merging its vector into ours changes ours.
bool is_ahead(const wefta::StateVector& Own, const wefta::StateVector& Peer)
{
	wefta::StateVector Merged = Own;
	Merged.merge_max(Peer);
	// A client known only to the peer adds an entry, so own {1:5} against {2:3} is caught by size.
	// The loop then only compares clocks, as for {1:5} against {1:7}.
	if (Merged.size() != Own.size())
	{
		return true;
	}
	for (const auto& [Client, Clock] : Own.entries())
	{
		if (Merged.get(Client) != Clock)
		{
			return true;
		}
	}
	return false;
}

SyncError error_of(SyncErrorKind Kind)
{
	SyncError Error;
	Error.kind = Kind;
	return Error;
}

void print_error(const SyncError& Error)
{
	log_line("kor_crdt - Error handling message: " + Error.to_string());
}
}

DocConnection::DocConnection(AwarenessLock InShared, OutgoingSink InSink)
	: Shared(std::move(InShared))
	, State(std::make_shared<Flags>())
	, Sink(std::make_shared<const OutgoingSink>(std::move(InSink)))
{
	// Held until both observers are subscribed, so no change made under this lock can slip between
	// the state vector sent here and the updates reported later.
	const std::unique_lock Lock(Shared->Lock);
	ConnectionDocument& Document = *Shared->Document;
	OwnClient = Document.doc().client_id();
	send(SyncMessage::sync_step1(Document.state_vector()));
	if (auto Full = Shared->Awareness.full_update())
	{
		send(SyncMessage::awareness_update(std::move(*Full)));
	}

	UpdateSubscription = Document.observe_update([State = State, Sink = Sink](std::string_view Origin, std::span<const std::uint8_t> Update)
		{
			if (State->bClosed || Origin == ProtocolMessageOrigin)
			{
				return;
			}
			(*Sink)(SyncMessage::update(std::vector<std::uint8_t>(Update.begin(), Update.end())).encode());
		});
	// Runs under the write lock of whoever changed the awareness, so it reads the awareness it is
	// handed and takes no lock. Changes that came from the peer go out again as well.
	PresenceSubscription = Shared->Awareness.observe_update(
		[State = State, Sink = Sink](const wefta::Awareness& Awareness, const wefta::AwarenessEvent& Event, const std::string*)
		{
			if (State->bClosed)
			{
				return;
			}
			// Removed clients are listed too, or the peer would go on showing those that have
			// left.
			std::vector<wefta::ClientId> Clients = Event.added;
			Clients.insert(Clients.end(), Event.updated.begin(), Event.updated.end());
			Clients.insert(Clients.end(), Event.removed.begin(), Event.removed.end());
			auto Update = Awareness.update_with_clients(Clients);
			if (Update)
			{
				(*Sink)(SyncMessage::awareness_update(std::move(*Update)).encode());
			}
		});
}

DocConnection::~DocConnection()
{
	// Raised before the own state is removed, because that removal can run the presence observer,
	// which would otherwise still write to the sink.
	State->bClosed = true;
	{
		const std::unique_lock Lock(Shared->Lock);
		Shared->Awareness.remove_state(OwnClient);
	}
	PresenceSubscription.reset();
	UpdateSubscription.reset();
}

bool DocConnection::has_content() const
{
	const std::shared_lock Lock(Shared->Lock);
	return !Shared->Document->state_vector().empty();
}

wefta::Status<wefta::ReadError> DocConnection::handle_message(std::span<const std::uint8_t> Bytes)
{
	wefta::ReadResult<SyncMessage> Message = SyncMessage::decode(Bytes);
	if (!Message)
	{
		return wefta::fail(Message.error());
	}
	// Only a decoding failure of the message itself reaches the caller; an error from acting on it
	// is logged and the result is still Ok.
	if (const std::optional<SyncError> Error = act(*Message))
	{
		print_error(*Error);
	}
	return wefta::Ok{};
}

std::optional<SyncError> DocConnection::act(const SyncMessage& Message)
{
	ConnectionDocument& Document = *Shared->Document;
	switch (Message.kind)
	{
	case SyncMessageKind::SyncStep1:
	{
		const std::unique_lock Lock(Shared->Lock);
		const wefta::StateVector Own = Document.state_vector();
		send(SyncMessage::sync_step2(Document.encode_state_as_update(Message.state_vector)));
		// The request also reveals the peer's state, so a step 1 goes back only if the peer has
		// something to give: own {1:5} asks against {1:7}, but not against {1:4}.
		if (is_ahead(Own, Message.state_vector))
		{
			send(SyncMessage::sync_step1(Own));
		}
		return std::nullopt;
	}
	case SyncMessageKind::SyncStep2:
	case SyncMessageKind::Update:
	{
		const std::unique_lock Lock(Shared->Lock);
		wefta::Status<wefta::ReadError> Applied = Document.apply_remote_update(Message.payload);
		if (!Applied)
		{
			SyncError Error = error_of(SyncErrorKind::DecodingError);
			Error.read_error = Applied.error();
			return Error;
		}
		return std::nullopt;
	}
	case SyncMessageKind::Awareness:
	{
		const std::unique_lock Lock(Shared->Lock);
		Shared->Awareness.apply_update(Message.awareness);
		return std::nullopt;
	}
	case SyncMessageKind::Auth:
	{
		const std::shared_lock Lock(Shared->Lock);
		// Without a reason the message is no refusal and passes silently.
		if (!Message.auth_reason)
		{
			return std::nullopt;
		}
		SyncError Error = error_of(SyncErrorKind::PermissionDenied);
		Error.reason = *Message.auth_reason;
		return Error;
	}
	case SyncMessageKind::AwarenessQuery:
	{
		const std::shared_lock Lock(Shared->Lock);
		auto Full = Shared->Awareness.full_update();
		if (!Full)
		{
			SyncError Error = error_of(SyncErrorKind::AwarenessEncoding);
			Error.awareness_error = Full.error();
			return Error;
		}
		send(SyncMessage::awareness_update(std::move(*Full)));
		return std::nullopt;
	}
	case SyncMessageKind::Custom:
	{
		const std::unique_lock Lock(Shared->Lock);
		SyncError Error = error_of(SyncErrorKind::Unsupported);
		Error.tag = Message.custom_tag;
		return Error;
	}
	}
	return std::nullopt;
}

// Callers hold the shared lock here, so the sink must not try to take it.
void DocConnection::send(const SyncMessage& Message) const
{
	(*Sink)(Message.encode());
}
}
