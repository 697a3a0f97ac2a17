// ABrackenfoldApplicationGameMode: the game mode as the application configures it: the
// application's player controller and its camera pawn.
#pragma once

#include "Source/Brackenfold/BrackenfoldGameModeBase.h"

class ABrackenfoldApplicationGameMode : public ABrackenfoldGameModeBase
{
	DECLARE_CLASS(ABrackenfoldApplicationGameMode, ABrackenfoldGameModeBase)

public:
	ABrackenfoldApplicationGameMode();

	// The player's state machine is the shipped one, made before play begins.
	void PostLogin(APlayerController* NewPlayer) override;
};
