/*
 * Local commits and remote updates meet in one merge, which raises the clocks under the mutex and
 * then calls the observers without it. The origin passed along tells a local change, with an empty
 * origin, from one that came through the protocol. Observers are held weakly and last as long as
 * the returned subscription.
 */
#pragma once

#include "CrdtLib/bridge/SyncDocument.h"

#include <mutex>
#include <utility>
#include <vector>

// A stand-in document for the sync protocol: its whole content is its state vector, and an
// update is an encoded state vector whose clocks the receiver takes where they are higher.
class FakeSyncDocument final : public kor_crdt::SyncDocument
{
public:
	explicit FakeSyncDocument(wefta::ClientId Client) : Document(options_of(Client)) {}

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
		// With local clocks 1:5 and 2:3 against a remote of 1:5 and 2:1, the update holds just
		// 2:3.
		return Missing.encode();
	}

	wefta::Status<wefta::ReadError> apply_remote_update(std::span<const std::uint8_t> Update) override
	{
		wefta::ReadResult<wefta::StateVector> Decoded = wefta::StateVector::decode(Update);
		// A decoding error returns before merge, so the clocks stay as they were.
		if (!Decoded)
		{
			return wefta::fail(Decoded.error());
		}
		merge(*Decoded, kor_crdt::ProtocolMessageOrigin);
		return wefta::Ok{};
	}

	Subscription observe_update(UpdateObserver Observer) override
	{
		auto Shared = std::make_shared<UpdateObserver>(std::move(Observer));
		const std::lock_guard Lock(Mutex);
		Observers.push_back(Shared);
		return Shared;
	}

	// A local commit without origin: the client's clock moves to `Clock`.
	void commit(wefta::ClientId Client, std::uint32_t Clock)
	{
		wefta::StateVector Change;
		Change.set(Client, Clock);
		merge(Change, "");
	}

	static wefta::DocOptions options_of(wefta::ClientId Client)
	{
		wefta::DocOptions Options = wefta::doc::default_options();
		Options.client_id = Client;
		return Options;
	}

private:
	void merge(const wefta::StateVector& Change, std::string_view Origin)
	{
		std::vector<std::weak_ptr<UpdateObserver>> Current;
		{
			const std::lock_guard Lock(Mutex);
			const wefta::StateVector Before = Clocks;
			Clocks.merge_max(Change);
			// A change that raises no clock is not announced, which stops an update from circling
			// between documents.
			if (Clocks == Before)
			{
				return;
			}
			Current = Observers;
		}
		const std::vector<std::uint8_t> Update = Change.encode();
		for (const auto& Weak : Current)
		{
			// Locking keeps the function alive during the call; an expired observer is skipped.
			if (auto Observer = Weak.lock())
			{
				(*Observer)(Origin, Update);
			}
		}
	}

	wefta::Doc Document;
	mutable std::mutex Mutex;
	wefta::StateVector Clocks;
	std::vector<std::weak_ptr<UpdateObserver>> Observers;
};
