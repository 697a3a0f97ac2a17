#include "Platform/Framework/Desktop/Window.h"

#include "Platform/Framework/Slate/SlateApplication.h"

void SWindow::ReshapeWindow(FVector2D NewPosition, FVector2D NewSize)
{
	Position = NewPosition;
	Size = NewSize;
}

void SWindow::Maximize()
{
	bMaximized = true;
	bMinimized = false;
}

void SWindow::Minimize()
{
	bMinimized = true;
	bMaximized = false;
}

void SWindow::Restore()
{
	bMaximized = false;
	bMinimized = false;
}

void SWindow::RequestDestroyWindow()
{
	if (bDestroyed)
	{
		return;
	}
	const std::shared_ptr<SWindow> This = SharedThis();
	if (RequestDestroyOverride.IsBound())
	{
		RequestDestroyOverride.Execute(This);
		return;
	}
	FSlateApplication::Get().RequestDestroyWindow(This);
}

void SWindow::DestroyWindowImmediately()
{
	if (bDestroyed)
	{
		return;
	}
	bDestroyed = true;
	bVisible = false;
	RequestDestroyOverride.Unbind();
	const FOnWindowClosed Closed = std::move(OnWindowClosed);
	OnWindowClosed.Unbind();
	Closed.ExecuteIfBound(SharedThis());
}

std::shared_ptr<SWindow> SWindow::SharedThis()
{
	return std::static_pointer_cast<SWindow>(weak_from_this().lock());
}
