// UBFApplicationGameInstance: the game instance as the application configures it: its full-screen
// web widget hosts the HTML application.
#pragma once

#include "Source/Brackenfold/BFGameInstance.h"

class UBFApplicationGameInstance : public UBFGameInstance
{
	DECLARE_CLASS(UBFApplicationGameInstance, UBFGameInstance)

public:
	UBFApplicationGameInstance();
};
