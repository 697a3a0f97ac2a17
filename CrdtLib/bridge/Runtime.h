#pragma once

#include "CrdtLib/bridge/Result.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace kor_crdt
{
namespace detail
{
struct RuntimeCore;
}

// The asynchronous runtime of one server: one io_context per worker thread, each run by its
// thread alone. A task is a handler posted to one worker's context and stays on that thread, so
// the steps of one connection never hand work to another thread. Tasks run detached; a task that
// throws ends, the others go on. Shut-down stops every task at its next suspension point and
// waits a bounded time for the workers.
class Runtime
{
public:
	static constexpr std::chrono::milliseconds ShutdownTimeout{100};

	// One worker per logical processor unless told otherwise.
	explicit Runtime(unsigned ThreadCount = default_thread_count());
	Runtime(const Runtime&) = delete;
	Runtime& operator=(const Runtime&) = delete;
	~Runtime();

	static unsigned default_thread_count();
	// The worker count a server starts with, read from the environment each time it is asked:
	// KOR_CRDT_WORKERS when it is a whole number from 1 to the default, else the default (a value
	// that is set but unusable is logged and ignored).
	static unsigned configured_thread_count();

	// True on a worker thread of any runtime.
	static bool is_worker_thread();

	// The first worker's context.
	boost::asio::io_context& context();
	// The context of worker `Worker`, from 0 to `thread_count() - 1`.
	boost::asio::io_context& context(unsigned Worker);
	// The workers' contexts in turn, for tasks that may run on any worker.
	boost::asio::io_context& next_context();
	boost::asio::any_io_executor executor();
	unsigned thread_count() const;

	// Runs `Task` detached on a worker.
	template <class F>
	void spawn(F&& Task)
	{
		boost::asio::post(next_context(), std::forward<F>(Task));
	}

	// Runs `Task` on a worker and waits for its value. A worker thread must not wait for
	// its own runtime, so the call is refused there.
	template <class F>
	auto block_on(F&& Task) -> Result<std::invoke_result_t<F&>>
	{
		using T = std::invoke_result_t<F&>;
		if (is_worker_thread())
		{
			return wefta::fail(Error{"Cannot block on a runtime from a thread that drives asynchronous tasks"});
		}
		auto Promise = std::make_shared<std::promise<T>>();
		std::future<T> Future = Promise->get_future();
		spawn([Promise, Task = std::forward<F>(Task)]() mutable
			{
				try
				{
					Promise->set_value(Task());
				}
				catch (...)
				{
					Promise->set_exception(std::current_exception());
				}
			});
		try
		{
			return Future.get();
		}
		catch (const std::exception& Failure)
		{
			return wefta::fail(Error{Failure.what()});
		}
	}

	// Stops every task and waits at most `Timeout` for the workers. Workers still busy
	// after that (a task that sleeps its thread) are left to finish on their own; the
	// io_context lives until the last of them is done. Returns true when every worker ended.
	bool shutdown(std::chrono::milliseconds Timeout = ShutdownTimeout);

private:
	std::shared_ptr<detail::RuntimeCore> Core;
	std::vector<std::thread> Workers;
	unsigned ThreadCount = 0;
	std::atomic<unsigned> NextWorker{0};
	bool bShutDown = false;
};
}
