// A top-level window of the application; it may or may not have a native window behind it.
#pragma once

#include "Platform/Framework/Desktop/GenericWindow.h"

#include <memory>

class SWindow
{
public:
	SWindow() = default;
	explicit SWindow(std::shared_ptr<FGenericWindow> InNativeWindow)
		: NativeWindow(std::move(InNativeWindow))
	{
	}

	const std::shared_ptr<FGenericWindow>& GetNativeWindow() const { return NativeWindow; }
	void SetNativeWindow(std::shared_ptr<FGenericWindow> InNativeWindow) { NativeWindow = std::move(InNativeWindow); }

private:
	std::shared_ptr<FGenericWindow> NativeWindow;
};
