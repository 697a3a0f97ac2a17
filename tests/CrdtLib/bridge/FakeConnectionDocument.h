/*
 * Keeps clocks and stamped entries behind one mutex. Local writes, bare clock commits and remote
 * updates all go through one merge, which works out what is new and tells the observers after the
 * lock is released. Local changes carry an empty origin and remote ones ProtocolMessageOrigin, so
 * an observer can tell them apart.
 */
#pragma once

#include "CrdtLib/bridge/ConnectionDocument.h"
#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

// A stand-in document for the bridge's tasks: a state vector and a root map of plain values,
// each entry stamped by a counter and its writer, the higher stamp winning on every replica.
// An update is the state vector followed by every entry, so applying one twice changes nothing.
class FakeConnectionDocument final : public kor_crdt::ConnectionDocument
{
public:
	explicit FakeConnectionDocument(wefta::ClientId Client) : Document(options_of(Client)) {}

	static kor_crdt::DocumentFactory factory()
	{
		// The client id is read inside the lambda, so at the creation of the document rather than
		// when the factory is obtained.
		return [] { return std::make_unique<FakeConnectionDocument>(wefta::doc::default_options().client_id); };
	}

	const wefta::Doc& doc() const override { return Document; }

	wefta::StateVector state_vector() const override
	{
		const std::lock_guard Lock(Mutex);
		return Clocks;
	}

	std::vector<std::uint8_t> encode_state_as_update(const wefta::StateVector& Remote) const override
	{
		const std::lock_guard Lock(Mutex);
		wefta::StateVector Missing;
		for (const auto& [Client, Clock] : Clocks.entries())
		{
			if (Clock > Remote.get(Client))
			{
				Missing.set(Client, Clock);
			}
		}
		// Clocks are limited to those above the remote's, but the entries go out in full; a
		// receiver that has them drops them in merge, since an equal stamp does not win.
		return encode(Missing, Entries);
	}

	wefta::Status<wefta::ReadError> apply_remote_update(std::span<const std::uint8_t> Update) override
	{
		wefta::Cursor In(Update);
		// This local vector hides the member of the same name, so parsing needs no lock and leaves
		// the document untouched.
		wefta::StateVector Clocks = wefta::StateVector::decode(In);
		const std::uint64_t Count = In.read_var_u64();
		std::map<std::string, Entry> Received;
		// Count comes from the input, so the loop also stops at the first failed read instead of
		// running to the claimed number.
		for (std::uint64_t Index = 0; Index < Count && !In.failed(); ++Index)
		{
			std::string Key(In.read_string());
			Entry Value;
			Value.Value = wefta::encoding::read_any(In);
			Value.Counter = In.read_var_u64();
			Value.Writer = In.read_var_u64();
			Received.insert_or_assign(std::move(Key), std::move(Value));
		}
		// Checked before merge, so an update that breaks off halfway changes nothing and notifies
		// nobody.
		if (In.failed())
		{
			return wefta::fail(In.error());
		}
		merge(Clocks, Received, kor_crdt::ProtocolMessageOrigin);
		return wefta::Ok{};
	}

	Subscription observe_update(UpdateObserver Observer) override
	{
		auto Shared = std::make_shared<UpdateObserver>(std::move(Observer));
		const std::lock_guard Lock(Mutex);
		// The list holds a weak pointer; the returned one owns the function, so letting it go ends
		// the subscription.
		UpdateObservers.push_back(Shared);
		return Shared;
	}

	// Two set calls give two updates. The undefined id does not reach the current-document
	// observers, because merge passes on string values alone.
	void register_client(std::string_view SchemaVersion) override
	{
		set("currentDocumentId", wefta::Any::undefined());
		set("registeredClients", wefta::Any::map({{wefta::SharedString(SchemaVersion), wefta::Any::boolean(true)}}));
	}

	Subscription observe_current_document(CurrentDocumentObserver Observer) override
	{
		auto Shared = std::make_shared<CurrentDocumentObserver>(std::move(Observer));
		const std::lock_guard Lock(Mutex);
		CurrentObservers.push_back(Shared);
		return Shared;
	}

	std::optional<double> last_save_timestamp() const override
	{
		const std::optional<wefta::Any> Stamp = get("_lastSaveTimestamp");
		if (!Stamp || !Stamp->is(wefta::AnyKind::Number))
		{
			return std::nullopt;
		}
		return Stamp->as_number();
	}

	void encode_whole(const std::function<void(std::span<const std::uint8_t>)>& Consumer) const override
	{
		// The lock is already released when Consumer runs, and the span it gets is valid for the
		// duration of that call.
		const std::vector<std::uint8_t> Bytes = encode_state_as_update({});
		Consumer(Bytes);
	}

	// A local commit without origin that only moves the client's clock to `Clock`.
	void commit(wefta::ClientId Client, std::uint32_t Clock)
	{
		wefta::StateVector Change;
		Change.set(Client, Clock);
		merge(Change, {}, "");
	}

	// The update that carries these clocks and no entries.
	static std::vector<std::uint8_t> update_of(const wefta::StateVector& Clocks) { return encode(Clocks, {}); }

	// A local write without origin.
	void set(const std::string& Key, wefta::Any Value)
	{
		std::map<std::string, Entry> Change;
		wefta::StateVector Clock;
		{
			const std::lock_guard Lock(Mutex);
			std::uint64_t Counter = 0;
			for (const auto& [Name, Existing] : Entries)
			{
				Counter = std::max(Counter, Existing.Counter);
			}
			// With stored counters 3 and 7 the new entry gets 8, so it beats what the key held.
			// The lock ends with this block because merge takes the same non-recursive mutex.
			Change[Key] = Entry{std::move(Value), Counter + 1, Document.client_id()};
			Clock.set(Document.client_id(), Clocks.get(Document.client_id()) + 1);
		}
		merge(Clock, Change, "");
	}

	std::optional<wefta::Any> get(const std::string& Key) const
	{
		const std::lock_guard Lock(Mutex);
		const auto Found = Entries.find(Key);
		return Found == Entries.end() ? std::nullopt : std::optional<wefta::Any>(Found->second.Value);
	}

	static wefta::DocOptions options_of(wefta::ClientId Client)
	{
		wefta::DocOptions Options = wefta::doc::default_options();
		Options.client_id = Client;
		return Options;
	}

private:
	struct Entry
	{
		wefta::Any Value;
		std::uint64_t Counter = 0;
		wefta::ClientId Writer = 0;

		// The writer id breaks ties: counter 5 from writer 2 beats 5 from writer 1 but loses to 6.
		// An equal stamp does not beat itself.
		bool beats(const Entry& Other) const { return Counter != Other.Counter ? Counter > Other.Counter : Writer > Other.Writer; }
	};

	// The field order here must match the reads in apply_remote_update.
	static std::vector<std::uint8_t> encode(const wefta::StateVector& Clocks, const std::map<std::string, Entry>& Values)
	{
		wefta::ByteBuffer Out;
		Clocks.encode(Out);
		Out.write_var_uint(Values.size());
		for (const auto& [Key, Value] : Values)
		{
			Out.write_string(Key);
			wefta::encoding::write_any(Out, Value.Value);
			Out.write_var_uint(Value.Counter);
			Out.write_var_uint(Value.Writer);
		}
		return Out.take();
	}

	void merge(const wefta::StateVector& ChangeClocks, const std::map<std::string, Entry>& Change, std::string_view Origin)
	{
		std::vector<std::weak_ptr<UpdateObserver>> Updates;
		std::vector<std::weak_ptr<CurrentDocumentObserver>> Current;
		std::map<std::string, Entry> Taken;
		std::optional<std::string> CurrentId;
		{
			const std::lock_guard Lock(Mutex);
			const wefta::StateVector Before = Clocks;
			Clocks.merge_max(ChangeClocks);
			for (const auto& [Key, Value] : Change)
			{
				const auto Found = Entries.find(Key);
				if (Found == Entries.end() || Value.beats(Found->second))
				{
					Entries.insert_or_assign(Key, Value);
					Taken.insert_or_assign(Key, Value);
					if (Key == "currentDocumentId" && Value.Value.is(wefta::AnyKind::String))
					{
						CurrentId = std::string(Value.Value.as_string());
					}
				}
			}
			// A replayed update ends here, so documents that forward updates to one another do not
			// echo them without end.
			if (Clocks == Before && Taken.empty())
			{
				return;
			}
			// Copying the lists lets the observers run without the lock, so they may call back
			// into this document.
			Updates = UpdateObservers;
			Current = CurrentObservers;
		}
		if (CurrentId)
		{
			for (const auto& Weak : Current)
			{
				if (auto Observer = Weak.lock())
				{
					(*Observer)(*CurrentId);
				}
			}
		}
		// The clocks are passed on whole, but the entries are limited to those that won.
		const std::vector<std::uint8_t> Update = encode(ChangeClocks, Taken);
		for (const auto& Weak : Updates)
		{
			if (auto Observer = Weak.lock())
			{
				(*Observer)(Origin, Update);
			}
		}
	}

	wefta::Doc Document;
	// Guards the clocks, the entries and both observer lists; mutable so that const readers can
	// lock it.
	mutable std::mutex Mutex;
	wefta::StateVector Clocks;
	std::map<std::string, Entry> Entries;
	std::vector<std::weak_ptr<UpdateObserver>> UpdateObservers;
	std::vector<std::weak_ptr<CurrentDocumentObserver>> CurrentObservers;
};
