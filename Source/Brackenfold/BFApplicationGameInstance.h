// UBFApplicationGameInstance: the game instance as the application configures it: its full-screen
// web widget hosts the HTML application, and its level holds the render settings actor from the
// start, before the first frame.
#pragma once

#include "Source/Brackenfold/BFGameInstance.h"

class UBFApplicationGameInstance : public UBFGameInstance
{
	DECLARE_CLASS(UBFApplicationGameInstance, UBFGameInstance)

public:
	UBFApplicationGameInstance();

	// The base start, then the render settings actor is placed in the world.
	void OnStart() override;
};
