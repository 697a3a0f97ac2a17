// UBFFSMWallCorridorDrawingState: the state that draws a corridor of walls, with the space type
// of the corridor and the assembly of its walls.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFSpaceTypeData;

class UBFFSMWallCorridorDrawingState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMWallCorridorDrawingState, UBFFSMBaseWorkspaceState)

protected:
	TObjectPtr<UBFSpaceTypeData> CorridorType;
	FBFProductAssembly ProductAssembly;
};
