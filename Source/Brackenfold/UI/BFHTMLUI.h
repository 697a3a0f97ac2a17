// UBFHTMLUI: the base of every object bound into the page other than the controller wrappers. It
// binds itself under its bind name, keeps the wrappers it created, and keeps one change event per
// data-object class for the controllers.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/Utils/BFClassDelegateMap.h"

#include <string>
#include <vector>

class UBFBaseDataObject;
class UBFBindingsControllerWrapper;
class ULocalWebBrowserWidget;

class UBFHTMLUI : public UObject
{
	DECLARE_CLASS(UBFHTMLUI, UObject)

public:
	// Binds the object permanently under its bind name in lower case; nothing when bound already.
	virtual void BindToBrowser(ULocalWebBrowserWidget* Browser);
	// Removes the object's own binding when it is bound, then every wrapper's, and empties
	// Controllers.
	virtual void UnbindFromBrowser(ULocalWebBrowserWidget* Browser);
	// Every wrapped controller drops its data subscriptions, in array order.
	virtual void UnbindControllerDataEvents();
	// The name the object is bound under; a class that binds itself overrides it (the base's stops
	// the program).
	virtual std::string GetBindName() const;

	// Every wrapped controller subscribes to its data events, in array order.
	void BindControllerDataEvents();
	FBFClassDelegateMap::FClassChangeEvent& GetClassChangeEvent(TSubclassOf<UBFBaseDataObject> Class);

	std::vector<TObjectPtr<UBFBindingsControllerWrapper>> Controllers;
	bool bIsBound = false;
	FBFClassDelegateMap ClassChangeEvents;

protected:
	// Removes the binding of every wrapper and empties Controllers.
	void UnbindControllers(ULocalWebBrowserWidget* Browser);
};
