// ABrackenfoldGameModeBase: the module's game mode. It adds nothing: the player controller and
// pawn it spawns are the configuration of a subclass.
#pragma once

#include "Platform/Framework/GameFramework/GameModeBase.h"

class ABrackenfoldGameModeBase : public AGameModeBase
{
	DECLARE_CLASS(ABrackenfoldGameModeBase, AGameModeBase)
};
