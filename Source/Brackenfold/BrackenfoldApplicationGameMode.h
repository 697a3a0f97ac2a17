// ABrackenfoldApplicationGameMode: the game mode as the application configures it: the
// application's player controller and its camera pawn.
#pragma once

#include "Source/Brackenfold/BrackenfoldGameModeBase.h"

class ABrackenfoldApplicationGameMode : public ABrackenfoldGameModeBase
{
	DECLARE_CLASS(ABrackenfoldApplicationGameMode, ABrackenfoldGameModeBase)

public:
	ABrackenfoldApplicationGameMode();
};
