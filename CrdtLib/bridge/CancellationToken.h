#pragma once

#include <boost/asio/any_io_executor.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace kor_crdt
{
namespace detail
{
class CancellationState;
}

// Ends a subscription to a cancellation token when it goes away. A callback that was
// already posted when the subscription ends may still run; callbacks check their own state.
class CancellationSubscription
{
public:
	CancellationSubscription() = default;
	CancellationSubscription(std::weak_ptr<detail::CancellationState> InState, std::uint64_t InId);
	CancellationSubscription(const CancellationSubscription&) = delete;
	CancellationSubscription& operator=(const CancellationSubscription&) = delete;
	CancellationSubscription(CancellationSubscription&& Other) noexcept;
	CancellationSubscription& operator=(CancellationSubscription&& Other) noexcept;
	~CancellationSubscription();

	void reset();

private:
	std::weak_ptr<detail::CancellationState> State;
	std::uint64_t Id = 0;
};

// A shared flag that is set once. Copies share the flag; tasks subscribe to learn of the
// cancellation on their own executor.
class CancellationToken
{
public:
	CancellationToken();

	void cancel() const;
	bool is_cancelled() const;

	// Posts `Callback` to `Executor` once the token is cancelled (at once if it already is).
	[[nodiscard]] CancellationSubscription subscribe(boost::asio::any_io_executor Executor, std::function<void()> Callback) const;

private:
	std::shared_ptr<detail::CancellationState> State;
};
}
