// UUserWidget: a widget made as a whole from a widget class, for one world, and shown by adding it
// to the game viewport. CreateWidget makes one.
#pragma once

#include "Platform/Framework/UMG/Widget.h"
#include "Platform/Object/Pointers/SubclassOf.h"

class UGameViewportClient;
class UWorld;

class UUserWidget : public UWidget
{
	DECLARE_CLASS(UUserWidget, UWidget)

public:
	// Shows the widget over the game viewport at the given Z-order (higher on top). False without
	// a game viewport; adding a widget already shown moves it to the new Z-order.
	bool AddToViewport(int32 ZOrder = 0);
	void RemoveFromParent();
	bool IsInViewport() const;

	UWorld* GetWorld() const override;

	// Where the viewport keeps the widget among the others while it is shown.
	int32 ViewportZOrder = 0;

protected:
	// The game viewport of the widget's world; null without one.
	UGameViewportClient* FindViewportClient() const;
};

// A new widget of the class (a UUserWidget class; null for none or another class) for the world,
// held by the world's game instance. Null without a world.
UUserWidget* CreateWidget(UWorld* World, TSubclassOf<UUserWidget> WidgetClass);

template <typename T>
T* CreateWidget(UWorld* World, TSubclassOf<UUserWidget> WidgetClass = T::StaticClass())
{
	return Cast<T>(CreateWidget(World, WidgetClass));
}
