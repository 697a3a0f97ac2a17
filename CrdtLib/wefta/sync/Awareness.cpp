/*
 * Keeps two tables, one of state texts and one of clocks, and tells observers when they change. A
 * clock stays after its state is removed, so late entries for that client can still be judged old.
 * Local changes raise the own clock, while a peer's entries are taken or skipped by comparing
 * clocks. Both paths edit the tables first and then run the callbacks, which therefore see the new
 * content.
 */
#include "CrdtLib/wefta/sync/Awareness.h"

namespace wefta
{
	namespace
	{
		constexpr std::string_view null_state = "null";
	}

	Awareness::Awareness(Doc doc)
		: document(std::move(doc)),
		  update_observers(std::make_shared<Observer<Awareness&, const AwarenessEvent&, const std::optional<Origin>&>>()),
		  change_observers(std::make_shared<Observer<Awareness&, const AwarenessEvent&, const std::optional<Origin>&>>())
	{
	}

	// The pointer refers to the text inside the table, so it must not be kept past the removal of
	// that client's state; null means the client has no state.
	const std::string* Awareness::state(ClientId client) const
	{
		auto found = state_texts.find(client);
		return found == state_texts.end() ? nullptr : &found->second;
	}

	std::optional<uint32_t> Awareness::clock(ClientId client) const
	{
		auto found = clocks.find(client);
		return found == clocks.end() ? std::nullopt : std::optional<uint32_t>(found->second);
	}

	bool Awareness::has_observers() const
	{
		return update_observers->has_subscribers() || change_observers->has_subscribers();
	}

	// Change callbacks run before update callbacks and are skipped when no text differs. Setting
	// the same text again thus reaches update observers only, which lets them see that the clock
	// was renewed.
	void Awareness::notify(const AwarenessEvent& change, const AwarenessEvent& update, const std::optional<Origin>& origin)
	{
		if (!change.added.empty() || !change.updated.empty() || !change.removed.empty())
		{
			change_observers->trigger(*this, change, origin);
		}
		update_observers->trigger(*this, update, origin);
	}

	void Awareness::set_local_state(std::string json)
	{
		const ClientId own = client_id();
		if (json == null_state)
		{
			// `remove_state` raises the clock and notifies by itself, so neither may be done here
			// as well.
			remove_state(own);
			return;
		}
		auto known = clocks.find(own);
		// A client's first state gets clock 0; each later one gets the last clock plus one, even
		// when the state was removed in between.
		const uint32_t next = known == clocks.end() ? 0 : known->second + 1;
		clocks[own] = next;
		auto previous = state_texts.find(own);
		AwarenessEvent update;
		AwarenessEvent change;
		if (previous == state_texts.end())
		{
			update.added.push_back(own);
			change.added.push_back(own);
			state_texts.emplace(own, std::move(json));
		}
		else
		{
			update.updated.push_back(own);
			// The comparison must come before the new text is moved in, since it needs both texts.
			if (previous->second != json)
			{
				change.updated.push_back(own);
			}
			previous->second = std::move(json);
		}
		notify(change, update, std::nullopt);
	}

	Result<AwarenessUpdate, AwarenessError> Awareness::full_update() const
	{
		AwarenessUpdate update;
		for (const auto& [client, text] : state_texts)
		{
			auto found = clocks.find(client);
			if (found == clocks.end())
			{
				// One client without a clock fails the whole call; no partial update is returned.
				return fail(AwarenessError{AwarenessErrorKind::ClientNotFound, client, {}});
			}
			update.clients.emplace_back(client, AwarenessEntry{found->second, text});
		}
		return update;
	}

	Result<AwarenessUpdate, AwarenessError> Awareness::update_with_clients(const std::vector<ClientId>& clients) const
	{
		AwarenessUpdate update;
		for (ClientId client : clients)
		{
			auto found = clocks.find(client);
			if (found == clocks.end())
			{
				return fail(AwarenessError{AwarenessErrorKind::ClientNotFound, client, {}});
			}
			const std::string* text = state(client);
			// Going through `set` keeps one entry per client even when `clients` names one twice.
			update.set(client, AwarenessEntry{found->second, text ? *text : std::string(null_state)});
		}
		return update;
	}

	void Awareness::apply_update(AwarenessUpdate update)
	{
		apply_update_states(std::move(update), std::nullopt, has_observers());
	}

	// With `collect` false the tables still change, but the event lists stay empty, so the result
	// is nullopt and no observer runs.
	std::optional<AwarenessEvent> Awareness::apply_update_states(AwarenessUpdate update, const std::optional<Origin>& origin, bool collect)
	{
		AwarenessEvent summary;
		AwarenessEvent change;
		const ClientId own = client_id();
		for (auto& [client, entry] : update.clients)
		{
			const bool is_null = entry.is_null();
			auto known = clocks.find(client);
			if (known == clocks.end())
			{
				// An unknown client's clock is kept even when its entry is "null", so that an
				// older state arriving later is refused; such an entry raises no event.
				clocks.emplace(client, entry.clock);
				if (!is_null)
				{
					state_texts[client] = std::move(entry.json);
					if (collect)
					{
						summary.added.push_back(client);
						change.added.push_back(client);
					}
				}
				continue;
			}
			const uint32_t current = known->second;
			auto existing = state_texts.find(client);
			const bool has_state = existing != state_texts.end();
			// A higher clock wins. At an equal clock only a removal counts, and only while there
			// is a state: at clock 5 an entry (5, "null") removes it, another text at 5 is
			// ignored, and so is a repeat of the removal.
			const bool accepted = entry.clock > current || (is_null && entry.clock == current && has_state);
			if (!accepted)
			{
				continue;
			}
			if (is_null)
			{
				if (client == own && has_state)
				{
					// A peer cannot remove this client's own live state. The clock steps past the
					// peer's instead: a removal at 5 sets it to 6, so the kept state outranks that
					// removal when it is next sent.
					known->second = entry.clock + 1;
					continue;
				}
				if (has_state)
				{
					state_texts.erase(existing);
				}
				if (collect)
				{
					summary.removed.push_back(client);
					change.removed.push_back(client);
				}
				known->second = entry.clock;
				continue;
			}
			if (has_state)
			{
				if (collect)
				{
					summary.updated.push_back(client);
					if (existing->second != entry.json)
					{
						change.updated.push_back(client);
					}
				}
				existing->second = std::move(entry.json);
			}
			else
			{
				state_texts.emplace(client, std::move(entry.json));
				if (collect)
				{
					summary.updated.push_back(client);
				}
			}
			known->second = entry.clock;
		}
		if (summary.added.empty() && summary.updated.empty() && summary.removed.empty())
		{
			return std::nullopt;
		}
		if (has_observers())
		{
			notify(change, summary, origin);
		}
		return summary;
	}

	// Raising the clock is what makes peers accept the removal: a state at clock 3 becomes (4,
	// "null") in `update_with_clients`. A client not seen before starts at 1.
	void Awareness::remove_state(ClientId client)
	{
		auto known = clocks.find(client);
		if (known != clocks.end())
		{
			++known->second;
		}
		else
		{
			clocks.emplace(client, 1);
		}
		const bool had_state = state_texts.erase(client) > 0;
		if ((had_state && has_observers()) || change_observers->has_subscribers())
		{
			AwarenessEvent event;
			event.removed.push_back(client);
			change_observers->trigger(*this, event, std::nullopt);
			update_observers->trigger(*this, event, std::nullopt);
		}
	}

	Subscription Awareness::on_update(Callback callback)
	{
		return update_observers->subscribe(std::move(callback));
	}

	Subscription Awareness::on_change(Callback callback)
	{
		return change_observers->subscribe(std::move(callback));
	}
}
