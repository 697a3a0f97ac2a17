// Fire-and-forget tasks and tasks with a result, on the game thread's queue or on oneTBB workers.
#pragma once

#include "Platform/Tasks/Future.h"
#include "Platform/Tasks/NamedThreads.h"
#include "Platform/Tasks/TaskFunction.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

// Runs Task on the named thread: game-thread tasks wait for the next pump, others go to a worker.
void DispatchTask(ENamedThreads::Type Thread, FTaskFunction Task);

// Blocks until every worker task dispatched so far, and those they dispatch, has finished.
// For shut-down and tests; never call it from a worker task.
void WaitForBackgroundTasks();

template <typename FunctionType>
void AsyncTask(ENamedThreads::Type Thread, FunctionType&& Function)
{
	DispatchTask(Thread, FTaskFunction(std::forward<FunctionType>(Function)));
}

template <typename CallableType>
auto Async(EAsyncExecution Execution, CallableType&& Callable) -> TFuture<std::invoke_result_t<std::decay_t<CallableType>&>>
{
	using ResultType = std::invoke_result_t<std::decay_t<CallableType>&>;
	auto Promise = std::make_shared<std::promise<ResultType>>();
	TFuture<ResultType> Future(Promise->get_future().share());
	const ENamedThreads::Type Thread = Execution == EAsyncExecution::TaskGraphMainThread ? ENamedThreads::GameThread : ENamedThreads::AnyThread;
	DispatchTask(Thread, FTaskFunction([Promise, Function = std::forward<CallableType>(Callable)]() mutable {
		try
		{
			if constexpr (std::is_void_v<ResultType>)
			{
				Function();
				Promise->set_value();
			}
			else
			{
				Promise->set_value(Function());
			}
		}
		catch (...)
		{
			Promise->set_exception(std::current_exception());
		}
	}));
	return Future;
}
