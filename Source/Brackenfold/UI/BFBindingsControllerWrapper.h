// UBFBindingsControllerWrapper: the engine object bound into the page for one controller. Its
// reflected functions are the page's requests; each forwards to the controller and returns the
// controller's answer unchanged. The wrapper owns its controller.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/UI/BFBindingCallbackResponse.h"

#include <memory>
#include <string>

class UBFBindingsController;
class ULocalWebBrowserWidget;

class UBFBindingsControllerWrapper : public UObject
{
	DECLARE_CLASS(UBFBindingsControllerWrapper, UObject)

public:
	FBFBindingCallbackResponse RequestReceiveEvent(std::string EventName, std::string EventData);
	FBFBindingCallbackResponse RequestAdd(std::string ParentObjectIdString);
	FBFBindingCallbackResponse RequestRemove(std::string ObjectIdString);
	// The value reaches the controller as a float variant.
	FBFBindingCallbackResponse RequestChangePropertyNumber(std::string ObjectIdString, std::string PropertyName, const float& NewValue);
	// The value reaches the controller as a string variant.
	FBFBindingCallbackResponse RequestChangePropertyString(std::string ObjectIdString, std::string PropertyName, std::string NewValue);
	FBFBindingCallbackResponse RequestGetAll(std::string ParentObjectIdString);
	FBFBindingCallbackResponse RequestFlushCommandQueue();

	std::string BindName;
	std::shared_ptr<UBFBindingsController> Controller;
	TObjectPtr<ULocalWebBrowserWidget> BrowserWidget;
};
