/*
 * Binds one object into the page and looks after the controller wrappers that belong to it. The
 * flag bIsBound covers the object's own binding only; the wrappers are tracked by their presence
 * in Controllers, which subclasses fill.
 */
#include "Source/Brackenfold/UI/BFHTMLUI.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"

IMPLEMENT_CLASS(UBFHTMLUI, "/Script/Brackenfold")
{
	Class.Property("Controllers", &ThisClass::Controllers);
	Class.Property("bIsBound", &ThisClass::bIsBound);
}

void UBFHTMLUI::BindToBrowser(ULocalWebBrowserWidget* Browser)
{
	// While bound, a second call does nothing, even with a different browser; unbind first to move
	// the object.
	if (bIsBound || Browser == nullptr)
	{
		return;
	}
	Browser->BindUObject(FStringUtils::ToLower(GetBindName()), this, /*bIsPermanent=*/true);
	bIsBound = true;
}

void UBFHTMLUI::UnbindFromBrowser(ULocalWebBrowserWidget* Browser)
{
	if (bIsBound)
	{
		if (Browser != nullptr)
		{
			// Name, object and permanent flag repeat those given to BindUObject, so a bind name
			// must not change while bound.
			Browser->UnbindUObject(FStringUtils::ToLower(GetBindName()), this, /*bIsPermanent=*/true);
		}
		bIsBound = false;
	}
	// Runs even when the object itself was never bound, since wrappers may be there all the same.
	UnbindControllers(Browser);
}

void UBFHTMLUI::UnbindControllers(ULocalWebBrowserWidget* Browser)
{
	if (Browser != nullptr)
	{
		for (UBFBindingsControllerWrapper* Wrapper : Controllers)
		{
			if (Wrapper != nullptr)
			{
				Browser->UnbindUObject(Wrapper->BindName, Wrapper, /*bIsPermanent=*/true);
			}
		}
	}
	// Without a browser the wrappers are dropped from the list with no unbinding call.
	Controllers.clear();
}

void UBFHTMLUI::UnbindControllerDataEvents()
{
	for (UBFBindingsControllerWrapper* Wrapper : Controllers)
	{
		if (Wrapper != nullptr && Wrapper->Controller != nullptr)
		{
			Wrapper->Controller->UnbindDataEvents();
		}
	}
}

std::string UBFHTMLUI::GetBindName() const
{
	// Reached only when a class that binds itself has no override; the empty return just satisfies
	// the signature.
	LowLevelFatalError("Pure virtual not implemented (%s)", "UBFHTMLUI::GetBindName");
	return std::string();
}

void UBFHTMLUI::BindControllerDataEvents()
{
	for (UBFBindingsControllerWrapper* Wrapper : Controllers)
	{
		// A wrapper can be in the list before it has a controller, so both are tested.
		if (Wrapper != nullptr && Wrapper->Controller != nullptr)
		{
			Wrapper->Controller->BindDataEvents();
		}
	}
}

FBFClassDelegateMap::FClassChangeEvent& UBFHTMLUI::GetClassChangeEvent(TSubclassOf<UBFBaseDataObject> Class)
{
	// The entry is made on first request, so a controller can ask for a class nobody has asked for
	// yet.
	return ClassChangeEvents.FindOrAdd(Class);
}
