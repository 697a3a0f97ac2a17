// Why an actor or component ends play.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EEndPlayReason : uint8
{
	// Destroyed explicitly (DestroyActor, DestroyComponent).
	Destroyed,
	LevelTransition,
	EndPlayInEditor,
	RemovedFromWorld,
	// The application is shutting down.
	Quit,
};
