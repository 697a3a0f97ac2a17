/*
 * Runs queued closures one at a time on a thread that holds the device's context. Producers push
 * under the mutex and signal; Run pops and executes until stopping is set and the queue is empty.
 */
#include "Platform/Render/RenderThread.h"

#include <atomic>
#include <future>

namespace
{
	std::atomic<FRenderThread*> ActiveRenderThread{nullptr};
}

FRenderThread::FRenderThread(std::unique_ptr<FRenderDevice> InDevice)
	: Device(std::move(InDevice))
{
	Thread = std::thread([this] { Run(); });
}

FRenderThread::~FRenderThread()
{
	if (GetActive() == this)
	{
		SetActive(nullptr);
	}
	{
		std::lock_guard Lock(Mutex);
		// Set under the mutex, or Run could miss it between testing its condition and going to
		// sleep.
		bStopping = true;
	}
	Wake.notify_one();
	Thread.join();
}

void FRenderThread::Enqueue(std::function<void()> Command)
{
	{
		std::lock_guard Lock(Mutex);
		Commands.push_back(std::move(Command));
	}
	Wake.notify_one();
}

void FRenderThread::Flush()
{
	if (IsRenderThread())
	{
		// Waiting here would block the very thread that has to run the marker command.
		return;
	}
	std::promise<void> Done;
	std::future<void> Finished = Done.get_future();
	Enqueue([&Done] { Done.set_value(); });
	Finished.wait();
}

FRenderThread* FRenderThread::GetActive()
{
	return ActiveRenderThread.load();
}

void FRenderThread::SetActive(FRenderThread* RenderThread)
{
	ActiveRenderThread.store(RenderThread);
}

void FRenderThread::Run()
{
	Device->MakeCurrent();
	for (;;)
	{
		std::function<void()> Command;
		{
			std::unique_lock Lock(Mutex);
			Wake.wait(Lock, [this] { return bStopping || !Commands.empty(); });
			// Empty after the wait means stopping, so commands queued before shutdown still run.
			if (Commands.empty())
			{
				break;
			}
			Command = std::move(Commands.front());
			Commands.pop_front();
		}
		// Runs unlocked, so a command may itself enqueue.
		Command();
	}
	// Objects that commands left behind are destroyed while the context is still current.
	Device->ReleaseCurrent();
}

void EnqueueRenderCommand(std::function<void()> Command)
{
	if (FRenderThread* RenderThread = FRenderThread::GetActive())
	{
		RenderThread->Enqueue(std::move(Command));
		return;
	}
	Command();
}

bool IsInRenderingThread()
{
	FRenderThread* RenderThread = FRenderThread::GetActive();
	return !RenderThread || RenderThread->IsRenderThread();
}
