/*
 * Keeps the latest state text and clock of each client and tells observers what changed. Incoming
 * entries are judged against the stored clock in apply_update_states, and setting the local state
 * takes the same path, while removal goes through remove_state. Clocks outlive the states they
 * belong to, so a late entry cannot bring back a removed state. Observers sit in two shared lists,
 * and subscriptions refer to them weakly, so a subscription may outlive the table.
 */
#include "CrdtLib/wefta/Awareness.h"

#include <mutex>
#include <utility>

namespace wefta
{
	namespace detail
	{
		// Subscriptions may be released on another thread than the one that triggers, so the list
		// guards itself; callbacks run outside its lock and may unsubscribe while they run.
		struct AwarenessObserverList
		{
			using Entry = std::pair<uint64_t, std::shared_ptr<const Awareness::Callback>>;

			// Ids start at 1 and are not reused, so a stale id cannot remove a later callback.
			uint64_t add(Awareness::Callback callback)
			{
				const std::lock_guard lock(mutex);
				entries.emplace_back(++last_id, std::make_shared<const Awareness::Callback>(std::move(callback)));
				return last_id;
			}

			void remove(uint64_t id)
			{
				// Declared before the lock so that it is destroyed after the unlock. Destroying
				// the callback may run foreign destructors, and one that drops another
				// subscription of this list would otherwise lock the mutex twice.
				std::shared_ptr<const Awareness::Callback> removed;
				const std::lock_guard lock(mutex);
				for (auto it = entries.begin(); it != entries.end(); ++it)
				{
					if (it->first == id)
					{
						removed = std::move(it->second);
						entries.erase(it);
						return;
					}
				}
			}

			bool empty() const
			{
				const std::lock_guard lock(mutex);
				return entries.empty();
			}

			void trigger(const Awareness& awareness, const AwarenessEvent& event) const
			{
				// Works on a snapshot whose shared pointers keep each callback alive during the
				// calls. A callback removed while the pass runs may therefore still be called once
				// more, and one added meanwhile waits for the next event.
				std::vector<Entry> current;
				{
					const std::lock_guard lock(mutex);
					current = entries;
				}
				for (const Entry& entry : current)
				{
					(*entry.second)(awareness, event, nullptr);
				}
			}

			mutable std::mutex mutex;
			std::vector<Entry> entries;
			uint64_t last_id = 0;
		};
	}

	struct AwarenessSubscription::Token
	{
		// Weak, so that a subscription does not keep the list alive; once the table is gone, the
		// destructor has nothing to remove.
		std::weak_ptr<detail::AwarenessObserverList> list;
		uint64_t id = 0;

		~Token()
		{
			if (auto shared = list.lock())
			{
				shared->remove(id);
			}
		}
	};

	AwarenessSubscription::AwarenessSubscription(std::weak_ptr<detail::AwarenessObserverList> list, uint64_t id)
		: token(std::make_shared<Token>())
	{
		token->list = std::move(list);
		token->id = id;
	}

	// own_client reads the document member, not the parameter, which has been moved from by then.
	// This relies on document being declared before own_client.
	Awareness::Awareness(Doc doc)
		: document(std::move(doc))
		, own_client(document.client_id())
		, update_observers(std::make_shared<detail::AwarenessObserverList>())
		, change_observers(std::make_shared<detail::AwarenessObserverList>())
	{
	}

	Awareness::~Awareness() = default;

	// The view points into the stored text and is valid only until that client's state is replaced
	// or removed.
	std::optional<std::string_view> Awareness::state(ClientId client) const
	{
		auto it = states.find(client);
		if (it == states.end())
		{
			return std::nullopt;
		}
		return std::string_view(it->second);
	}

	std::optional<uint32_t> Awareness::clock(ClientId client) const
	{
		auto it = clocks.find(client);
		if (it == clocks.end())
		{
			return std::nullopt;
		}
		return it->second;
	}

	void Awareness::set_local_state(std::string json)
	{
		const std::optional<uint32_t> current = clock(own_client);
		AwarenessUpdate update;
		// The first local state gets clock 0, later ones the stored clock plus one; with 4 stored,
		// the entry carries 5 and passes the newer-clock test.
		update.set(own_client, {current ? *current + 1 : 0, std::move(json)});
		// A local "null" would be kept back by the own-client rule; it means no state.
		if (update.clients.front().second.is_null())
		{
			remove_state(own_client);
			return;
		}
		apply_update(std::move(update));
	}

	Result<AwarenessUpdate, AwarenessError> Awareness::full_update() const
	{
		AwarenessUpdate update;
		update.clients.reserve(states.size());
		for (const auto& [client, text] : states)
		{
			auto found = clocks.find(client);
			if (found == clocks.end())
			{
				// Each path that stores a state also stores a clock, so this reports a broken
				// table, not a normal case.
				return fail(AwarenessError{AwarenessErrorKind::ClientNotFound, client, {}});
			}
			update.clients.emplace_back(client, AwarenessEntry{found->second, text});
		}
		return update;
	}

	Result<AwarenessUpdate, AwarenessError> Awareness::update_with_clients(std::span<const ClientId> clients) const
	{
		AwarenessUpdate update;
		for (ClientId client : clients)
		{
			auto found = clocks.find(client);
			if (found == clocks.end())
			{
				return fail(AwarenessError{AwarenessErrorKind::ClientNotFound, client, {}});
			}
			auto text = states.find(client);
			// The text null under the current clock is what a receiver holding a state accepts as
			// its removal.
			update.set(client, {found->second, text == states.end() ? std::string("null") : text->second});
		}
		return update;
	}

	bool Awareness::has_observers() const
	{
		return !update_observers->empty() || !change_observers->empty();
	}

	void Awareness::apply_update(AwarenessUpdate update)
	{
		(void)apply_update_states(std::move(update), has_observers());
	}

	// With collect off, the lists stay empty even though the table is updated, so the result is
	// none and no observer is called.
	std::optional<AwarenessEvent> Awareness::apply_update_states(AwarenessUpdate update, bool collect)
	{
		AwarenessEvent updates;
		AwarenessEvent changes;
		for (auto& [client, entry] : update.clients)
		{
			const bool is_null = entry.is_null();
			auto known = clocks.find(client);
			if (known == clocks.end())
			{
				// The clock is remembered even when the entry carries no state, so that older
				// entries arriving later are turned down.
				clocks.emplace(client, entry.clock);
				if (is_null)
				{
					continue;
				}
				states.insert_or_assign(client, std::move(entry.json));
				if (collect)
				{
					updates.added.push_back(client);
					changes.added.push_back(client);
				}
				continue;
			}

			auto current = states.find(client);
			const bool has_state = current != states.end();
			// With clock 5 and a state stored, an entry at 6 is taken and one at 4 dropped. At 5
			// only null is taken, so a removal wins a tie and repeating it has no effect.
			const bool accepted = entry.clock > known->second || (is_null && entry.clock == known->second && has_state);
			if (!accepted)
			{
				continue;
			}
			if (is_null)
			{
				if (client == own_client && has_state)
				{
					// A peer may not take this client's own state away: it outbids the removal instead.
					known->second = entry.clock + 1;
					continue;
				}
				if (has_state)
				{
					states.erase(current);
				}
				if (collect)
				{
					updates.removed.push_back(client);
					changes.removed.push_back(client);
				}
				known->second = entry.clock;
				continue;
			}
			if (has_state)
			{
				if (collect)
				{
					updates.updated.push_back(client);
					// The same text under a newer clock is a sign of life: update observers hear
					// of it, change observers do not.
					if (current->second != entry.json)
					{
						changes.updated.push_back(client);
					}
				}
				current->second = std::move(entry.json);
			}
			else
			{
				states.emplace(client, std::move(entry.json));
				if (collect)
				{
					updates.updated.push_back(client);
				}
			}
			known->second = entry.clock;
		}

		if (updates.empty())
		{
			return std::nullopt;
		}
		if (has_observers())
		{
			// Called after the whole update is stored, so callbacks see the finished table.
			notify(changes, updates);
		}
		return updates;
	}

	void Awareness::notify(const AwarenessEvent& changes, const AwarenessEvent& updates) const
	{
		if (!changes.empty())
		{
			change_observers->trigger(*this, changes);
		}
		update_observers->trigger(*this, updates);
	}

	// The clock rises even without a stored state, to outrank entries already under way; a client
	// not seen before starts at 1.
	void Awareness::remove_state(ClientId client)
	{
		auto known = clocks.find(client);
		if (known == clocks.end())
		{
			clocks.emplace(client, 1);
		}
		else
		{
			++known->second;
		}
		const bool had_state = states.erase(client) != 0;
		const bool change_watched = !change_observers->empty();
		if ((had_state && has_observers()) || change_watched)
		{
			AwarenessEvent removal;
			removal.removed.push_back(client);
			change_observers->trigger(*this, removal);
			update_observers->trigger(*this, removal);
		}
	}

	AwarenessSubscription Awareness::observe_update(Callback callback)
	{
		return AwarenessSubscription(update_observers, update_observers->add(std::move(callback)));
	}

	AwarenessSubscription Awareness::observe_change(Callback callback)
	{
		return AwarenessSubscription(change_observers, change_observers->add(std::move(callback)));
	}
}
