/*
 * Answers the subsystem's world by casting its outer, and registers the class as abstract.
 */
#include "Platform/Framework/Subsystems/WorldSubsystem.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"

UWorld* UWorldSubsystem::GetWorld() const
{
	return Cast<UWorld>(GetOuter());
}

IMPLEMENT_CLASS(UWorldSubsystem, "/Script/Engine")
{
	Class.Flags(CLASS_Abstract);
}
