/*
 * Keeps a one-way cancelled flag and the callbacks waiting for it in one mutex-guarded state that
 * copies of a token share. Subscribing stores a callback under a fresh id, and cancelling takes
 * the whole map out and posts each entry to its own executor. The returned subscription removes
 * its entry by id when it ends, and holds the state only weakly.
 */
#include "CrdtLib/bridge/CancellationToken.h"

#include <boost/asio/post.hpp>

#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace kor_crdt
{
namespace detail
{
class CancellationState
{
public:
	struct Waiter
	{
		boost::asio::any_io_executor Executor;
		std::function<void()> Callback;
	};

	void cancel()
	{
		std::map<std::uint64_t, Waiter> Taken;
		{
			const std::lock_guard Lock(Mutex);
			// Flag and waiters change under one lock, so a concurrent add either gets into the map
			// before the swap or sees the flag and posts for itself.
			if (bCancelled.exchange(true))
			{
				return;
			}
			Taken.swap(Waiters);
		}
		for (auto& [Id, Entry] : Taken)
		{
			boost::asio::post(Entry.Executor, std::move(Entry.Callback));
		}
	}

	bool is_cancelled() const { return bCancelled.load(); }

	// Returns 0 when the token was already cancelled and the callback posted at once.
	std::uint64_t add(boost::asio::any_io_executor Executor, std::function<void()> Callback)
	{
		{
			const std::lock_guard Lock(Mutex);
			if (!bCancelled.load())
			{
				// Ids start at 1, which leaves 0 free to mean that nothing is registered.
				const std::uint64_t Id = ++LastId;
				Waiters.emplace(Id, Waiter{std::move(Executor), std::move(Callback)});
				return Id;
			}
		}
		boost::asio::post(Executor, std::move(Callback));
		return 0;
	}

	void remove(std::uint64_t Id)
	{
		// Declared before the lock so that it is destroyed after the unlock: whatever the callback
		// captured may come back to this token as it dies.
		Waiter Removed;
		const std::lock_guard Lock(Mutex);
		const auto Found = Waiters.find(Id);
		if (Found != Waiters.end())
		{
			Removed = std::move(Found->second);
			Waiters.erase(Found);
		}
	}

private:
	std::mutex Mutex;
	std::atomic<bool> bCancelled = false;
	std::uint64_t LastId = 0;
	std::map<std::uint64_t, Waiter> Waiters;
};
}

CancellationSubscription::CancellationSubscription(std::weak_ptr<detail::CancellationState> InState, std::uint64_t InId)
	: State(std::move(InState))
	, Id(InId)
{
}

CancellationSubscription::CancellationSubscription(CancellationSubscription&& Other) noexcept
	: State(std::move(Other.State))
	, Id(std::exchange(Other.Id, 0))
{
}

CancellationSubscription& CancellationSubscription::operator=(CancellationSubscription&& Other) noexcept
{
	if (this != &Other)
	{
		reset();
		State = std::move(Other.State);
		Id = std::exchange(Other.Id, 0);
	}
	return *this;
}

CancellationSubscription::~CancellationSubscription()
{
	reset();
}

void CancellationSubscription::reset()
{
	if (Id == 0)
	{
		return;
	}
	if (const auto Shared = State.lock())
	{
		Shared->remove(Id);
	}
	State.reset();
	Id = 0;
}

CancellationToken::CancellationToken() : State(std::make_shared<detail::CancellationState>()) {}

void CancellationToken::cancel() const
{
	State->cancel();
}

bool CancellationToken::is_cancelled() const
{
	return State->is_cancelled();
}

CancellationSubscription CancellationToken::subscribe(boost::asio::any_io_executor Executor, std::function<void()> Callback) const
{
	const std::uint64_t Id = State->add(std::move(Executor), std::move(Callback));
	return CancellationSubscription(State, Id);
}
}
