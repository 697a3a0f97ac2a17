/*
 * Starts one shared render thread on first request and runs test work on it synchronously.
 */
#include "RenderTestThread.h"

#include <cstdio>
#include <memory>
#include <string>

FRenderThread* RenderTest::GetRenderThread()
{
	// The initialiser runs once, so a failed start stays null and is not tried again.
	static std::unique_ptr<FRenderThread> RenderThread = [] {
		std::string Error;
		std::unique_ptr<FRenderDevice> Device = FRenderDevice::Create(Error);
		if (!Device)
		{
			std::fprintf(stderr, "render tests: %s\n", Error.c_str());
			return std::unique_ptr<FRenderThread>();
		}
		return std::make_unique<FRenderThread>(std::move(Device));
	}();
	return RenderThread.get();
}

void RenderTest::RunOnRenderThread(const std::function<void()>& Work)
{
	FRenderThread* RenderThread = GetRenderThread();
	RenderThread->Enqueue(Work);
	RenderThread->Flush();
}
