// FRenderThread: the thread that owns the render device's context and runs render commands in the
// order they were enqueued. Commands from the game thread reach it through EnqueueRenderCommand;
// with no render thread running they run at once on the caller.
#pragma once

#include "Platform/Render/RenderDevice.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class FRenderThread
{
public:
	explicit FRenderThread(std::unique_ptr<FRenderDevice> InDevice);
	// Runs what is queued, frees the context on the thread and joins it.
	~FRenderThread();

	FRenderThread(const FRenderThread&) = delete;
	FRenderThread& operator=(const FRenderThread&) = delete;

	void Enqueue(std::function<void()> Command);
	// Returns once every command enqueued before it has run.
	void Flush();
	bool IsRenderThread() const { return std::this_thread::get_id() == Thread.get_id(); }
	FRenderDevice& GetDevice() const { return *Device; }

	// The render thread that EnqueueRenderCommand posts to; null when rendering is off.
	static FRenderThread* GetActive();
	static void SetActive(FRenderThread* RenderThread);

private:
	void Run();

	std::unique_ptr<FRenderDevice> Device;
	std::mutex Mutex;
	std::condition_variable Wake;
	std::deque<std::function<void()>> Commands;
	bool bStopping = false;
	std::thread Thread;
};

// Runs the command on the active render thread, after every command enqueued before it; at once
// when there is none.
void EnqueueRenderCommand(std::function<void()> Command);
bool IsInRenderingThread();
