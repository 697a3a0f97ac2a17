/*
 * Collects objects in a queue until a browser widget is available, then binds them in the order
 * they were queued, skipping those collected meanwhile.
 */
#include "Source/Brackenfold/UI/BFTopLevelHTMLUI.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"

#include <utility>

IMPLEMENT_CLASS(UBFTopLevelHTMLUI, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
	Class.Property("URL", &ThisClass::URL, CPF_Edit | CPF_BlueprintReadOnly);
}

void UBFTopLevelHTMLUI::BindIntoPage(ULocalWebBrowserWidget* Browser)
{
	if (Browser == nullptr)
	{
		return;
	}
	if (bMarkedForBinding)
	{
		// The qualified call bypasses a derived screen's override of BindToBrowser.
		UBFHTMLUI::BindToBrowser(Browser);
		bMarkedForBinding = false;
	}
	// Nothing may be queued on this screen during the loop: a push_back could invalidate its
	// iterators.
	for (const FQueuedBinding& Queued : BindingQueue)
	{
		UObject* Object = Queued.Object.Get();
		if (UBFHTMLUI* Service = Cast<UBFHTMLUI>(Object))
		{
			Service->BindToBrowser(Browser);
		}
		else if (Object != nullptr)
		{
			Browser->BindUObject(Queued.Name, Object, /*bIsPermanent=*/true);
		}
	}
	BindingQueue.clear();
}

void UBFTopLevelHTMLUI::QueueBinding(UObject* Object, std::string Name)
{
	BindingQueue.push_back(FQueuedBinding{Object, std::move(Name)});
}
