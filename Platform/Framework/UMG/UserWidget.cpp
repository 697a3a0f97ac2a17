/*
 * Connects a user widget to the game viewport of the world it was made for. CreateWidget picks the
 * widget's outer, GetWorld asks that outer for the world, and FindViewportClient goes on from
 * there to the game instance and its viewport client. Showing, removing and querying all take this
 * route, so a null link anywhere in it means false or no effect.
 */
#include "Platform/Framework/UMG/UserWidget.h"

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"

#include <algorithm>

bool UUserWidget::AddToViewport(int32 ZOrder)
{
	UGameViewportClient* ViewportClient = FindViewportClient();
	if (ViewportClient == nullptr)
	{
		return false;
	}
	// Shown means built: the widget's desktop content exists from now on.
	TakeWidget();
	ViewportClient->AddViewportWidgetContent(this, ZOrder);
	return true;
}

void UUserWidget::RemoveFromParent()
{
	if (UGameViewportClient* ViewportClient = FindViewportClient())
	{
		ViewportClient->RemoveViewportWidgetContent(this);
	}
}

bool UUserWidget::IsInViewport() const
{
	const UGameViewportClient* ViewportClient = FindViewportClient();
	if (ViewportClient == nullptr)
	{
		return false;
	}
	const auto& Shown = ViewportClient->GetViewportWidgets();
	// Compares by identity, so another widget of the same class doesn't count.
	return std::any_of(Shown.begin(), Shown.end(), [this](const TObjectPtr<UUserWidget>& Widget) { return Widget.Get() == this; });
}

UWorld* UUserWidget::GetWorld() const
{
	const UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

UGameViewportClient* UUserWidget::FindViewportClient() const
{
	const UWorld* World = GetWorld();
	const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
	return GameInstance ? GameInstance->GetGameViewportClient() : nullptr;
}

UUserWidget* CreateWidget(UWorld* World, TSubclassOf<UUserWidget> WidgetClass)
{
	UClass* Class = WidgetClass.Get();
	if (World == nullptr || Class == nullptr)
	{
		return nullptr;
	}
	// The game instance is preferred as outer, and the world stands in when it has none.
	UObject* Outer = World->GetGameInstance() ? static_cast<UObject*>(World->GetGameInstance()) : static_cast<UObject*>(World);
	return NewObject<UUserWidget>(Outer, Class);
}
