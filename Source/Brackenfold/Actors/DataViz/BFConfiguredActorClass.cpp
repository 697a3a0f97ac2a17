/*
 * Reports a class slot that can't be used, naming the required class, or just "class" when none is
 * passed in.
 */
#include "Source/Brackenfold/Actors/DataViz/BFConfiguredActorClass.h"

#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

void BFConfiguredActorClass::ReportUnusableClass(const char* SlotName, const UClass* Required)
{
	BF_REPORT_FAILED_ASSERTION("The game instance's %s is not set or not a %s; nothing is spawned.", SlotName,
		Required != nullptr ? Required->GetName().c_str() : "class");
}
