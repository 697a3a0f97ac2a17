#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFTopLevelHTMLUI, "/Script/Brackenfold")
{
}

void UBFTopLevelHTMLUI::BindIntoPage()
{
	if (Page == nullptr)
	{
		return;
	}
	if (bMarkedForBinding)
	{
		Page->BindObject(this, BindingName, /*bPermanent=*/true);
		bMarkedForBinding = false;
	}
	for (const FQueuedBinding& Queued : BindingQueue)
	{
		if (UObject* Object = Queued.Object.Get())
		{
			Page->BindObject(Object, Queued.Name, /*bPermanent=*/true);
		}
	}
	BindingQueue.clear();
}
