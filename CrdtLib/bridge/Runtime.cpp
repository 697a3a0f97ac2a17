#include "CrdtLib/bridge/Runtime.h"

#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/TaskAnchors.h"

#include <boost/asio/executor_work_guard.hpp>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

namespace kor_crdt
{
namespace detail
{
// A worker's context. Tasks on different workers share objects (channels, cancellation tokens) that
// hold handlers bound to each task's own worker; the core therefore shuts every context down, which
// destroys their pending tasks, before it destroys any context.
class WorkerContext final : public boost::asio::io_context
{
public:
	// One thread runs it; other threads only post to it.
	WorkerContext() : boost::asio::io_context(1) {}

	using boost::asio::execution_context::shutdown;
};

struct RuntimeCore
{
	explicit RuntimeCore(unsigned ThreadCount)
	{
		for (unsigned Index = 0; Index < ThreadCount; ++Index)
		{
			Contexts.push_back(std::make_unique<WorkerContext>());
			WorkGuards.emplace_back(Contexts.back()->get_executor());
			WorkerDone.push_back(std::make_unique<std::atomic<bool>>(false));
		}
		RunningWorkers = ThreadCount;
	}

	~RuntimeCore()
	{
		for (const auto& Context : Contexts)
		{
			Context->shutdown();
		}
	}

	std::vector<std::unique_ptr<WorkerContext>> Contexts;
	std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> WorkGuards;
	std::mutex Mutex;
	std::condition_variable WorkerEnded;
	unsigned RunningWorkers = 0;
	std::vector<std::unique_ptr<std::atomic<bool>>> WorkerDone;
};
}

namespace
{
thread_local const detail::RuntimeCore* CurrentRuntime = nullptr;

void run_worker(std::shared_ptr<detail::RuntimeCore> Core, std::size_t Index)
{
	CurrentRuntime = Core.get();
	for (;;)
	{
		try
		{
			Core->Contexts[Index]->run();
			break;
		}
		catch (const std::exception& Failure)
		{
			log_error(std::string("kor_crdt - A runtime task failed: ") + Failure.what());
		}
		catch (...)
		{
			log_error("kor_crdt - A runtime task failed");
		}
	}
	CurrentRuntime = nullptr;
	{
		const std::lock_guard Lock(Core->Mutex);
		Core->WorkerDone[Index]->store(true);
		--Core->RunningWorkers;
	}
	Core->WorkerEnded.notify_all();
}
}

Runtime::Runtime(unsigned InThreadCount)
	: ThreadCount(InThreadCount < 1 ? 1 : InThreadCount)
{
	Core = std::make_shared<detail::RuntimeCore>(ThreadCount);
	Workers.reserve(ThreadCount);
	for (unsigned Index = 0; Index < ThreadCount; ++Index)
	{
		Workers.emplace_back(run_worker, Core, Index);
	}
}

Runtime::~Runtime()
{
	shutdown();
}

unsigned Runtime::default_thread_count()
{
	const unsigned Count = std::thread::hardware_concurrency();
	return Count == 0 ? 1 : Count;
}

unsigned Runtime::configured_thread_count()
{
	const unsigned Default = default_thread_count();
	const char* Value = std::getenv("KOR_CRDT_WORKERS");
	if (!Value)
	{
		return Default;
	}
	const std::string_view Text(Value);
	unsigned Count = 0;
	const auto [End, Failure] = std::from_chars(Text.data(), Text.data() + Text.size(), Count);
	if (Failure != std::errc() || End != Text.data() + Text.size() || Count < 1 || Count > Default)
	{
		log_line("kor_crdt - Ignoring KOR_CRDT_WORKERS=\"" + std::string(Text) + "\": not a whole number from 1 to " + std::to_string(Default));
		return Default;
	}
	return Count;
}

bool Runtime::is_worker_thread()
{
	return CurrentRuntime != nullptr;
}

boost::asio::io_context& Runtime::context()
{
	return *Core->Contexts.front();
}

boost::asio::io_context& Runtime::context(unsigned Worker)
{
	return *Core->Contexts.at(Worker);
}

boost::asio::io_context& Runtime::next_context()
{
	return context(NextWorker.fetch_add(1, std::memory_order_relaxed) % ThreadCount);
}

boost::asio::any_io_executor Runtime::executor()
{
	return context().get_executor();
}

unsigned Runtime::thread_count() const
{
	return ThreadCount;
}

bool Runtime::shutdown(std::chrono::milliseconds Timeout)
{
	if (bShutDown)
	{
		return true;
	}
	bShutDown = true;
	Core->WorkGuards.clear();
	for (const auto& Context : Core->Contexts)
	{
		Context->stop();
	}

	bool bAllEnded = false;
	{
		std::unique_lock Lock(Core->Mutex);
		bAllEnded = Core->WorkerEnded.wait_for(Lock, Timeout, [this] { return Core->RunningWorkers == 0; });
	}
	for (std::size_t Index = 0; Index < Workers.size(); ++Index)
	{
		// A worker on its way out is joined; one still inside a task keeps the core alive.
		if (Core->WorkerDone[Index]->load() && Workers[Index].get_id() != std::this_thread::get_id())
		{
			Workers[Index].join();
		}
		else
		{
			Workers[Index].detach();
		}
	}
	Workers.clear();
	// Tasks that wait on a channel end here, on the stopping thread, with their connections.
	for (const auto& Context : Core->Contexts)
	{
		boost::asio::use_service<TaskAnchors>(*Context).clear();
	}
	// Dropping the core here destroys the contexts when every worker has ended: pending tasks
	// are destroyed with them and their sockets closed.
	Core.reset();
	return bAllEnded;
}
}
