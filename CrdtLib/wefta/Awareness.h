// The presence table that travels beside a shared document: per client a clock and an opaque state
// text. Entries are not merged: a newer clock replaces the older entry, and nothing of it is stored
// in the document. The table has no lock of its own; its owner keeps it behind one.
#pragma once

#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/Result.h"
#include "CrdtLib/wefta/sync/AwarenessUpdate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wefta
{
	// The clients of one accepted awareness change, each list in the order the entries were taken.
	struct AwarenessEvent
	{
		std::vector<ClientId> added;
		std::vector<ClientId> updated;
		std::vector<ClientId> removed;

		bool empty() const { return added.empty() && updated.empty() && removed.empty(); }
		bool operator==(const AwarenessEvent&) const = default;
	};

	class Awareness;

	namespace detail
	{
		struct AwarenessObserverList;
	}

	// Keeps one awareness observer subscribed; the callback is removed when the last copy goes.
	class AwarenessSubscription
	{
	public:
		AwarenessSubscription() = default;
		AwarenessSubscription(std::weak_ptr<detail::AwarenessObserverList> list, uint64_t id);

		void reset() { token.reset(); }
		explicit operator bool() const { return token != nullptr; }

	private:
		struct Token;
		std::shared_ptr<Token> token;
	};

	class Awareness
	{
	public:
		// Called with the awareness, the change and an origin, which is always none here.
		using Callback = std::function<void(const Awareness&, const AwarenessEvent&, const std::string* origin)>;

		// `awareness::new`: empty tables, no observers.
		explicit Awareness(Doc document);
		Awareness(const Awareness&) = delete;
		Awareness& operator=(const Awareness&) = delete;
		~Awareness();

		const Doc& doc() const { return document; }
		// The document's client id.
		ClientId client_id() const { return own_client; }

		// The state text of a client, none when it has no state.
		std::optional<std::string_view> state(ClientId client) const;
		// The clock of a client, none when it was never seen.
		std::optional<uint32_t> clock(ClientId client) const;
		size_t state_count() const { return states.size(); }

		// The own client's state; setting it takes the next clock and is reported like a received
		// entry. Clearing it is `remove_state` of the own client.
		std::optional<std::string_view> local_state() const { return state(own_client); }
		void set_local_state(std::string json);
		void clear_local_state() { remove_state(own_client); }

		// `awareness::full_update`: every client that has a state.
		Result<AwarenessUpdate, AwarenessError> full_update() const;
		// `awareness::update_with_clients`: exactly these clients; one without a state goes out as "null".
		Result<AwarenessUpdate, AwarenessError> update_with_clients(std::span<const ClientId> clients) const;

		// `awareness::apply_update`: takes every acceptable entry and notifies; never fails.
		void apply_update(AwarenessUpdate update);
		// `awareness::apply_update_states`: the summary, or none when nothing was taken.
		std::optional<AwarenessEvent> apply_update_states(AwarenessUpdate update, bool collect);
		// `awareness::remove_state`: bumps the client's clock and drops its state.
		void remove_state(ClientId client);

		// Observers of what goes out (every accepted entry) and of what changed (texts that differ).
		AwarenessSubscription observe_update(Callback callback);
		AwarenessSubscription observe_change(Callback callback);

	private:
		bool has_observers() const;
		void notify(const AwarenessEvent& changes, const AwarenessEvent& updates) const;

		Doc document;
		ClientId own_client;
		std::unordered_map<ClientId, std::string, ClientIdHash> states;
		std::unordered_map<ClientId, uint32_t, ClientIdHash> clocks;
		std::shared_ptr<detail::AwarenessObserverList> update_observers;
		std::shared_ptr<detail::AwarenessObserverList> change_observers;
	};

	namespace awareness
	{
		// `awareness::encode_update`
		inline std::vector<uint8_t> encode_update(const AwarenessUpdate& update) { return update.encode(); }
		// `awareness::decode_update`
		inline AwarenessUpdate decode_update(Cursor& in) { return AwarenessUpdate::decode(in); }
	}
}
