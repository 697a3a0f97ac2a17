/*
 * Tracks keyboard focus per user through weak references and native child windows through strong
 * ones, so focus never keeps a widget alive while the child list does keep its windows.
 */
#include "Platform/Framework/Slate/SlateApplication.h"

#include "Platform/Framework/Desktop/Window.h"

FSlateApplication& FSlateApplication::Get()
{
	static FSlateApplication Application;
	return Application;
}

std::shared_ptr<SWidget> FSlateApplication::GetUserFocusedWidget(int32 UserIndex) const
{
	const auto Found = FocusedWidgets.find(UserIndex);
	return Found != FocusedWidgets.end() ? Found->second.lock() : nullptr;
}

void FSlateApplication::SetUserFocus(int32 UserIndex, const std::shared_ptr<SWidget>& Widget)
{
	// A null widget drops the entry instead of storing an empty reference.
	if (Widget == nullptr)
	{
		ClearUserFocus(UserIndex);
		return;
	}
	FocusedWidgets[UserIndex] = Widget;
}

void FSlateApplication::ClearUserFocus(int32 UserIndex)
{
	FocusedWidgets.erase(UserIndex);
}

void FSlateApplication::RequestDestroyWindow(const std::shared_ptr<SWindow>& Window)
{
	if (Window == nullptr)
	{
		return;
	}
	// Held until the closed delegate has run.
	const std::shared_ptr<SWindow> Destroyed = Window;
	// Window may refer to the very entry erased here, so only the local copy is used from now on.
	// The entry goes first, so code reacting to the closing no longer finds the window listed.
	std::erase_if(ChildWindows, [&](const auto& Child) { return Child.first == Destroyed; });
	Destroyed->DestroyWindowImmediately();
}

void FSlateApplication::AddWindowAsNativeChild(const std::shared_ptr<SWindow>& Window, const std::shared_ptr<SWindow>& Parent)
{
	if (Window == nullptr)
	{
		return;
	}
	ChildWindows.emplace_back(Window, Parent);
	Window->ShowWindow();
}
