#include "CrdtLib/bridge/Runtime.h"

#include "CrdtLib/bridge/Log.h"
#include "CrdtLib/bridge/TaskAnchors.h"

#include <boost/asio/executor_work_guard.hpp>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kor_crdt
{
namespace detail
{
struct RuntimeCore
{
	boost::asio::io_context Context;
	std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> WorkGuard;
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
			Core->Context.run();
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
	: Core(std::make_shared<detail::RuntimeCore>())
	, ThreadCount(InThreadCount < 1 ? 1 : InThreadCount)
{
	Core->WorkGuard.emplace(Core->Context.get_executor());
	Core->RunningWorkers = ThreadCount;
	for (unsigned Index = 0; Index < ThreadCount; ++Index)
	{
		Core->WorkerDone.push_back(std::make_unique<std::atomic<bool>>(false));
	}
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
	return Core->Context;
}

boost::asio::any_io_executor Runtime::executor()
{
	return Core->Context.get_executor();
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
	Core->WorkGuard.reset();
	Core->Context.stop();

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
	boost::asio::use_service<TaskAnchors>(Core->Context).clear();
	// Dropping the core here destroys the io_context when every worker has ended: pending
	// tasks are destroyed with it and their sockets closed.
	Core.reset();
	return bAllEnded;
}
}
