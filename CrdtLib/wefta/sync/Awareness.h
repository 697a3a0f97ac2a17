// The presence table beside a document: per client a clock and a state text, newest clock winning.
#pragma once

#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/Observer.h"
#include "CrdtLib/wefta/Result.h"
#include "CrdtLib/wefta/sync/AwarenessUpdate.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace wefta
{
	struct AwarenessEvent
	{
		std::vector<ClientId> added;
		std::vector<ClientId> updated;
		std::vector<ClientId> removed;
	};

	class Awareness
	{
	public:
		using Callback = std::function<void(Awareness&, const AwarenessEvent&, const std::optional<Origin>&)>;

		explicit Awareness(Doc doc);

		const Doc& doc() const { return document; }
		ClientId client_id() const { return document.client_id(); }
		const std::string* state(ClientId client) const;
		std::optional<uint32_t> clock(ClientId client) const;
		const std::unordered_map<ClientId, std::string, ClientIdHash>& states() const { return state_texts; }

		// This client's own state: its clock goes up by one; "null" removes it.
		void set_local_state(std::string json);

		// Every client that has a state (`awareness::full_update`).
		Result<AwarenessUpdate, AwarenessError> full_update() const;
		// Exactly these clients, "null" for those without a state (`awareness::update_with_clients`).
		Result<AwarenessUpdate, AwarenessError> update_with_clients(const std::vector<ClientId>& clients) const;
		// Applies a peer's update by the acceptance rules; never fails.
		void apply_update(AwarenessUpdate update);
		std::optional<AwarenessEvent> apply_update_states(AwarenessUpdate update, const std::optional<Origin>& origin, bool collect);
		void remove_state(ClientId client);

		// Called with the added, updated and removed clients of every accepted update.
		Subscription on_update(Callback callback);
		// Called with the added, changed and removed clients when a state text really changed.
		Subscription on_change(Callback callback);

	private:
		bool has_observers() const;
		void notify(const AwarenessEvent& change, const AwarenessEvent& update, const std::optional<Origin>& origin);

		Doc document;
		std::unordered_map<ClientId, std::string, ClientIdHash> state_texts;
		std::unordered_map<ClientId, uint32_t, ClientIdHash> clocks;
		std::shared_ptr<Observer<Awareness&, const AwarenessEvent&, const std::optional<Origin>&>> update_observers;
		std::shared_ptr<Observer<Awareness&, const AwarenessEvent&, const std::optional<Origin>&>> change_observers;
	};
}
