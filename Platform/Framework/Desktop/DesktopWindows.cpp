#include "Platform/Framework/Desktop/DesktopWindows.h"

namespace
{
std::weak_ptr<SWindow>& GetGameViewportWindowSlot()
{
	static std::weak_ptr<SWindow> Window;
	return Window;
}
}

std::shared_ptr<SWindow> FDesktopWindows::GetGameViewportWindow()
{
	return GetGameViewportWindowSlot().lock();
}

void FDesktopWindows::SetGameViewportWindow(std::weak_ptr<SWindow> Window)
{
	GetGameViewportWindowSlot() = std::move(Window);
}

void* FDesktopWindows::GetGameViewportWindowHandle()
{
	const std::shared_ptr<SWindow> Window = GetGameViewportWindow();
	if (Window == nullptr || Window->GetNativeWindow() == nullptr)
	{
		return nullptr;
	}
	return Window->GetNativeWindow()->GetOSWindowHandle();
}
