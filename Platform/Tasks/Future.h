// The result of an Async call. Dropping it does not wait for the task.
#pragma once

#include <chrono>
#include <future>

template <typename ResultType>
class TFuture
{
public:
	TFuture() = default;
	explicit TFuture(std::shared_future<ResultType> InFuture)
		: Future(std::move(InFuture))
	{
	}

	bool IsValid() const { return Future.valid(); }
	bool IsReady() const { return Future.valid() && Future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

	// Waiting on the game thread for a game-thread task never ends: pump instead.
	void Wait() const { Future.wait(); }
	bool WaitFor(double Seconds) const { return Future.wait_for(std::chrono::duration<double>(Seconds)) == std::future_status::ready; }

	// Waits, then returns the result (rethrows what the task threw).
	decltype(auto) Get() const { return Future.get(); }

private:
	std::shared_future<ResultType> Future;
};
