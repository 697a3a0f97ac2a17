#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFBindingsController, "/Script/Brackenfold")
{
}

void UBFBindingsController::SendUpdate()
{
	if (Updates != nullptr)
	{
		Updates->SendUpdate(*this);
	}
}

void UBFBindingsController::QueueDebouncedUpdate()
{
	if (Updates != nullptr)
	{
		Updates->QueueDebouncedUpdate(*this);
	}
}

void UBFBindingsController::RebindWatchedObjects(const std::vector<FBFSelectionKey>& Keys)
{
	if (WatchedObjects != nullptr)
	{
		WatchedObjects->RebindWatchedObjects(*this, Keys);
	}
}
