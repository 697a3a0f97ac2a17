// One render thread for the whole test process, started at first use; tests skip when the machine
// has no EGL or OpenGL 4.5 at all.
#pragma once

#include "Platform/Render/RenderThread.h"

#include <gtest/gtest.h>

#include <functional>

namespace RenderTest
{
	// Null (with the reason printed once) when no device can start.
	FRenderThread* GetRenderThread();

	// Runs the work on the render thread and waits for it.
	void RunOnRenderThread(const std::function<void()>& Work);
} // namespace RenderTest

#define BF_REQUIRE_RENDER_THREAD()                          \
	do                                                      \
	{                                                       \
		if (!RenderTest::GetRenderThread())                 \
		{                                                   \
			GTEST_SKIP() << "no OpenGL 4.5 device";         \
		}                                                   \
	} while (false)
